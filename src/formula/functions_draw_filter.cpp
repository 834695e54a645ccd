#include "formula/functions_draw_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "store/indicators/zones.h"
#include "formula/backward_walk.h"
#include "formula/cursor_rules.h"
#include "formula/function_node.h"
#include "formula/function_registry.h"
#include "formula/tbtreenode.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/rounded_quotient.h"

namespace {

// ---- the draws these functions read ----------------------------------------------------------

// Functions that copy a draw's main numbers into a table hold this many of them.
constexpr int32_t held_numbers = 7;
// The group separator of e_zbfq (the identifier jgf).
constexpr int32_t group_separator = 2000000000;
// Zone partitions hold bounds 0..49.
constexpr int32_t max_zones = 49;

int32_t checked_main_count() {
    if (work_main_count < 0 || work_main_count >= tdm_field_count) throw range_error("号码个数超出范围");
    return work_main_count;
}

// The main numbers of row r of the working set (row 0, "no row", reads zeros).
std::span<const int32_t> main_numbers(const t_s_dm& table, int32_t r) {
    return std::span<const int32_t>(table.row(r).fields).subspan(1, static_cast<std::size_t>(checked_main_count()));
}

// The same, for the functions that keep them in a table of seven.
std::span<const int32_t> held_main_numbers(const t_s_dm& table, int32_t r) {
    if (checked_main_count() > held_numbers) throw range_error("号码个数超出范围");
    return main_numbers(table, r);
}

bool contains(std::span<const int32_t> numbers, int32_t v) {
    return std::find(numbers.begin(), numbers.end(), v) != numbers.end();
}

// Row r - n clamped to the table (n < 0 looks forward), as a relative move lands; the current row
// itself when there is none.
int32_t row_back(const t_s_dm& table, int32_t r, int64_t n) {
    if (r < 1) return r;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{r} - n, 1, table.record_count()));
}

// The numbers as bits 0..63, when every one of them lies there; how many distinct numbers that is
// follows from the bit count.
bool number_bits(std::span<const int32_t> numbers, uint64_t& bits) {
    bits = 0;
    for (const int32_t n : numbers) {
        if (n < 0 || n > 63) return false;
        bits |= uint64_t{1} << n;
    }
    return true;
}

// After a walk over rows read directly: the cursor is where the walk began, flags cleared.
void end_walk(int32_t r) { restore_row(r); }

// mode 0 counts, any other mode sums.
class tally {
public:
    explicit tally(int32_t mode) : counting_(mode == 0) {}
    void add(int32_t n) { total_ = counting_ ? total_ + 1 : checked_add(total_, n); }
    int32_t total() const { return total_; }

private:
    bool counting_;
    int32_t total_ = 0;
};

int32_t tail_of(int32_t n) { return n % 10; }

ORVANTA_FUNCTION_NODE(tbtreenode_e_fq)
ORVANTA_FUNCTION_NODE(tbtreenode_e_selffq)
ORVANTA_FUNCTION_NODE(tbtreenode_e_ys)
ORVANTA_FUNCTION_NODE(tbtreenode_e_zx2m)
ORVANTA_FUNCTION_NODE(tbtreenode_e_cz)
ORVANTA_FUNCTION_NODE(tbtreenode_e_hz)
ORVANTA_FUNCTION_NODE(tbtreenode_e_xw_cz)
ORVANTA_FUNCTION_NODE(tbtreenode_e_xw_hz)
ORVANTA_FUNCTION_NODE(tbtreenode_e_ylz)
ORVANTA_FUNCTION_NODE(tbtreenode_e_same)
ORVANTA_FUNCTION_NODE(tbtreenode_e_cs)
ORVANTA_FUNCTION_NODE(tbtreenode_e_gqch)
ORVANTA_FUNCTION_NODE(tbtreenode_e_twyc)
ORVANTA_FUNCTION_NODE(tbtreenode_e_zblwr)
ORVANTA_FUNCTION_NODE(tbtreenode_e_zbcs)
ORVANTA_FUNCTION_NODE(tbtreenode_e_zbfq_auto)

class tbtreenode_e_hmzh final : public list_function_node<1> {
public:
    explicit tbtreenode_e_hmzh(std::vector<tnode_cell> args);
    int32_t evaluate() const override;

private:
    // How often each number 0..63 is listed, when the list is fixed and lies there.
    std::array<uint16_t, 64> listed_{};
    bool by_table_ = false;
};

