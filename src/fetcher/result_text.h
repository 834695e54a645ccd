#pragma once
// The text handed back to the host: "issue numbers time".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Longest text the host's 255-byte buffer holds besides the terminating zero.
inline constexpr std::size_t result_text_limit = 254;

// issue, a blank, numbers, a blank, time. When it is longer than result_text_limit bytes the time
// is cut on a character boundary; when even the issue, the numbers and both blanks do not fit,
// nothing: the host splits the text at the blanks, and half a list of numbers would be a wrong draw.
std::optional<std::string> compose_result_text(std::string_view issue, std::string_view numbers, std::string_view time);
