#include "store/indicators/indicators_omission.h"

#include <array>
#include <climits>
#include <utility>

#include "store/indicators/amplitude_omission.h"
#include "store/indicators/cold_hot.h"
#include "store/indicators/occurrence_index.h"
#include "store/indicators/omission_cache.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

constexpr int max_copied_numbers = 7;
constexpr int lwr_counter_count = 50;  // numbers 0..49

bool has_current_row(const t_s_dm& t) { return t.rec_no() >= 1 && t.rec_no() <= t.record_count(); }

// Field numbers first..last must exist in a row.
void check_fields(int first, int last) {
    if (first < 0 || last >= tdm_field_count) throw range_error("字段序号超出范围");
}

int main_count() {
    const int k = work_main_count < 0 ? 0 : work_main_count;
    check_fields(1, k);
    return k;
}

const int32_t* current_fields(const t_s_dm& t) { return t.row(t.rec_no()).fields.data(); }

// Tail digit of a number as an index of ten presence flags or counters.
int tail_index(int32_t n) {
    const int32_t d = n % 10;
    if (d < 0) throw range_error("尾数超出范围");
    return d;
}

bool holds_value(const int32_t* f, int from, int to, int32_t value) {
    for (int i = from; i <= to; ++i)
        if (f[i] == value) return true;
    return false;
}

bool holds_tail(const int32_t* f, int from, int to, int32_t tail) {
    for (int i = from; i <= to; ++i)
        if (f[i] % 10 == tail) return true;
    return false;
}

// Counts the draws walked back (prior) from the current one until the first whose fields from..to
// satisfy the test; reaching the beginning gives the number of all earlier draws. The caller
// restores the cursor.
template <typename Match>
int32_t walk_back(t_s_dm& t, Match match) {
    int32_t passed = 0;
    t.prior();
    while (!t.bof()) {
        if (match(current_fields(t))) break;
        ++passed;
        t.prior();
    }
    return passed;
}

int32_t value_omission(t_s_dm& t, int32_t value, int from, int to) {
    return walk_back(t, [&](const int32_t* f) { return holds_value(f, from, to, value); });
}

// The omission of the value at the current row over the domain: looked up when this thread has an
// index of the table, else walked back (cursor put back on the row either way).
template <typename Walk>
int32_t domain_omission(t_s_dm& t, omission_domain domain, int32_t value, Walk walk) {
    omission_lookup cached(t, domain);
    if (cached.ready()) {
        t.set_rec_no(t.rec_no());  // the flags a walk leaves after putting the row back
        return cached.omission(value);
    }
    row_restore back(t);
    const int32_t passed = walk();
    cached.walked(passed + 1);
    return passed;
}

int32_t main_yl_toall(int n) {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    if (!has_current_row(t)) return 0;
    const int32_t value = t.field(n);
    return domain_omission(t, omission_domain::main_numbers, value, [&] { return value_omission(t, value, 1, k); });
}

int32_t main_wsyl_toall(int n) {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    if (!has_current_row(t)) return 0;
    const int32_t tail = t.field(n) % 10;
    return domain_omission(t, omission_domain::main_tails, tail,
                           [&] { return walk_back(t, [&](const int32_t* f) { return holds_tail(f, 1, k, tail); }); });
}

int32_t extra_yl_toall(int n) {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    const int e = work_extra_count < 0 ? 0 : work_extra_count;
    check_fields(k + 1, k + e);
    if (!has_current_row(t)) return 0;
    const int32_t value = t.get_field(k + n);
    return domain_omission(t, omission_domain::extra_numbers, value,
                           [&] { return value_omission(t, value, k + 1, k + e); });
}

// The main numbers of the current draw and of the one before it (the current one on the first
// draw), read in place: n[1] .. n[k]. `moved` tells whether a previous draw existed. Reading moves
// back one row and returns by the distance actually moved, so on the first draw the table keeps
// the bof flag it set.
struct draw_pair {
    const int32_t* current = nullptr;
    const int32_t* previous = nullptr;
    int k = 0;
    bool moved = false;
};

// z_cmgs, z_nmzs and z_twycgs compare at most seven numbers; they refuse more before moving.
void read_pair(draw_pair& p, bool seven_at_most) {
    t_s_dm& t = active_work_set();
    p.k = main_count();
    if (seven_at_most && p.k > max_copied_numbers) throw range_error("号码个数超出范围");
    const auto fields = [&t] { return has_current_row(t) ? current_fields(t) : std::as_const(t).row(0).fields.data(); };
    p.current = fields();
    p.moved = false;
    if (has_current_row(t) && t.move_by(-1) == -1) {
        p.previous = fields();
        p.moved = true;
        t.move_by(1);
    } else {
        p.previous = p.current;
    }
}