class tbtreenode_e_whzh final : public list_function_node<2> {
public:
    using list_function_node::list_function_node;
    int32_t evaluate() const override;
};

class tbtreenode_e_zbfq final : public list_function_node<2> {
public:
    using list_function_node::list_function_node;
    int32_t evaluate() const override;
};

class tbtreenode_e_zbfq_custom final : public list_function_node<1> {
public:
    using list_function_node::list_function_node;
    int32_t evaluate() const override;
};

// ---- zones and ranges -------------------------------------------------------------------------

// Tables larger than a few values live in helpers that run after a node's arguments were
// evaluated, so they are not on the stack while nested arguments evaluate: a worker's stack must
// hold every level of a deeply nested formula.

// Bounds of k zones over low..high; k outside 1..49 has none (0 divides by zero).
std::array<int32_t, max_zones + 1> zone_partition(int32_t k, int32_t low, int32_t high) {
    if (k < 0) throw range_error("分区数超出范围");
    std::array<int32_t, max_zones + 1> bounds{};
    partition_range(k, low, high, bounds);
    return bounds;
}

// Count or sum of the main numbers in zone `zone` (1..49) of k zones over the main range; a zone
// beyond k holds no number.
[[gnu::noinline]] int32_t numbers_in_zone(int32_t mode, int32_t k, int32_t zone) {
    const auto bounds = zone_partition(k, main_min, main_max);
    if (zone < 1 || zone > max_zones) throw range_error("分区序号超出范围");
    const int32_t low = bounds[static_cast<std::size_t>(zone - 1)];
    const int32_t high = bounds[static_cast<std::size_t>(zone)];
    tally t(mode);
    for (const int32_t n : main_numbers(active_work_set(), current_row()))
        if (low < n && n <= high) t.add(n);
    return t.total();
}

// The zone (1..k) of v among k zones over low..high: 1 when v is not above the end of zone 1, k
// when above the end of zone k.
[[gnu::noinline]] int32_t zone_of(int32_t v, int32_t k, int32_t low, int32_t high) {
    const auto bounds = zone_partition(k, low, high);
    for (int32_t i = 1; i < k; ++i)
        if (v <= bounds[static_cast<std::size_t>(i)]) return i;
    return k;
}

int32_t tbtreenode_e_fq::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t k = arg_value(1);
    const int32_t zone = arg_value(2);
    return numbers_in_zone(mode, k, zone);
}

int32_t tbtreenode_e_selffq::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t low = arg_value(1);
    const int32_t high = arg_value(2);
    tally t(mode);
    for (const int32_t n : main_numbers(active_work_set(), current_row()))
        if (low <= n && n <= high) t.add(n);
    return t.total();
}

int32_t tbtreenode_e_ys::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t m = arg_value(1);
    const int32_t r = arg_value(2);
    if (m == 0) throw division_error("除数为零");
    tally t(mode);
    for (const int32_t n : main_numbers(active_work_set(), current_row()))
        if (checked_mod(n, m) == r) t.add(n);
    return t.total();
}

int32_t tbtreenode_e_zbfq_auto::evaluate() const {
    const int32_t v = arg_value(0);
    const int32_t k = arg_value(1);
    const int32_t low = arg_value(2);
    const int32_t high = arg_value(3);
    return zone_of(v, k, low, high);
}

// The first bound v does not exceed; one past the last bound when it exceeds them all. Every bound
// is evaluated, also after the one found.
int32_t tbtreenode_e_zbfq_custom::evaluate() const {
    constexpr int32_t max_bounds = 51;
    const int32_t v = arg_value(0);
    const int32_t k = list().size();
    if (k > max_bounds) throw range_error("分区界限不能超过51个");
    int32_t zone = 0;
    for (int32_t i = 0; i < k; ++i)
        if (v <= list().value(i) && zone == 0) zone = i + 1;
    return zone == 0 ? k + 1 : zone;
}

// The group (1-based, separated by jgf) of the first entry equal to v, or to v's tail; 1 when none
// is. Every entry is evaluated.
int32_t tbtreenode_e_zbfq::evaluate() const {
    const int32_t v = arg_value(0);
    const int32_t key = arg_value(1) != 0 ? tail_of(v) : v;
    int32_t group = 1;
    int32_t found = 0;
    for (int32_t i = 0; i < list().size(); ++i) {
        const int32_t g = list().value(i);
        if (g == group_separator)
            ++group;
        else if (g == key && found == 0)
            found = group;
    }
    return found == 0 ? 1 : found;
}

