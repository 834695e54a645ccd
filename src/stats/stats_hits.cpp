/*
 * Answers hit questions about the active working set by stepping its cursor backwards. The
 * exported functions come in pairs that differ only in the hit test they build, formula_hit or
 * field_hit, and each pair shares one template. Four templates pass a visitor to hit_walk, which
 * does the stepping, the stop and the cursor's return; last_hit_rows walks by itself, once per
 * value. A hit test reads whatever record the cursor is on, so nothing else may move it during a
 * walk.
 */
#include "stats/stats_hits.h"

#include <algorithm>

#include "store/draw_tables.h"
#include "formula/tbtreenode.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Lower than a counted gap can be, so the first gap closed replaces it.
constexpr int32_t no_gap = -999999999;

// Hit test of the current draw by formulas: the first formula that gives v decides.
class formula_hit {
public:
    formula_hit(formula_span formulas, int32_t k) : formulas_(formulas), k_(k) {
        // Checked once here so that operator() can index freely. A k of 0 or less passes and gives
        // a test that never hits.
        if (k_ > 0 && static_cast<std::size_t>(k_) > formulas_.size()) throw range_error("公式序号超出范围");
    }
    bool operator()(int32_t v) const {
        // Formulas after the first match are not evaluated on that draw, so an error in them does
        // not surface there.
        for (int32_t j = 0; j < k_; ++j)
            if (evaluate_cell(formulas_[static_cast<std::size_t>(j)]) == v) return true;
        return false;
    }

private:
    formula_span formulas_;
    int32_t k_;
};

// Hit test of the current draw by one field clamped into low..high.
class field_hit {
public:
    field_hit(int f, int32_t low, int32_t high) : f_(f), low_(low), high_(high) {}
    bool operator()(int32_t v) const {
        // With low 0 and high 9, a field of 12 counts as 9 and hits v = 9.
        int32_t x = active_work_set().get_field(f_);
        if (x < low_) x = low_;
        if (x > high_) x = high_;
        return x == v;
    }

private:
    int f_;
    int32_t low_;
    int32_t high_;
};

// Tests the current draw and walks back until the stop record or record 1 has been tested, or
// until visit(hit) answers false. The cursor is put back by row number.
template <class Hit, class Visit>
void hit_walk(int32_t v, const Hit& hit, int32_t s, Visit visit) {
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    // With the cursor on no record, visit is never called and the caller's start values become its
    // result.
    if (row < 1 || row > t.record_count()) return;
    for (;;) {
        if (!visit(hit(v))) break;
        // Compared after the visit, so the stop record itself is counted. An s above the starting
        // row is never met, and the walk then runs down to record 1.
        if (t.rec_no() == s) break;
        t.prior();
        if (t.bof()) break;
    }
    t.set_rec_no(row);
}

template <class Hit>
int32_t count_hits(int32_t v, const Hit& hit, int32_t s) {
    int32_t hits = 0;
    hit_walk(v, hit, s, [&](bool h) {
        if (h) ++hits;
        return true;
    });
    return hits;
}

template <class Hit>
int32_t current_omission(int32_t v, const Hit& hit, int32_t s) {
    int32_t misses = 0;
    hit_walk(v, hit, s, [&](bool h) {
        // Answering false ends the walk at the first hit; without a hit, misses is the number of
        // draws walked.
        if (h) return false;
        ++misses;
        return true;
    });
    return misses;
}

template <class Hit>
int32_t longest_hit_run(int32_t v, const Hit& hit, int32_t s) {
    int32_t longest = 1;
    int32_t run = 0;
    hit_walk(v, hit, s, [&](bool h) {
        // A miss resets the run: hit, hit, miss, hit gives 1, 2, 0, 1 and a longest run of 2.
        run = h ? run + 1 : 0;
        longest = std::max(longest, run);
        return true;
    });
    return longest;
}