// Presence of the tails of the main numbers 1..k, bit d for tail d.
uint32_t tail_bits(const int32_t* f, int k) {
    uint32_t bits = 0;
    for (int i = 1; i <= k; ++i) bits |= 1u << tail_index(f[i]);
    return bits;
}

int32_t bit_count(uint32_t bits) {
    int32_t n = 0;
    for (; bits != 0; bits &= bits - 1) ++n;
    return n;
}

constexpr uint32_t all_tails = (1u << 10) - 1;

// Tails d of the current draw with d + 1 (or d - 1) a tail of the previous draw.
uint32_t tails_below(uint32_t now, uint32_t before) { return now & (before >> 1); }
uint32_t tails_above(uint32_t now, uint32_t before) { return now & (before << 1) & all_tails; }

int32_t diagonal_count(int step) {
    draw_pair p;
    read_pair(p, false);
    const uint32_t now = tail_bits(p.current, p.k);
    const uint32_t before = tail_bits(p.previous, p.k);
    return bit_count(step > 0 ? tails_below(now, before) : tails_above(now, before));
}

// Bit n for every main number n of the draw; false when one lies outside 0..63.
bool number_bits(const int32_t* f, int k, uint64_t& bits) {
    bits = 0;
    for (int i = 1; i <= k; ++i) {
        if (f[i] < 0 || f[i] > 63) return false;
        bits |= uint64_t{1} << f[i];
    }
    return true;
}

bool in_class(int32_t c, const tlwr_rule& rule, lwr_class which) {
    switch (which) {
    case lwr_class::cold: return c <= rule.cold_limit;
    case lwr_class::warm: return c > rule.cold_limit && c < rule.hot_limit;
    case lwr_class::hot: return c >= rule.hot_limit;
    }
    return false;
}

int number_counter(int32_t n) {
    if (n < 0 || n >= lwr_counter_count) throw range_error("号码超出冷温热统计范围");
    return n;
}

// Walks the window of draws before the current one (never the current draw itself), calling
// add(fields) for each, then puts the cursor back.
template <typename Add>
void walk_window(t_s_dm& t, int32_t window, Add add) {
    if (!has_current_row(t)) return;
    row_restore back(t);
    t.prior();
    for (int32_t i = 0; i < window && !t.bof(); ++i) {
        add(current_fields(t));
        t.prior();
    }
}

int32_t main_lwr_count(lwr_class which) {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    if (main_max >= lwr_counter_count || main_min < 0) throw range_error("号码范围超出冷温热统计范围");
    const tlwr_rule rule = lwr_main_set;
    std::array<int32_t, lwr_counter_count> counters{};
    walk_window(t, rule.window, [&](const int32_t* f) {
        for (int i = 1; i <= k; ++i) {
            int32_t& c = counters[static_cast<std::size_t>(number_counter(f[i]))];
            c = checked_add(c, 1);
        }
    });
    const int32_t* f = has_current_row(t) ? current_fields(t) : std::as_const(t).row(0).fields.data();
    int32_t result = 0;
    for (int i = 1; i <= k; ++i)
        if (in_class(counters[static_cast<std::size_t>(number_counter(f[i]))], rule, which)) ++result;
    return result;
}

int32_t tail_lwr_count(lwr_class which, bool every_number) {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    const tlwr_rule rule = lwr_tail_set;
    std::array<int32_t, 10> counters{};
    walk_window(t, rule.window, [&](const int32_t* f) {
        std::array<bool, 10> seen{};
        for (int i = 1; i <= k; ++i) {
            const auto d = static_cast<std::size_t>(tail_index(f[i]));
            if (!every_number && seen[d]) continue;
            seen[d] = true;
            counters[d] = checked_add(counters[d], 1);
        }
    });
    const int32_t* f = has_current_row(t) ? current_fields(t) : std::as_const(t).row(0).fields.data();
    int32_t result = 0;
    for (int i = 1; i <= k; ++i)
        if (in_class(counters[static_cast<std::size_t>(tail_index(f[i]))], rule, which)) ++result;
    return result;
}

}  // namespace

