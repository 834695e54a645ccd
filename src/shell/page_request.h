#pragma once
// A page window made now when it was not yet, for code that hands something to the state behind a
// page (the combination window's conditions) without going through the page itself. The pages are
// made when first needed; what a page makes at its creation must not wipe what was handed to it
// before. The main window answers once its pages are open; before that nothing is made.
#include <string>

#include "platform/typed_requests.h"

struct page_request {
    static constexpr const char* request_name = "page";
    using answer = void;
    std::string page{};  // object name, e.g. "f_zh"
};
