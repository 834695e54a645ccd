#pragma once
// The lists of numbers that the settings XML files keep in one attribute ("str_num_param"):
// integers in decimal joined with "\", no trailing "\".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr std::size_t num_param_max = 51;
using tnum_param = std::array<int32_t, num_param_max>;

// The numbers of the text by position; positions the text does not reach are 0, an empty text gives
// all 0. A piece that is no integer raises conversion_error, a 52nd number range_error.
tnum_param parse_num_param(std::string_view text);

std::string join_num_param(std::span<const int32_t> values);

// A number stored into a byte field: range_error outside 0..255.
uint8_t num_param_byte(int32_t value, std::string_view field);