int32_t zb_z_num1yl_toall() { return main_yl_toall(1); }
int32_t zb_z_num2yl_toall() { return main_yl_toall(2); }
int32_t zb_z_num3yl_toall() { return main_yl_toall(3); }
int32_t zb_z_num4yl_toall() { return main_yl_toall(4); }
int32_t zb_z_num5yl_toall() { return main_yl_toall(5); }
int32_t zb_z_num6yl_toall() { return main_yl_toall(6); }
int32_t zb_z_num7yl_toall() { return main_yl_toall(7); }

int32_t zb_z_num1wsyl_toall() { return main_wsyl_toall(1); }
int32_t zb_z_num2wsyl_toall() { return main_wsyl_toall(2); }
int32_t zb_z_num3wsyl_toall() { return main_wsyl_toall(3); }
int32_t zb_z_num4wsyl_toall() { return main_wsyl_toall(4); }
int32_t zb_z_num5wsyl_toall() { return main_wsyl_toall(5); }
int32_t zb_z_num6wsyl_toall() { return main_wsyl_toall(6); }
int32_t zb_z_num7wsyl_toall() { return main_wsyl_toall(7); }

int32_t zb_f_num1yl_toall() { return extra_yl_toall(1); }
int32_t zb_f_num2yl_toall() { return extra_yl_toall(2); }

// Returns to the starting row before each number and at the end. The row number, not a key search
// on the issue: a key search would leave the table in the set-key state (a caller's later field
// writes would change the search key) and can land on another row of the same issue.
int32_t zb_z_ylhz() {
    t_s_dm& t = active_work_set();
    const int k = main_count();
    if (!has_current_row(t)) return 0;
    const int32_t start = t.rec_no();
    int32_t sum = 0;
    for (int i = 1; i <= k; ++i) {
        t.set_rec_no(start);
        const int32_t value = t.field(i);
        sum = checked_add(sum, domain_omission(t, omission_domain::main_numbers, value,
                                               [&] { return value_omission(t, value, 1, k); }));
    }
    t.set_rec_no(start);
    return sum;
}

int32_t zb_z_ylhzzf() { return zb_amplitude(zb_z_ylhz); }

int32_t zb_z_cmgs() {
    draw_pair p;
    read_pair(p, true);
    if (!p.moved) return 0;
    uint64_t before = 0;
    const bool small = number_bits(p.previous, p.k, before);
    int32_t count = 0;
    for (int i = 1; i <= p.k; ++i) {
        const int32_t n = p.current[i];
        if (small ? n >= 0 && n <= 63 && ((before >> n) & 1u) != 0 : holds_value(p.previous, 1, p.k, n)) ++count;
    }
    return count;
}

int32_t zb_z_nmzs() {
    draw_pair p;
    read_pair(p, true);
    uint64_t before = 0;
    uint64_t now = 0;
    if (number_bits(p.previous, p.k, before) && number_bits(p.current, p.k, now)) {
        const uint64_t neighbours = (before << 1) | (before >> 1);
        int32_t count = 0;
        for (int i = 1; i <= p.k; ++i)
            if (((neighbours >> p.current[i]) & 1u) != 0) ++count;
        return count;
    }
    int32_t count = 0;
    for (int i = 1; i <= p.k; ++i) {
        const int64_t n = p.current[i];
        for (int j = 1; j <= p.k; ++j) {
            const int64_t d = n - p.previous[j];
            if (d == 1 || d == -1) {
                ++count;
                break;
            }
        }
    }
    return count;
}

int32_t zb_z_twycgs() {
    draw_pair p;
    read_pair(p, true);
    int32_t count = 0;
    for (int i = 1; i <= p.k; ++i)
        if (p.current[i] == p.previous[i]) ++count;
    return count;
}

int32_t zb_z_szycgs() {
    draw_pair p;
    read_pair(p, false);
    const uint32_t before = tail_bits(p.previous, p.k);
    int32_t count = 0;
    for (int i = 1; i <= p.k; ++i)
        if (((before >> tail_index(p.current[i])) & 1u) != 0) ++count;
    return count;
}

int32_t zb_z_zxlgs() { return diagonal_count(1); }
int32_t zb_z_yxlgs() { return diagonal_count(-1); }

int32_t zb_z_xlgs() {
    draw_pair p;
    read_pair(p, false);
    const uint32_t now = tail_bits(p.current, p.k);
    const uint32_t before = tail_bits(p.previous, p.k);
    return bit_count(tails_below(now, before)) + bit_count(tails_above(now, before));
}

int32_t zb_z_lwr_lmgs() { return main_lwr_count(lwr_class::cold); }
int32_t zb_z_lwr_wmgs() { return main_lwr_count(lwr_class::warm); }
int32_t zb_z_lwr_rmgs() { return main_lwr_count(lwr_class::hot); }

