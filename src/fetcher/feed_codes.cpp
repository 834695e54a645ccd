#include "fetcher/feed_codes.h"

#include <array>
#include <utility>

namespace {

// Only these four types are published by the feed; everything else (custom types included) is not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> feed_codes{{
    {"双色球", "zor"},
    {"七乐彩", "qlc"},
    {"超级大乐透", "dlt"},
    {"体彩22选5", "eexw"},
}};

}  // namespace

std::string_view feed_code_for(std::string_view lottery_name) {
    for (const auto& [name, code] : feed_codes) {
        if (name == lottery_name) return code;
    }
    return {};
}