// ---- number and tail groups -------------------------------------------------------------------

// Draws walked back from row r (r itself first) before one whose main numbers hold a number
// matching `hit`; r, all draws down to the first, when none does.
template <class Hit>
int32_t omission_from(const t_s_dm& table, int32_t r, Hit hit) {
    for (int32_t row = r; row >= 1; --row)
        for (const int32_t n : main_numbers(table, row))
            if (hit(n)) return r - row;
    return std::max(r, 0);
}

// Mode 2 sums the omissions of the list's entries; mode 3 averages them.
template <class Hit>
int32_t omission_total(const argument_list& list, int32_t mode, Hit hit) {
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    int32_t sum = 0;
    for (int32_t i = 0; i < list.size(); ++i) {
        const int32_t x = list.value(i);
        sum = checked_add(sum, omission_from(table, r, [&](int32_t n) { return hit(n, x); }));
    }
    end_walk(r);
    return mode == 2 ? sum : rounded_quotient(sum, list.size());
}

tbtreenode_e_hmzh::tbtreenode_e_hmzh(std::vector<tnode_cell> args) : list_function_node(std::move(args)) {
    const std::span<const int32_t> fixed = list().fixed_values();
    // At most 2004 entries, so a count fits 16 bits.
    by_table_ = !fixed.empty() && std::all_of(fixed.begin(), fixed.end(), [](int32_t x) { return x >= 0 && x < 64; });
    if (by_table_)
        for (const int32_t x : fixed) ++listed_[static_cast<std::size_t>(x)];
}

// Mode 0 counts and mode 1 sums the pairs (main number, listed number) that are equal.
int32_t tbtreenode_e_hmzh::evaluate() const {
    const int32_t mode = arg_value(0);
    if (mode == 2 || mode == 3) return omission_total(list(), mode, [](int32_t n, int32_t x) { return n == x; });
    if (mode != 0 && mode != 1) return 0;
    const std::span<const int32_t> numbers = main_numbers(active_work_set(), current_row());
    tally t(mode);
    if (by_table_) {
        for (const int32_t n : numbers)
            if (n >= 0 && n < 64)
                for (uint16_t k = listed_[static_cast<std::size_t>(n)]; k > 0; --k) t.add(n);
        return t.total();
    }
    for (int32_t i = 0; i < list().size(); ++i) {
        const int32_t x = list().value(i);
        for (const int32_t n : numbers)
            if (n == x) t.add(x);
    }
    return t.total();
}

// Tail groups: with once = 1 each listed tail counts (or adds) once when some main number ends in
// it; otherwise once per main number ending in it.
int32_t tbtreenode_e_whzh::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t once = arg_value(1);
    if (mode == 2 || mode == 3)
        return omission_total(list(), mode, [](int32_t n, int32_t t) { return tail_of(n) == t; });
    if (mode != 0 && mode != 1) return 0;
    const std::span<const int32_t> numbers = main_numbers(active_work_set(), current_row());
    tally t(mode);
    if (once == 1) {
        std::array<bool, 10> drawn{};
        for (const int32_t n : numbers) {
            const int32_t tail = tail_of(n);
            if (tail < 0) throw range_error("尾数超出范围");
            drawn[static_cast<std::size_t>(tail)] = true;
        }
        for (int32_t i = 0; i < list().size(); ++i) {
            const int32_t tail = list().value(i);
            if (tail < 0 || tail > 9) throw range_error("尾数超出范围");
            if (drawn[static_cast<std::size_t>(tail)]) t.add(tail);
        }
        return t.total();
    }
    for (int32_t i = 0; i < list().size(); ++i) {
        const int32_t tail = list().value(i);
        for (const int32_t n : numbers)
            if (tail_of(n) == tail) t.add(tail);
    }
    return t.total();
}