int32_t zb_z_whlwr_lmgs_0() { return tail_lwr_count(lwr_class::cold, false); }
int32_t zb_z_whlwr_wmgs_0() { return tail_lwr_count(lwr_class::warm, false); }
int32_t zb_z_whlwr_rmgs_0() { return tail_lwr_count(lwr_class::hot, false); }
int32_t zb_z_whlwr_lmgs_1() { return tail_lwr_count(lwr_class::cold, true); }
int32_t zb_z_whlwr_wmgs_1() { return tail_lwr_count(lwr_class::warm, true); }
int32_t zb_z_whlwr_rmgs_1() { return tail_lwr_count(lwr_class::hot, true); }

namespace {

// The working main count as the passes use it; false where every draw raises in the door.
bool pass_main_count(int& k) {
    if (work_main_count >= tdm_field_count) return false;
    k = work_main_count < 0 ? 0 : work_main_count;
    return true;
}

}  // namespace

bool main_toall_series(int n, t_s_dm& table, series_fill& out) {
    int k = 0;
    if (!pass_main_count(k)) return false;
    occurrence_index index;
    index_domain(index, table, omission_domain::main_numbers);
    for (int32_t r = 1; r <= out.rows(); ++r)
        out.set(r, omission_since(
                       index.latest_before(std::as_const(table).row(r).fields[static_cast<std::size_t>(n)], r), r));
    return true;
}

bool ylhz_series(t_s_dm& table, series_fill& out) {
    int k = 0;
    if (!pass_main_count(k)) return false;
    occurrence_index index;
    index_domain(index, table, omission_domain::main_numbers);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        const int32_t* f = std::as_const(table).row(r).fields.data();
        int64_t sum = 0;
        for (int i = 1; i <= k; ++i) sum += omission_since(index.latest_before(f[i], r), r);
        if (sum > INT32_MAX) {
            out.leave_to_door(r);  // the door's running sum overflows
        } else {
            out.set(r, static_cast<int32_t>(sum));
        }
    }
    return true;
}

bool ylhzzf_series(t_s_dm& table, series_fill& out) {
    series_fill sums(out.rows());
    if (!ylhz_series(table, sums)) return false;
    fill_amplitude(sums, out);
    return true;
}

bool main_lwr_series(lwr_class which, t_s_dm& table, series_fill& out) {
    int k = 0;
    if (!pass_main_count(k) || main_max >= lwr_counter_count || main_min < 0) return false;
    if (!main_numbers_within(table, k, 0, lwr_counter_count - 1)) return false;
    const tlwr_rule rule = lwr_main_set;
    const auto add = [k](std::array<int32_t, lwr_counter_count>& c, const int32_t* f, int32_t step) {
        for (int i = 1; i <= k; ++i) c[static_cast<std::size_t>(f[i])] += step;
    };
    sliding_window<std::array<int32_t, lwr_counter_count>, decltype(add)> window(table, rule.window, add);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        window.before(r);
        const int32_t* f = std::as_const(table).row(r).fields.data();
        int32_t result = 0;
        for (int i = 1; i <= k; ++i)
            if (in_class(window.counters[static_cast<std::size_t>(f[i])], rule, which)) ++result;
        out.set(r, result);
    }
    return true;
}

bool tail_lwr_series(lwr_class which, bool every_number, t_s_dm& table, series_fill& out) {
    int k = 0;
    if (!pass_main_count(k)) return false;
    if (!main_numbers_within(table, k, 0, INT32_MAX)) return false;  // a negative tail raises
    const tlwr_rule rule = lwr_tail_set;
    const auto add = [k, every_number](std::array<int32_t, 10>& c, const int32_t* f, int32_t step) {
        std::array<bool, 10> seen{};
        for (int i = 1; i <= k; ++i) {
            const auto d = static_cast<std::size_t>(f[i] % 10);
            if (!every_number && seen[d]) continue;
            seen[d] = true;
            c[d] += step;
        }
    };
    sliding_window<std::array<int32_t, 10>, decltype(add)> window(table, rule.window, add);
    for (int32_t r = 1; r <= out.rows(); ++r) {
        window.before(r);
        const int32_t* f = std::as_const(table).row(r).fields.data();
        int32_t result = 0;
        for (int i = 1; i <= k; ++i)
            if (in_class(window.counters[static_cast<std::size_t>(f[i] % 10)], rule, which)) ++result;
        out.set(r, result);
    }
    return true;
}
