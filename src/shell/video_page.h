#pragma once
// The draw-video page: which page of the results site shows the draw video of a lottery type.
#include <string>

inline constexpr const char* blank_page = "about:blank";
inline constexpr const char* video_page_path = "/Assist/BonusVideo.aspx";

// Scheme and host of the results site: the build setting ORVANTA_VIDEO_HOST, which the environment
// variable of the same name overrides; empty (the default) or not a plain http(s) address: none.
std::string video_site_address();

// The query "lt=" code of a type name ("重庆时时彩" -> "4"), empty for a type the site has no video of.
std::string video_code_for(const std::string& lottery_name);

// site + "/Assist/BonusVideo.aspx?lt=" + code, or "about:blank" for a type without a video or when
// no site is set.
std::string video_address(const std::string& lottery_name, const std::string& site);