// Pairs of digits: each argument written with a leading "0" when it has one character; its first
// two characters must both be among the tails of the main numbers (twice for a doubled digit).
int32_t tbtreenode_e_zx2m::evaluate() const {
    // Integers are written with digits and "-" only: slots 0-9 for the digits, 10 for "-" (the
    // text of a negative number's tail begins with it).
    const auto slot = [](char c) { return c == '-' ? std::size_t{10} : static_cast<std::size_t>(c - '0'); };
    std::array<int32_t, 11> seen{};
    for (const int32_t n : main_numbers(active_work_set(), current_row())) {
        const int32_t tail = tail_of(n);
        if (tail < 0) ++seen[10];
        ++seen[static_cast<std::size_t>(tail < 0 ? -tail : tail)];
    }
    int32_t pairs = 0;
    for (int32_t i = 0; i < argc(); ++i) {
        std::array<char, 12> text;
        const auto end = std::to_chars(text.data(), text.data() + text.size(), arg_value(i)).ptr;
        const bool one_character = end - text.data() == 1;
        const std::size_t a = one_character ? 0 : slot(text[0]);
        const std::size_t b = slot(one_character ? text[0] : text[1]);
        const bool hit = a == b ? seen[a] >= 2 : seen[a] >= 1 && seen[b] >= 1;
        if (hit) ++pairs;
    }
    return pairs;
}

// ---- pairs ------------------------------------------------------------------------------------

// Pairs i < j of the current main numbers whose difference (or sum) is v, through a per-value
// table of `Size` entries: a pair value or v outside it is a range error.
template <int32_t Size, class PairValue>
[[gnu::noinline]] int32_t pairs_with(int32_t v, PairValue pair_value) {
    const std::span<const int32_t> numbers = main_numbers(active_work_set(), current_row());
    std::array<int32_t, Size> table{};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const int64_t p = pair_value(int64_t{numbers[i]}, int64_t{numbers[j]});
            if (p < 0 || p >= Size) throw range_error("数值超出范围");
            ++table[static_cast<std::size_t>(p)];
        }
    if (v < 0 || v >= Size) throw range_error("数值超出范围");
    return table[static_cast<std::size_t>(v)];
}

int32_t tbtreenode_e_cz::evaluate() const {
    return pairs_with<50>(arg_value(0), [](int64_t a, int64_t b) { return a > b ? a - b : b - a; });
}

int32_t tbtreenode_e_hz::evaluate() const {
    return pairs_with<99>(arg_value(0), [](int64_t a, int64_t b) { return a + b; });
}

// Current main numbers with some main number of the previous draw (the first draw's previous
// draw is itself) in the relation; each number counted once.
template <class Related>
int32_t against_previous(Related related) {
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    const std::span<const int32_t> numbers = held_main_numbers(table, r);
    const std::span<const int32_t> previous = held_main_numbers(table, row_back(table, r, 1));
    for (const int32_t p : previous) checked_byte(p);  // they are kept as bytes
    int32_t count = 0;
    for (const int32_t n : numbers)
        if (std::any_of(previous.begin(), previous.end(), [&](int32_t p) { return related(int64_t{n}, int64_t{p}); }))
            ++count;
    end_walk(r);
    return count;
}

int32_t tbtreenode_e_xw_cz::evaluate() const {
    const int64_t d = arg_value(0);
    return against_previous([d](int64_t n, int64_t p) { return (n > p ? n - p : p - n) == d; });
}

int32_t tbtreenode_e_xw_hz::evaluate() const {
    const int64_t s = arg_value(0);
    return against_previous([s](int64_t n, int64_t p) { return n + p == s; });
}

// ---- omissions, repeats and frequencies ---------------------------------------------------------

// Each main number's omission: draws passed walking back from the previous draw before one that
// holds it (all earlier draws when none does, 0 on the first draw).
int32_t tbtreenode_e_ylz::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t low = arg_value(1);
    const int32_t high = arg_value(2);
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    tally t(mode);
    for (const int32_t n : main_numbers(table, r)) {
        const int32_t gap = r < 2 ? 0 : omission_from(table, r - 1, [n](int32_t m) { return m == n; });
        if (low <= gap && gap <= high) t.add(n);
    }
    end_walk(r);
    return t.total();
}

// The numbers as bits when they all lie in 0..63 and none repeats; 0 otherwise.
uint64_t distinct_number_bits(std::span<const int32_t> numbers) {
    uint64_t bits = 0;
    if (!number_bits(numbers, bits) || std::popcount(bits) != static_cast<int>(numbers.size())) return 0;
    return bits;
}

