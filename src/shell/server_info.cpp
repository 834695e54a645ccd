/*
 * Fetches one information text over HTTP, converts it to UTF-8 and cuts it into tagged fields that
 * feed the version list, the download address and two notice lists. Fetching and applying are
 * separate: the fetch only fills the caller's string, while applying writes the shared values that
 * the update code reads. A failed fetch therefore leaves those values as they were. The server
 * address passes a strict check before any path is appended to it.
 */
#include "shell/server_info.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/char_classes.h"
#include "platform/text_codec.h"
#include "shell/http_client.h"

std::string& server_version_list() {
    static std::string value;
    return value;
}
std::string& server_download_url() {
    static std::string value;
    return value;
}

#ifndef ORVANTA_DEFAULT_SERVER_BASE
#define ORVANTA_DEFAULT_SERVER_BASE ""
#endif

// A path is appended to the base, so a query, a fragment or blanks in it are refused.
std::string checked_web_base(std::string_view base) {
    if (!starts_with_ignoring_case(base, "http://") && !starts_with_ignoring_case(base, "https://")) return {};
    for (const char ch : base) {
        // Only visible ASCII gets through; a host or path with other characters must already be
        // encoded.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || c == '?' || c == '#') return {};
    }
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    if (base.ends_with(":")) return {};
    return std::string(base);
}

namespace {

// The information text counts its positions from 1: count characters from position index1,
// nothing for a count below 1 or a position outside the text.
std::string copy_from(const std::string& s, std::size_t index1, long count) {
    // `count` is signed because callers subtract positions, and a missing separator (position 0)
    // makes the difference negative.
    if (count <= 0 || index1 < 1 || index1 > s.size()) return {};
    return s.substr(index1 - 1, static_cast<std::size_t>(count));
}

// Where needle starts in s, counted from 1; 0 when it is absent.
std::size_t pos(const std::string& needle, const std::string& s) {
    const std::size_t i = s.find(needle);
    return i == std::string::npos ? 0 : i + 1;
}

std::string info_field_name(int part) {
    return std::to_string(server_info_program_number) + "info" + std::to_string(part);
}

}  // namespace

std::string server_base_address() {
    const char* from_environment = std::getenv("ORVANTA_SERVER_BASE");
    // A value in the environment wins even when it is refused: the result is then empty, without
    // falling back to the build setting.
    return checked_web_base(from_environment != nullptr ? from_environment : ORVANTA_DEFAULT_SERVER_BASE);
}

// In "21info1:abc:21info1" the opening tag ends at index 8 and the closing one starts at 11, which
// gives the three characters "abc".
std::string tag_field(const std::string& text, const std::string& name) {
    const std::string open = name + ":";
    const std::string close = ":" + name;
    const std::size_t a = text.find(open);
    const std::size_t b = text.find(close);
    if (a == std::string::npos || b == std::string::npos) return {};
    const std::size_t start = a + open.size();
    // Also catches tags that share one colon: in "a:a" the closing tag is found at 1, before the
    // content start at 2.
    if (b < start) return {};
    return text.substr(start, b - start);
}

// Consumes the field from the left, one item per round. For "{{{Hi|||u}}}" the positions are p=1,
// q=6, r=10: the text is 2 characters from 4, the link 1 character from 9.
void fill_notices(tnoticeinfo& list, const std::string& field) {
    list.count = 0;
    std::string s = field;
    while (s.find("{{{") != std::string::npos) {
        const std::size_t p = pos("{{{", s);
        const std::size_t q = pos("|||", s);
        const std::size_t r = pos("}}}", s);
        if (list.count == notice_capacity) break;
        tnoticeinfodata& item = list.items[static_cast<std::size_t>(list.count)];
        ++list.count;
        item.text = copy_from(s, p + 3, static_cast<long>(q) - static_cast<long>(p + 3));
        // Slots are reused from the previous list, so an old link must not survive under a new
        // text.
        item.link.clear();
        // An item without its closing braces keeps its text, gets no link and ends the list.
        if (r == 0) break;
        item.link = copy_from(s, q + 3, static_cast<long>(r) - static_cast<long>(q + 3));
        // `r` counts from 1, so index r + 2 is the first character behind the three closing
        // braces.
        s = s.substr(std::min(s.size(), r + 2));
    }
    list.current = 0;
}

// Replaces all four values; a field missing from the text empties its value instead of keeping the
// old one.
void apply_server_info(const std::string& text) {
    server_version_list() = tag_field(text, "download");
    server_download_url() = tag_field(text, "dlfrom");
    fill_notices(notice_list1(), tag_field(text, info_field_name(1)));
    fill_notices(notice_list2(), tag_field(text, info_field_name(2)));
}

fetch_status fetch_server_text(int timeout_ms, http_client& http, const std::string& base_address, std::string& text) {
    if (base_address.empty()) return fetch_status::no_server;
    http_limits limits;
    limits.read_timeout_ms = timeout_ms;
    limits.connect_timeout_ms = timeout_ms;
    // Bounds the whole request, so a server that keeps sending slowly cannot hold the caller
    // beyond twice the time-out.
    limits.total_timeout_ms = 2L * timeout_ms;
    limits.size_cap = server_info_size_cap;
    const http_answer answer = http.get(base_address + server_info_path, limits);
    if (!answer.ok()) return fetch_status::failed;
    std::string_view body = answer.body;
    // The mark is cut off before the text is stored, so it cannot become part of the content.
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
        text.assign(body);
    } else {
        text = gbk_to_utf8(body);
    }
    return fetch_status::done;
}

fetch_status fetch_server_info(int timeout_ms, http_client& http, const std::string& base_address) {
    std::string text;
    const fetch_status status = fetch_server_text(timeout_ms, http, base_address, text);
    if (status == fetch_status::done) apply_server_info(text);
    return status;
}

void note_missing_server() {
    // Notices already in the list are kept.
    if (notice_list1().count != 0) return;
    clear_notices(notice_list1());
    add_notice(notice_list1(), default_notice1, "");
    add_notice(notice_list1(), no_server_notice, "");
}

bool url_reachable(const std::string& address, http_client& http) {
    http_limits limits;
    limits.read_timeout_ms = 10000;
    limits.total_timeout_ms = 20000;
    limits.size_cap = 4 * 1024 * 1024;
    const http_answer answer = http.get(address, limits);
    // Exactly 200: other success codes such as 204 count as unreachable.
    return answer.transferred && answer.status == 200;
}
