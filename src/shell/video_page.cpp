/*
 * Builds the address of a draw-video page from a site base and a code looked up by the exact type
 * name; if either is missing, the blank page is the answer.
 */
#include "shell/video_page.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "shell/server_info.h"

#ifndef ORVANTA_DEFAULT_VIDEO_HOST
#define ORVANTA_DEFAULT_VIDEO_HOST ""
#endif

std::string video_site_address() {
    const char* from_environment = std::getenv("ORVANTA_VIDEO_HOST");
    // A variable that is set but empty still wins over the build's default; only an unset one
    // falls back to it.
    return checked_web_base(from_environment != nullptr ? from_environment : ORVANTA_DEFAULT_VIDEO_HOST);
}

std::string video_code_for(const std::string& lottery_name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> codes{{
        {"重庆时时彩", "4"},
        {"江西时时彩", "5"},
        {"黑龙江时时彩", "21"},
        {"天津时时彩", "27"},
        {"新疆时时彩", "17"},
    }};
    for (const auto& [name, code] : codes)
        if (name == lottery_name) return std::string(code);
    return {};
}

std::string video_address(const std::string& lottery_name, const std::string& site) {
    const std::string code = video_code_for(lottery_name);
    if (code.empty() || site.empty()) return blank_page;
    // No separator is added: the path brings its own leading slash.
    return site + video_page_path + "?lt=" + code;
}
