#pragma once
// The HTTP GET the server information, the link check and the self-update use, behind an interface
// so that their logic is tested without the network. Every answer is bounded in time and size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct http_limits {
    long connect_timeout_ms = 10000;
    long read_timeout_ms = 15000;  // longest wait without a byte arriving
    long total_timeout_ms = 0;     // 0: no limit besides the read time-out
    std::size_t size_cap = 256 * 1024;
};

struct http_answer {
    bool transferred = false;  // a complete answer arrived (any status)
    int status = 0;            // HTTP status code
    std::string body;
    std::string error;  // why nothing (complete) arrived

    bool ok() const { return transferred && status >= 200 && status <= 299; }
};

// Bytes received so far and expected (-1 when unknown); returning false cancels the transfer.
using http_progress = std::function<bool(int64_t received, int64_t expected)>;

class http_client {
public:
    virtual ~http_client() = default;
    // Only http and https addresses are fetched; anything else fails without a request.
    virtual http_answer get(const std::string& url, const http_limits& limits, const http_progress& progress = {}) = 0;
};

// The program's client (libcurl). Usable from any thread, one transfer per call.
std::unique_ptr<http_client> make_http_client();