// Main numbers two draws share, each number of the earlier draw matched at most once. Draws
// without repeated numbers (now_bits not 0) share the numbers both bit sets hold.
int32_t shared_numbers(std::span<const int32_t> now, uint64_t now_bits, std::span<const int32_t> earlier) {
    if (now_bits != 0) {
        const uint64_t earlier_bits = distinct_number_bits(earlier);
        if (earlier_bits != 0) return std::popcount(now_bits & earlier_bits);
    }
    uint32_t used = 0;
    int32_t shared = 0;
    for (const int32_t n : now)
        for (std::size_t j = 0; j < earlier.size(); ++j)
            if ((used & (1u << j)) == 0 && earlier[j] == n) {
                used |= 1u << j;
                ++shared;
                break;
            }
    return shared;
}

// Of the k draws before the current one (fewer at the begin), those sharing at least m numbers.
int32_t tbtreenode_e_same::evaluate() const {
    const int32_t k = arg_value(0);
    const int32_t m = arg_value(1);
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    const std::span<const int32_t> now = held_main_numbers(table, r);
    const uint64_t now_bits = distinct_number_bits(now);
    int32_t count = 0;
    for (int64_t j = 1; j <= k && r - j >= 1; ++j)
        if (shared_numbers(now, now_bits, held_main_numbers(table, static_cast<int32_t>(r - j))) >= m) ++count;
    end_walk(r);
    return count;
}

// Current main numbers whose occurrences in the window of k draws ending at the current one lie in
// low..high, counted in a per-number table of 0..49.
[[gnu::noinline]] int32_t frequent_numbers(int32_t k, int32_t low, int32_t high) {
    constexpr int32_t numbers_held = 50;
    if (main_max >= numbers_held) throw range_error("号码超出范围");
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    const auto slot = [](int32_t n) {
        if (n < 0 || n >= numbers_held) throw range_error("号码超出范围");
        return static_cast<std::size_t>(n);
    };
    std::array<int32_t, numbers_held> occurrences{};
    for (int64_t row = r; row >= 1 && r - row < k; --row)
        for (const int32_t n : main_numbers(table, static_cast<int32_t>(row))) ++occurrences[slot(n)];
    int32_t count = 0;
    for (const int32_t n : main_numbers(table, r)) {
        const int32_t c = occurrences[slot(n)];
        if (low <= c && c <= high) ++count;
    }
    end_walk(r);
    return count;
}

int32_t tbtreenode_e_cs::evaluate() const {
    const int32_t k = arg_value(0);
    const int32_t low = arg_value(1);
    const int32_t high = arg_value(2);
    return frequent_numbers(k, low, high);
}

// Current main numbers found in one of the draws from+1 .. to+1 back. A first move that is
// clamped looks at nothing; the walk then ends at the first row.
int32_t tbtreenode_e_gqch::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t from = arg_value(1);
    const int32_t to = arg_value(2);
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    const std::span<const int32_t> now = held_main_numbers(table, r);
    const int64_t start = int64_t{r} - from - 1;
    const int64_t length = int64_t{to} - from + 1;
    std::array<bool, held_numbers> found{};
    if (r >= 1 && start >= 1 && start <= table.record_count()) {
        uint64_t seen = 0;  // numbers 0..63 of the draws looked at, while all lie there
        bool as_bits = true;
        for (int64_t row = start; row >= 1 && start - row < length; --row) {
            const std::span<const int32_t> earlier = main_numbers(table, static_cast<int32_t>(row));
            uint64_t bits = 0;
            if (as_bits && number_bits(earlier, bits)) {
                seen |= bits;
                continue;
            }
            as_bits = false;
            for (std::size_t i = 0; i < now.size(); ++i) found[i] = found[i] || contains(earlier, now[i]);
        }
        for (std::size_t i = 0; i < now.size(); ++i)
            found[i] = found[i] || (now[i] >= 0 && now[i] <= 63 && ((seen >> now[i]) & 1u) != 0);
    }
    tally t(mode);
    for (std::size_t i = 0; i < now.size(); ++i)
        if (found[i]) t.add(now[i]);
    end_walk(r);
    return t.total();
}

// The class of a number under kind 0..4: parity, prime, remainder of 3, small tail, tail third.
int32_t number_class(int32_t kind, int32_t n) {
    switch (kind) {
    case 0: return n % 2;
    case 1: return is_prime(n) ? 1 : 0;
    case 2: return n % 3;
    case 3: return n % 10 < 5 ? 1 : 0;
    default: {
        const int32_t tail = n % 10;
        return tail <= 2 ? 0 : (tail <= 6 ? 1 : 2);
    }
    }
}

