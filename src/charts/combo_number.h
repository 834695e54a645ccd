#pragma once
// The number in the text of an editable combo box of the chart pages: a whole decimal number with
// blanks allowed around it, else none (the page tells the user and leaves its view as it was).
#include <cstdint>
#include <optional>
#include <string>

std::optional<int32_t> whole_number_in(const std::string& text);
