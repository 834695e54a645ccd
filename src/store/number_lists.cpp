/*
 * Parses typed number lists, sorts short arrays, lists permutations and ranks values by frequency.
 * Apart from sort_ints, the array routines use elements from 1 on and leave element 0 alone, so an
 * array for n numbers needs n + 1 elements. list_permutations and permute_rec share perm_rows and
 * perm_count, which stay filled after the call until the caller empties the rows.
 */
#include "store/number_lists.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>
#include <string>

#include "platform/char_classes.h"
#include "store/lottery_types.h"
#include "store/tsortseqlist.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

std::vector<tperm_row>& perm_rows() {
    static std::vector<tperm_row> value;
    return value;
}
int32_t& perm_count() {
    static int32_t value = 0;
    return value;
}

namespace {

constexpr std::size_t number_list_capacity = 2001;
constexpr int32_t max_permuted = 7;
constexpr int32_t counted_values = 1000;

int32_t to_number(const std::string& digits) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The parser passes only digits, so a failure here means a number too large for 32 bits;
    // leading zeros are accepted, and "007" gives 7.
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw conversion_error("'" + digits + "' 不是有效的整数");
    return v;
}

void too_many() { throw range_error("号码个数超过2001个"); }

// Bubble sort with an early stop, as the small sorts of the program have always been.
void bubble_sort(int32_t* first, int32_t n) {
    for (int32_t pass = 1; pass < n; ++pass) {
        bool swapped = false;
        for (int32_t j = 0; j < n - pass; ++j) {
            if (first[j + 1] < first[j]) {
                std::swap(first[j], first[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

}  // namespace

// The list is emptied first and filled only at the end, so a parse error leaves it empty rather
// than half filled.
void parse_number_list(std::string_view text, tseqlist& list) {
    list.clear();
    while (!text.empty() && is_blank_or_control(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank_or_control(text.back())) text.remove_suffix(1);
    std::string walk(text);
    // A number is stored when a non-digit follows it; the added space makes the last one count.
    walk += ' ';

    std::vector<int32_t> numbers;     // in text order
    std::vector<std::size_t> ranges;  // a range runs from numbers[i] to numbers[i + 1]
    std::string digits;
    for (char c : walk) {
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        if (!digits.empty()) {
            if (numbers.size() == number_list_capacity) too_many();
            numbers.push_back(to_number(digits));
            digits.clear();
        }
        // The range is tied to the last number stored, so spaces around the "-" do not matter. A
        // "-" before the first number is ignored: "-5" gives 5.
        if (c == '-' && !numbers.empty()) {
            if (ranges.size() == number_list_capacity) too_many();
            ranges.push_back(numbers.size() - 1);
        }
    }

    // Every integer strictly inside a range, once, unless it is written as a number itself.
    const std::set<int32_t> written(numbers.begin(), numbers.end());
    std::set<int32_t> inside;
    std::size_t total = numbers.size();
    for (std::size_t r : ranges) {
        if (r + 1 >= numbers.size()) continue;  // "-" after the last number
        // The 64-bit bounds let low + 1 go past 2147483647 without overflow when both ends are
        // that number.
        const int64_t low = std::min(numbers[r], numbers[r + 1]);
        const int64_t high = std::max(numbers[r], numbers[r + 1]);
        for (int64_t v = low + 1; v < high; ++v) {
            const auto n = static_cast<int32_t>(v);
            if (written.count(n) != 0 || !inside.insert(n).second) continue;
            // Counting here stops a huge range at the limit instead of first building it in
            // memory. For "1-5 8 10-12" the total starts at 5 and the added 2, 3, 4 and 11 bring
            // it to 9.
            if (++total > number_list_capacity) too_many();
        }
    }
    numbers.insert(numbers.end(), inside.begin(), inside.end());
    std::stable_sort(numbers.begin(), numbers.end());
    for (int32_t n : numbers) list.add(n);
}

void sort_numbers_1n(std::span<int32_t> numbers, uint8_t n) {
    if (n < 2) return;
    // The empty test must come first, because size() - 1 would wrap round to a huge value.
    if (numbers.empty() || n > numbers.size() - 1) throw range_error("排序的个数超出数组范围");
    bubble_sort(numbers.data() + 1, n);
}

void sort_ints(std::span<int32_t> numbers, int32_t n) {
    if (n < 2) return;
    if (static_cast<std::size_t>(n) > numbers.size()) throw range_error("排序的个数超出数组范围");
    bubble_sort(numbers.data(), n);
}

void permute_rec(std::array<int32_t, 8>& work, int32_t k, int32_t n) {
    if (k == n) {
        // The rows are not grown here: perm_count is the next free row, and the caller must have
        // sized perm_rows beforehand.
        if (perm_count() < 0 || static_cast<std::size_t>(perm_count()) >= perm_rows().size())
            throw range_error("排列行数超出数组范围");
        tperm_row& row = perm_rows()[static_cast<std::size_t>(perm_count())];
        for (int32_t j = 1; j <= n; ++j)
            row[static_cast<std::size_t>(j)] = checked_byte(work[static_cast<std::size_t>(j)]);
        ++perm_count();
        return;
    }
    for (int32_t i = k; i <= n; ++i) {
        swap_integers(work[static_cast<std::size_t>(k)], work[static_cast<std::size_t>(i)]);
        permute_rec(work, k + 1, n);
        // Undoing the swap gives the next i the same starting arrangement. With 1 2 3, i = 3 at
        // depth 1 starts from 3 2 1, which is why 321 comes before 312.
        swap_integers(work[static_cast<std::size_t>(k)], work[static_cast<std::size_t>(i)]);
    }
}

int32_t list_permutations(std::span<const int32_t> numbers) {
    const int32_t n = work_main_count;
    // Seven is the most that fits, since both work and a row have 8 elements and leave element 0
    // unused; 7 numbers need 5040 rows.
    if (n < 0 || n > max_permuted) throw range_error("排列的号码个数超出范围");
    if (static_cast<std::size_t>(n) >= numbers.size()) throw range_error("排列的号码超出数组范围");
    perm_count() = 0;
    std::array<int32_t, 8> work{};
    for (int32_t j = 1; j <= n; ++j) work[static_cast<std::size_t>(j)] = numbers[static_cast<std::size_t>(j)];
    // With no numbers nothing is written and the result is 0, not one empty ordering.
    if (n >= 1) permute_rec(work, 1, n);
    return perm_count();
}

// Counts each value in a table indexed by the value, then ranks the values that occur. Elements
// 1..4 holding 7 3 7 5 with order 2 become 7 3 5 and count becomes 3; element 4 keeps its old
// content, so callers must use the new count.
void order_values_by_count(std::span<int32_t> values, int32_t& count, uint8_t order) {
    if (order != 1 && order != 2) throw range_error("排序方式只能是1或2");
    if (count < 0 || (count > 0 && static_cast<std::size_t>(count) >= values.size()))
        throw range_error("取值个数超出数组范围");
    std::array<int32_t, counted_values> counts{};
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t v = values[static_cast<std::size_t>(i)];
        // The range test protects the table index, and as nothing has been written back yet, a
        // refused value leaves values and count unchanged.
        if (v < 0 || v >= counted_values) throw range_error("取值超出0..999");
        ++counts[static_cast<std::size_t>(v)];
    }
    auto ranking = std::make_unique<tsortseqlist>();
    // Adding in ascending value order sets the order among values with equal counts.
    for (int32_t v = 0; v < counted_values; ++v)
        if (counts[static_cast<std::size_t>(v)] > 0)
            ranking->add_keyed(v, static_cast<float>(counts[static_cast<std::size_t>(v)]));
    ranking->sort(order == 2);
    for (int32_t i = 1; i <= ranking->count(); ++i) values[static_cast<std::size_t>(i)] = ranking->get(i).key;
    count = ranking->count();
}