// Positions where the current number and that of the draw k+1 back fall into one class.
int32_t tbtreenode_e_twyc::evaluate() const {
    const int32_t mode = arg_value(0);
    const int32_t kind = arg_value(1);
    const int32_t k = arg_value(2);
    const t_s_dm& table = active_work_set();
    const int32_t r = current_row();
    const std::span<const int32_t> now = held_main_numbers(table, r);
    const std::span<const int32_t> earlier = held_main_numbers(table, row_back(table, r, int64_t{k} + 1));
    // Both draws are kept as bytes.
    for (std::size_t i = 0; i < now.size(); ++i) {
        checked_byte(now[i]);
        checked_byte(earlier[i]);
    }
    tally t(mode);
    if (kind >= 0 && kind <= 4)
        for (std::size_t i = 0; i < now.size(); ++i)
            if (number_class(kind, now[i]) == number_class(kind, earlier[i])) t.add(now[i]);
    end_walk(r);
    return t.total();
}

// ---- formulas over earlier draws --------------------------------------------------------------

// The cold (0), warm (1) or hot (2) class of e's current value by how often e took it in the n
// draws before the current one. Values count in a table of 0..2000, so any value outside is a
// range error; comparing each with the current value needs no table.
int32_t tbtreenode_e_zblwr::evaluate() const {
    const int32_t value = checked_table_value(arg_value(0));
    const int32_t n = arg_value(1);
    const int32_t cold = arg_value(2);
    const int32_t hot = arg_value(3);
    int32_t k = 0;
    walk_back(walk_start::previous_draw, n, [&] {
        if (checked_table_value(arg_value(0)) == value) ++k;
        return true;
    });
    if (k <= cold) return 0;
    return k < hot ? 1 : 2;
}

// Of the last n draws, the current one included, those on which e has its current value. The
// arguments between e and n are not read.
int32_t tbtreenode_e_zbcs::evaluate() const {
    const int32_t value = arg_value(0);
    const int32_t n = arg_value(argc() - 1);
    if (n < 1) return 0;
    int32_t count = 1;
    walk_back(walk_start::previous_draw, n - 1, [&] {
        if (arg_value(0) == value) ++count;
        return true;
    });
    return count;
}

}  // namespace

void register_draw_filter_functions() {
    register_formula_function("e_fq", build_function_node<tbtreenode_e_fq>, 3);
    register_formula_function("e_selffq", build_function_node<tbtreenode_e_selffq>, 3);
    register_formula_function("e_hmzh", build_function_node<tbtreenode_e_hmzh>, 2);
    register_formula_function("e_whzh", build_function_node<tbtreenode_e_whzh>, 3);
    register_formula_function("e_zbfq", build_function_node<tbtreenode_e_zbfq>, 3);
    register_formula_function("e_zx2m", build_function_node<tbtreenode_e_zx2m>, 1);
    register_formula_function("e_zbfq_auto", build_function_node<tbtreenode_e_zbfq_auto>, 4);
    register_formula_function("e_zbfq_custom", build_function_node<tbtreenode_e_zbfq_custom>, 2);
    register_formula_function("e_ys", build_function_node<tbtreenode_e_ys>, 3);
    register_formula_function("e_cz", build_function_node<tbtreenode_e_cz>, 1);
    register_formula_function("e_hz", build_function_node<tbtreenode_e_hz>, 1);
    register_formula_function("e_xw_cz", build_function_node<tbtreenode_e_xw_cz>, 1);
    register_formula_function("e_xw_hz", build_function_node<tbtreenode_e_xw_hz>, 1);
    register_formula_function("e_ylz", build_function_node<tbtreenode_e_ylz>, 3);
    register_formula_function("e_same", build_function_node<tbtreenode_e_same>, 2);
    register_formula_function("e_cs", build_function_node<tbtreenode_e_cs>, 3);
    register_formula_function("e_zblwr", build_function_node<tbtreenode_e_zblwr>, 4);
    register_formula_function("e_zbcs", build_function_node<tbtreenode_e_zbcs>, 2);
    register_formula_function("e_gqch", build_function_node<tbtreenode_e_gqch>, 3);
    register_formula_function("e_twyc", build_function_node<tbtreenode_e_twyc>, 3);
}
