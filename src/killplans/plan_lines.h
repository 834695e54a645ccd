#pragma once
// The one rule for the lines of every plan file, ".scs" file and formula-set file: a line ends at
// CR LF, LF or a lone CR, and no other control character stands in a formula (it is dropped on
// reading and on writing). A formula therefore never carries a line break into a file, where a
// later read would split it and move every following formula down one slot.
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The formula without its control characters (bytes below 0x20 and 0x7F).
std::string plan_line(std::string_view text);
// The file's GBK bytes as its lines under the rule; the break that ends the last line adds none.
std::vector<std::string> plan_text_lines(std::string_view gbk_bytes);
// The lines as a file's GBK bytes, each without control characters and ended by CR LF.
std::string plan_text_bytes(std::span<const std::string> lines);
