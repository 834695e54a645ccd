#pragma once
// The hint window "提示": read-only lines the caller supplies, shown modally or not.
#include <string>
#include <vector>

inline constexpr const char* hint_caption = "提示";

struct hint_request {
    std::string caption = hint_caption;
    std::vector<std::string> lines{};
};
