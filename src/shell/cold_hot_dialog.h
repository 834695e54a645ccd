#pragma once
// The cold/hot dialog "冷热号设置": draws counted, cold limit and hot limit. The dialog itself
// checks nothing; its texts become numbers only when OK hands them back.
#include <string>

#include "store/indicators/cold_hot.h"

inline constexpr const char* cold_hot_caption = "冷热号设置";

struct cold_hot_request {
    std::string caption = cold_hot_caption;
    tlwr_rule rule{10, 0, 3};
};

// The three texts, trimmed, as whole numbers, in the order draws, cold, hot; conversion_error for
// the first that is none (so nothing of a half-read rule reaches the caller).
tlwr_rule read_cold_hot(const std::string& draws, const std::string& cold, const std::string& hot);
