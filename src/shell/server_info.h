#pragma once
// The information text on the maker's web server: the two ticker lists of the status line, the list
// of program files a newer version brings and the address they are downloaded from.
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/ticker.h"

class http_client;

// The program's own number in the shared information text; its ticker fields are "21info1" and
// "21info2".
inline constexpr int server_info_program_number = 21;
inline constexpr const char* server_info_path = "/cpdata/11x5.txt";
inline constexpr std::size_t server_info_size_cap = 256 * 1024;
inline constexpr int server_info_startup_timeout_ms = 15000;

std::string& server_version_list();  // field "download": entries "name,target,version,flag" joined by "|"
std::string& server_download_url();  // field "dlfrom": a file's address is this followed by its name

// Scheme and host of the maker's server: the build setting ORVANTA_SERVER_BASE, which the
// environment variable of the same name overrides. It never comes from the user's settings folder,
// which profiles exchange. Empty (the default) when none is set or the value is not a plain http(s)
// address; then no request is made.
std::string server_base_address();

// The value as a base address to append paths to: a plain http(s) address without query, fragment,
// blanks or trailing '/'; empty for anything else.
std::string checked_web_base(std::string_view value);

// The text between the first "name:" and the first ":name"; empty when either is missing or the
// closing tag stands before the opening one.
std::string tag_field(const std::string& text, const std::string& name);

// Replaces the list with the items "{{{text|||link}}}" of the field (at most 50; text between items
// is ignored) and starts it at item 0.
void fill_notices(tnoticeinfo& list, const std::string& field);

// Takes over a fetched information text (UTF-8): version list, download address, both tickers.
void apply_server_info(const std::string& text);

enum class fetch_status {
    done,
    no_server,  // no server address is set: nothing was asked
    failed,     // no (complete, successful, small enough) answer: nothing changed
};
// GET base + "/cpdata/11x5.txt" with the given read time-out; the text (UTF-8) goes to text, taken as
// GBK unless it starts with a UTF-8 byte-order mark. Touches no global, so it may run on any thread.
fetch_status fetch_server_text(int timeout_ms, http_client& http, const std::string& base_address, std::string& text);
// fetch_server_text, then apply_server_info when it is done.
fetch_status fetch_server_info(int timeout_ms, http_client& http, const std::string& base_address);

// The first ticker's line when no server address is set, so the user learns why no notices come.
inline constexpr const char* no_server_notice = "未设置服务器地址，不读取服务器公告和软件更新";
// An empty first ticker gets the default notice and no_server_notice.
void note_missing_server();

// True when a GET of the address answers with status 200; false when the request fails in any way.
bool url_reachable(const std::string& address, http_client& http);