template <class Hit>
void omission_stats(int32_t v, const Hit& hit, int32_t s, int32_t& max_gap, int32_t& average_gap) {
    int32_t largest = no_gap;
    int32_t gap = 0;
    int32_t later_gaps = 0;  // every gap after the first
    int32_t hits = 0;
    bool walked = false;
    // Runs before hits is raised, so the gap ahead of the newest hit enters largest but not the
    // sum for the average.
    const auto close_gap = [&] {
        largest = std::max(largest, gap);
        if (hits > 0) later_gaps = checked_add(later_gaps, gap);
    };
    hit_walk(v, hit, s, [&](bool h) {
        walked = true;
        if (h) {
            close_gap();
            ++hits;
            gap = 0;
        } else {
            ++gap;
        }
        return true;
    });
    // The misses after the last hit have no hit to close them, so they are closed here. Miss, hit,
    // miss, miss, hit, miss gives gaps 1, 2 and 1: max_gap is 2 and average_gap is (2 + 1) / 2 =
    // 1.
    if (walked) close_gap();
    max_gap = largest;
    average_gap = hits > 0 ? later_gaps / hits : 0;
}

template <class Hit>
void last_hit_rows(std::span<int32_t> rows, int32_t start, const Hit& hit, int32_t low_value, int32_t high_value) {
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    const int32_t count = t.record_count();
    // An empty value range skips the check, because no element of rows is touched then.
    if (low_value <= high_value && (low_value < 0 || static_cast<std::size_t>(high_value) >= rows.size()))
        throw range_error("取值超出范围");
    for (int32_t x = low_value; x <= high_value; ++x) {
        int32_t& found = rows[static_cast<std::size_t>(x)];
        // Handled before the clamp below, whose upper bound must not be less than 1.
        if (count == 0) {
            found = 0;
            continue;
        }
        // Each value starts again from the same record, so the cost grows with the number of
        // values times the draws walked.
        t.set_rec_no(std::clamp(start, 1, count));
        for (;;) {
            if (hit(x)) break;
            t.prior();
            if (t.bof()) break;
        }
        // A walk without a hit ends on record 1, so the result alone cannot tell that from a real
        // hit on record 1.
        found = t.rec_no();
    }
    t.set_rec_no(row);
}

}  // namespace

int32_t count_hits_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s) {
    // The test is built first, so a k beyond the span raises before the cursor moves.
    return count_hits(v, formula_hit(formulas, k), s);
}

int32_t count_hits_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high) {
    return count_hits(v, field_hit(f, low, high), s);
}

int32_t current_omission_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s) {
    return current_omission(v, formula_hit(formulas, k), s);
}

int32_t current_omission_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high) {
    return current_omission(v, field_hit(f, low, high), s);
}

int32_t longest_hit_run_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s) {
    return longest_hit_run(v, formula_hit(formulas, k), s);
}

int32_t longest_hit_run_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high) {
    return longest_hit_run(v, field_hit(f, low, high), s);
}

void omission_stats_by_formula(int32_t v, formula_span formulas, int32_t k, int32_t s, int32_t& max_gap,
                               int32_t& average_gap) {
    omission_stats(v, formula_hit(formulas, k), s, max_gap, average_gap);
}

void omission_stats_by_field(int32_t v, int f, int32_t s, int32_t low, int32_t high, int32_t& max_gap,
                             int32_t& average_gap) {
    omission_stats(v, field_hit(f, low, high), s, max_gap, average_gap);
}

void last_hit_rows_by_formula(std::span<int32_t> rows, int32_t start, formula_span formulas, int32_t k,
                              int32_t low_value, int32_t high_value) {
    last_hit_rows(rows, start, formula_hit(formulas, k), low_value, high_value);
}

void last_hit_rows_by_field(std::span<int32_t> rows, int32_t start, int f, int32_t low_value, int32_t high_value) {
    // The value bounds are also the clamp: with 0..9, a field of 12 is recorded under rows[9].
    last_hit_rows(rows, start, field_hit(f, low_value, high_value), low_value, high_value);
}
