/*
 * Counts how often each number from 0 to 1000 occurs in pasted text and formats the result as one
 * heading plus one line per frequency. count_frequencies converts the range fields, blanks out
 * non-digits in the caller's lines, splits them into items and tallies these in a fixed array. The
 * order matters: a bad range field throws before the lines are touched, while a bad item throws
 * after they were cleaned.
 */
#include "shell/frequency_counter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "store/lottery_types.h"
#include "platform/errors.h"

namespace {

constexpr int highest_number = 1000;

// The ordinary integer conversion: optional blanks around an optionally signed decimal number.
int to_integer(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos) throw conversion_error("'" + text + "' 不是有效的整数");
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over here.
    if (*first == '+') ++first;
    int value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Requiring stop to reach the last non-blank character refuses trailing text such as "12a",
    // which from_chars alone would read as 12.
    if (error != std::errc{} || stop != last) throw conversion_error("'" + text + "' 不是有效的整数");
    return value;
}

std::vector<std::string> split_at_blanks(const std::string& line) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) items.push_back(line.substr(start, i - start));
    }
    return items;
}

}  // namespace

std::vector<std::string> count_frequencies(std::vector<std::string>& lines, const std::string& from_text,
                                           const std::string& to_text, bool two_digit) {
    const int from = to_integer(from_text);
    const int to = to_integer(to_text);
    // Signs and points go too, so "-5" counts as 5 and "3.5" as the two numbers 3 and 5.
    for (std::string& line : lines)
        for (char& c : line)
            if (c < '0' || c > '9') c = ' ';
    std::vector<std::string> out;
    std::array<int64_t, highest_number + 1> counts{};
    for (const std::string& line : lines) {
        for (const std::string& item : split_at_blanks(line)) {
            // Long digit runs are far above 1000 whatever they say: a range error, not a conversion one.
            const int n = item.size() > 9 ? highest_number + 1 : to_integer(item);
            if (n > highest_number) throw range_error("号码 " + item + " 超出范围（0..1000）");
            ++counts[static_cast<std::size_t>(n)];
        }
    }
    // This keeps the index n below inside the array. It comes after the tally, so an oversized
    // item is reported before a bad range.
    if (from < 0 || to > highest_number) throw range_error("号码取值范围超出 0..1000");
    int64_t total = 0;
    for (const int64_t c : counts) total += c;
    const int64_t low = *std::min_element(counts.begin(), counts.end());
    const int64_t high = *std::max_element(counts.begin(), counts.end());
    const int64_t width = static_cast<int64_t>(to) - from + 1;
    if (width == 0) throw division_error("整数除以零");
    out.push_back("======一共" + std::to_string(total) + "次，平均" + std::to_string(total / width) + "次=====");
    // For "1 2 2" and the range 1..3 the total is 3, the average 3 / 3 = 1, and the lines are
    // "共0次:3,", "共1次:1," and "共2次:2,". low and high come from all 1001 counters, so a frequency
    // that no number of the range has still gets a line without numbers.
    for (int64_t c = low; c <= high; ++c) {
        std::string line = "共" + std::to_string(c) + "次:";
        for (int n = from; n <= to; ++n) {
            if (counts[static_cast<std::size_t>(n)] != c) continue;
            line += two_digit ? format_ball_number(n) : std::to_string(n);
            line += ",";
        }
        out.push_back(line);
    }
    return out;
}

bool holds_numbers(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    return false;
}
