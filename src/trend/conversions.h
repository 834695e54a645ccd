#pragma once
// Conversions of an indicator series and the kill values derived from them ("转换法杀值").
//
// The conversion T of a series s (draws in order): T(i) is the number of distinct values among the
// draws before i back to, not including, the last earlier draw with the value s(i); all earlier
// draws when s(i) never occurred; T(first) = 0. Conversion 1 is T of the indicator's values,
// conversion k is T of conversion k - 1. Every value lies in 0..1000.
//
// The reverse conversion: for a draw position p and a conversion k, the raw value of a conversion
// value c is the smallest x in 0..1000 such that, were x the indicator's value of the draw after p,
// its conversion k would be c.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class job_control;

constexpr int32_t conversion_depth = 200;
constexpr int32_t conversion_value_max = 1000;

// The message for a series that cannot be converted (a value outside 0..1000), else empty.
std::string conversion_refusal(std::span<const int32_t> values);

// T of one series, in one forward pass.
std::vector<int32_t> convert_series(std::span<const int32_t> values);

// The indicator's values (column 0) and their conversions 1..depth, each column one value per draw.
class conversion_table {
public:
    conversion_table() = default;
    // range_error for a value outside 0..1000.
    conversion_table(std::span<const int32_t> values, int32_t depth = conversion_depth);
    int32_t draws() const { return draws_; }
    int32_t depth() const { return static_cast<int32_t>(columns_.size()) - 1; }
    int32_t at(int32_t k, int32_t draw) const {
        return columns_[static_cast<std::size_t>(k)][static_cast<std::size_t>(draw)];
    }
    const std::vector<int32_t>& column(int32_t k) const { return columns_[static_cast<std::size_t>(k)]; }

private:
    int32_t draws_ = 0;
    std::vector<std::vector<int32_t>> columns_;
};

// The raw values behind conversion values after the draws 0..last (0-based; -1: before any draw),
// for conversions 0..depth (conversion 0 is the value itself).
class reverse_conversion {
public:
    reverse_conversion(const conversion_table& table, int32_t last, int32_t depth);
    std::optional<int32_t> raw_of(int32_t k, int32_t c) const;

private:
    std::vector<std::vector<int32_t>> smallest_raw_;  // [k][c], -1 for none
};

// "计算对应值": for conversion k (0 = the indicator's values) after the draws 0..last, every value
// of the range with its raw value, as "c（x）  ". The range is the column's smallest..largest value,
// for a conversion 0..(largest - smallest).
std::string correspondence_list(const conversion_table& table, int32_t k, int32_t last);

// ---- Kill values ----
struct kill_settings {
    bool repeat = true;
    int32_t repeat_at = 2;  // R
    bool steps = true;
    int32_t steps_at = 2;  // D
    bool unit_steps_only = false;
    int32_t low = 1;  // conversions low..high; 0 takes the indicator's own values as well
    int32_t high = 100;
};
// The message for settings that cannot run, else empty.
std::string kill_settings_refusal(const kill_settings& s);

struct kill_prediction {
    std::vector<int32_t> absolute_count;  // by value 0..1000
    std::vector<int32_t> ordinary_count;
    std::vector<uint8_t> position;  // by conversion 0..200: 0 none, 1 absolute, 2 ordinary
    bool kills(int32_t value) const;
    // "绝杀：3<2>，普杀：5<1>，" and "绝杀位置：4,普杀位置：7,".
    std::string kill_text() const;
    std::string positions_text() const;
};

// The kills for the draw after position p: the repetition and equal-step rules over conversions
// low..high; lo1..hi1 bounds an equal-step prediction (the range of conversion 1).
kill_prediction predict_kills(const conversion_table& table, int32_t p, const kill_settings& s, int32_t lo1,
                              int32_t hi1);

// "开始计算" over the last `shown` draws: the prediction made after each, whether the next draw
// escaped it, and the accuracy.
struct kill_run {
    int32_t first = 0;                         // position of the first shown draw
    std::vector<kill_prediction> predictions;  // after each shown draw, oldest first
    std::vector<bool> correct;                 // shown row j (0-based) escaped the kills of row j - 1
    int32_t correct_count = 0;                 // rows 2..N
    int32_t accuracy = 0;                      // percent
};
// On `threads` workers with identical results for any count; false when cancelled.
bool run_kills(const conversion_table& table, int32_t shown, const kill_settings& s, int threads, job_control* control,
               kill_run& out);
