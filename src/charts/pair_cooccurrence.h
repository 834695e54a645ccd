#pragma once
// The 相生相克 grid without its widgets: how many draws of a window held each pair of main numbers
// together, and which pairs count as 相生 (more often than one threshold) or 相克 (less often than
// another). The counts are sized by the main range, so a range beyond 49 is counted as well.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class t_s_dm;

// The draws counted: `count` draws walking backwards from row `last_row` (fewer when row 1 is
// reached; none when count is 0 or less).
struct pair_window {
    int32_t last_row = 0;
    int32_t count = 0;
};

// "近 n 期": the newest n draws.
inline pair_window recent_pair_window(int32_t draw_count, int32_t n) { return {draw_count, n}; }
// "自定义": rows from .. to; a start after the end counts nothing.
inline pair_window custom_pair_window(int32_t from_row, int32_t to_row) { return {to_row, to_row - from_row + 1}; }

class pair_counts {
public:
    pair_counts(int32_t low, int32_t high);
    int32_t low() const { return low_; }
    int32_t high() const { return high_; }
    // Draws that held both a and b (a == b: draws that held a); 0 outside the range.
    int32_t at(int32_t a, int32_t b) const;
    void add(int32_t a, int32_t b) { ++counts_[index(a, b)]; }
    bool in_range(int32_t n) const { return n >= low_ && n <= high_; }

private:
    std::size_t index(int32_t a, int32_t b) const {
        return static_cast<std::size_t>(a - low_) * static_cast<std::size_t>(high_ - low_ + 1) +
               static_cast<std::size_t>(b - low_);
    }
    int32_t low_;
    int32_t high_;
    std::vector<int32_t> counts_;
};

// Counts the pairs over the window (the cursor is not moved). Numbers outside low..high are skipped.
pair_counts count_pairs(const t_s_dm& draws, int32_t main_count, int32_t low, int32_t high, pair_window window);

enum class pair_mark : uint8_t { plain, sheng, ke };
// 相生 when the count exceeds xs, else 相克 when it is below xk.
inline pair_mark mark_of_pair(int32_t count, int32_t xs, int32_t xk) {
    return count > xs ? pair_mark::sheng : (count < xk ? pair_mark::ke : pair_mark::plain);
}

// The two lists, each line "b:a==>count次" with b < a, ordered by the larger number, then the smaller.
struct pair_lists {
    std::vector<std::string> sheng;
    std::vector<std::string> ke;
};
pair_lists classify_pairs(const pair_counts& counts, int32_t xs, int32_t xk);

// The window size typed into the "近" combo: "所有" is every draw; a whole number of 0 or more;
// anything else none.
std::optional<int32_t> parse_recent_window(const std::string& text, int32_t draw_count);
// A threshold of a "相生"/"相克" combo: a whole number, else none.
std::optional<int32_t> parse_pair_threshold(const std::string& text);
