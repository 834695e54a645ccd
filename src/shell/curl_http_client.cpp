// The program's HTTP client on libcurl.
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "shell/http_client.h"

namespace {

// Shared by the two libcurl callbacks of one get(); it must stay alive until curl_easy_perform()
// returns.
struct transfer {
    std::string body;
    std::size_t cap = 0;
    bool too_large = false;
    const http_progress* progress = nullptr;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<transfer*>(user);
    const std::size_t n = size * count;
    // With a cap of 1000 and 900 bytes held, a piece of 100 still fits and one of 101 is refused.
    if (t->body.size() + n > t->cap) {
        t->too_large = true;
        return 0;  // makes libcurl abort the transfer
    }
    t->body.append(data, n);
    return n;
}

int report_progress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    const auto* t = static_cast<transfer*>(user);
    // An empty std::function would throw when called, so without a callback the transfer simply
    // goes on.
    if (t->progress == nullptr || !*t->progress) return 0;
    // A non-zero result makes libcurl stop, so the caller's true maps to 0. libcurl gives 0 for an
    // unknown size, which is passed on as -1.
    return (*t->progress)(static_cast<int64_t>(received), expected > 0 ? static_cast<int64_t>(expected) : -1) ? 0 : 1;
}

bool is_web_address(const std::string& url) {
    const auto starts = [&](const char* prefix) {
        const std::string p(prefix);
        if (url.size() <= p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != p[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

struct easy_deleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

class curl_http_client final : public http_client {
public:
    curl_http_client() {
        // libcurl's global set-up must run before a handle is made, and once is enough however
        // many clients are built.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    http_answer get(const std::string& url, const http_limits& limits, const http_progress& progress) override {
        http_answer answer;
        if (!is_web_address(url)) {
            answer.error = "not an http or https address";
            return answer;
        }
        std::unique_ptr<CURL, easy_deleter> handle(curl_easy_init());
        if (!handle) {
            answer.error = "no HTTP handle";
            return answer;
        }
        CURL* h = handle.get();
        transfer t;
        t.cap = limits.size_cap;
        t.progress = &progress;
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        // Redirects get the same limit, because is_web_address() sees only the first address.
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(h, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // called from worker threads
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_timeout_ms);
        // Zero or less leaves libcurl's default, which sets no total limit.
        if (limits.total_timeout_ms > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limits.total_timeout_ms);
        // The read time-out: less than one byte a second for that long ends the transfer.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The option counts whole seconds and 0 would switch the check off, so 500 ms becomes 1
        // and 30000 ms becomes 30.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, std::max(1L, limits.read_timeout_ms / 1000));
        // This acts on a size the server announces; append_body() counts what really arrives, for
        // answers without one.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.size_cap));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "orvanta/1.0");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, append_body);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, report_progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
        // Progress calls are off by default in libcurl; without this report_progress() would not
        // run and the caller could not cancel.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

        const CURLcode code = curl_easy_perform(h);
        if (code != CURLE_OK) {
            // append_body() stops the transfer with a general write error, so too_large is needed
            // to name the real cause.
            answer.error =
                t.too_large || code == CURLE_FILESIZE_EXCEEDED ? "answer too large" : curl_easy_strerror(code);
            return answer;
        }
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        // A 404 also gets here, since libcurl treats it as a finished transfer; the caller has to
        // look at status.
        answer.transferred = true;
        answer.status = static_cast<int>(status);
        answer.body = std::move(t.body);
        return answer;
    }
};

}  // namespace

std::unique_ptr<http_client> make_http_client() { return std::make_unique<curl_http_client>(); }
