// The library's one export: has the results feed a draw newer than the host's newest?
#include "fetcher/nadrel_api.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fetcher/feed_codes.h"
#include "fetcher/feed_document.h"
#include "fetcher/feed_request.h"
#include "fetcher/feed_settings.h"
#include "fetcher/feed_text.h"
#include "fetcher/result_text.h"

namespace {

constexpr std::string_view feed_path = "/static/info/kaijiang/xml/";
constexpr std::string_view feed_file = "/list.xml";

// Does the work of CreateDLLForm. All state lives in this call, so calls need no lock.
bool fetch_latest_draw(char* result_buffer, std::string_view lottery_name, std::int32_t newest_issue) {
    const std::string_view code = feed_code_for(lottery_name);
    if (code.empty()) return false;  // no feed for this type: no request, buffer untouched

    const feed_settings settings = current_feed_settings();
    if (settings.feed_base_address.empty()) return false;  // no feed configured
    std::string address = settings.feed_base_address;
    address.append(feed_path).append(code).append(feed_file);

    const std::optional<std::string> body = get_feed_document(address, settings);
    if (!body) return false;
    const std::optional<std::string> text = feed_document_to_utf8(*body);
    if (!text) return false;
    const std::optional<feed_draw> newest = read_newest_draw(*text);
    if (!newest || newest->expect.empty()) return false;

    const std::string issue = normalise_issue(newest->expect);
    const std::optional<std::int32_t> number = issue_number(issue);
    if (!number) return false;

    const std::optional<std::string> result = compose_result_text(issue, newest->opencode, newest->opentime);
    if (!result) return false;
    std::memcpy(result_buffer, result->c_str(), result->size() + 1);
    return *number > newest_issue;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool CreateDLLForm(void* app_handle, void* screen,
                                                                     char* result_buffer, const char* lottery_name,
                                                                     int32_t newest_issue) {
    (void)app_handle;
    (void)screen;
    if (result_buffer == nullptr || lottery_name == nullptr) return false;
    // Nothing may escape into the host: an allocation failure or any other error is a failed read.
    try {
        return fetch_latest_draw(result_buffer, lottery_name, newest_issue);
    } catch (...) {
        return false;
    }
}
