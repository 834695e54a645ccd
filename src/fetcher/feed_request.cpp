/*
 * Fetches one document over HTTP or HTTPS with a libcurl easy handle made for this call. libcurl
 * hands the body in pieces to append_body, which gathers them in a body_sink local to the call.
 * The text is returned only after the transfer has succeeded with a 2xx status, so a partial body
 * never gets out.
 */
#include "fetcher/feed_request.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace {

struct body_sink {
    std::string bytes;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<body_sink*>(user);
    const std::size_t n = size * count;
    // Returning less than was offered makes libcurl abort the transfer.
    if (sink->bytes.size() + n > feed_size_cap) return 0;
    sink->bytes.append(data, n);
    return n;
}

struct easy_deleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

std::optional<std::string> get_feed_document(const std::string& address, const feed_settings& settings) {
    std::unique_ptr<CURL, easy_deleter> handle(curl_easy_init());
    if (!handle) return std::nullopt;
    CURL* h = handle.get();
    body_sink sink;

    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(h, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    // The host calls from its poll thread; signals must not be used for the DNS time-out there.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, settings.connect_timeout_ms);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, settings.total_timeout_ms);
    // This limit acts on the size the server announces; append_body counts the bytes itself for
    // answers that announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE, static_cast<long>(feed_size_cap));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "nadrel/1.0");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, append_body);
    // libcurl keeps this bare pointer, so sink must stay alive and in place until
    // curl_easy_perform returns.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    if (curl_easy_perform(h) != CURLE_OK) return std::nullopt;
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return std::nullopt;
    // Without CURLOPT_FAILONERROR a 404 or 500 still ends in CURLE_OK, so the status needs its own
    // check.
    if (status < 200 || status > 299) return std::nullopt;
    return std::move(sink.bytes);
}
