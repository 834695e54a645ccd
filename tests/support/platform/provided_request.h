#pragma once
// Provides the answer to a request type for one test and puts back what was provided before.
#include <utility>

#include "platform/typed_requests.h"

template <class Request>
class provided_request {
public:
    explicit provided_request(request_hub::provider<Request> fn) : previous_(provide<Request>(std::move(fn))) {}
    ~provided_request() { provide<Request>(std::move(previous_)); }
    provided_request(const provided_request&) = delete;
    provided_request& operator=(const provided_request&) = delete;

private:
    request_hub::provider<Request> previous_;
};
