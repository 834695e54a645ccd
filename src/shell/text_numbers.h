#pragma once
// Whole numbers typed into the shell's edits and dialogs.
#include <cstdint>
#include <optional>
#include <string>

// The text without leading and trailing blanks, tabs and line breaks.
std::string trimmed(const std::string& text);
// The text as a 32-bit integer (an optional "+" or "-" sign, then digits only); conversion_error
// naming the text otherwise.
int32_t text_to_int(const std::string& text);
// The text without its surrounding blanks as text_to_int reads it; none where it is no such number
// (for the dialogs that tell the user themselves).
std::optional<int32_t> optional_whole_number(const std::string& text);
