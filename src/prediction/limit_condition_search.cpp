/*
 * Searches the value series of indicator formulas for classes the next value is expected to avoid,
 * and checks the resulting hits against later draws. Each input line goes through
 * parse_indicator_line, series_of, class_of and excluded_classes, and hits_of turns the classes
 * left over into a list of values. search_limit_conditions runs this for many indicators in
 * parallel, and verify_limit_search repeats it for a window ending at each past row. Formulas are
 * evaluated at the cursor of active_work_set(), so the row must be set before each evaluation.
 */
#include "prediction/limit_condition_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <set>

#include "formula/attribute_rules.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "stats/stats_formula_text.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/indicator_sets.h"
#include "store/indicators/indicators_sums.h"
#include "store/issue_row.h"

namespace {

// Both ends of 0..2000 are accepted; a single 2001 makes the whole series unusable.
constexpr int32_t limit_highest_value = 2000;
constexpr int32_t first_classed_value = 2;  // every class has its p and p2 from here on
// How many preceding values the cold, warm or hot class of a tail looks back on.
constexpr int32_t cold_hot_window = 10;
// Multiplied by the number of classes in the domain: with 3 classes, the last class must have
// occurred 9 times before.
constexpr int32_t inheritance_cases_per_class = 3;

std::string trim_blanks(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// C++ keeps the sign of the dividend, so -1 % 3 is -1 and is lifted to 2 here. A divisor of 0 or
// less returns v unchanged and avoids a division by zero.
int32_t positive_mod(int32_t v, int32_t n) { return n <= 0 ? v : ((v % n) + n) % n; }

// The class of s[k] := v under the feature, seen after s[0..k-1] (k >= 2).
int32_t class_of(limit_feature f, int32_t divisor, const std::vector<int32_t>& s, std::size_t k, int32_t v) {
    // Only the values before k are read from s; the value at k comes in as v. That lets hits_of
    // ask for the class of a value not drawn yet.
    const int32_t p = s[k - 1];
    const int32_t p2 = s[k - 2];
    const int32_t t = positive_mod(v, 10);
    switch (f) {
    case limit_feature::itself: return v;
    // A repeat of p counts as not rising here; rise_flat_fall gives it a class of its own.
    case limit_feature::rise: return v > p ? 0 : 1;
    case limit_feature::odd_even: return positive_mod(v, 2);
    case limit_feature::prime: return class_prime(v);
    case limit_feature::tail_prime: return class_prime(t);
    case limit_feature::tail_big: return t >= 5 ? 0 : 1;
    case limit_feature::tail_size: return t <= 2 ? 0 : (t <= 6 ? 1 : 2);
    case limit_feature::road: return positive_mod(v, 3);
    case limit_feature::mod4: return positive_mod(v, 4);
    case limit_feature::mod5: return positive_mod(v, 5);
    case limit_feature::mod6: return positive_mod(v, 6);
    case limit_feature::mod_n: return positive_mod(v, divisor);
    case limit_feature::tail_yin_yang: return class_yin_yang(t);
    // Counts the same tail among the ten values before k, fewer near the start: none gives 0, one
    // or two give 1, more give 2. For k = 15 these are s[5] to s[14].
    case limit_feature::tail_cold_hot: {
        int32_t seen = 0;
        const std::size_t from = k > static_cast<std::size_t>(cold_hot_window) ? k - cold_hot_window : 0;
        for (std::size_t i = from; i < k; ++i)
            if (positive_mod(s[i], 10) == t) ++seen;
        return seen == 0 ? 0 : (seen <= 2 ? 1 : 2);
    }
    // After 7, a 7 gives 0, a 6 or 8 gives 1 and the rest 2.
    case limit_feature::neighbour: return v == p ? 0 : (std::abs(v - p) == 1 ? 1 : 2);
    // p is tested first, so a value equal to both predecessors counts as a repeat.
    case limit_feature::repeat_skip: return v == p ? 0 : (v == p2 ? 1 : 2);
    case limit_feature::rise_flat_fall: return v > p ? 0 : (v == p ? 1 : 2);
    }
    return 0;
}

// The values of the formula on rows from..to of the current table, or nothing when it does not
// compile, fails on a row or leaves 0..2000.
std::optional<std::vector<int32_t>> series_of(const std::string& formula, int32_t from, int32_t to) {
    // The cursor is not put back afterwards; a caller that needs its row must set it again.
    t_s_dm& t = active_work_set();
    t.set_rec_no(from);
    try {
        const tnode_cell tree = formula_compiler.compile(formula);
        if (tree.is_nil()) return std::nullopt;
        std::vector<int32_t> s;
        s.reserve(static_cast<std::size_t>(to - from + 1));
        for (int32_t r = from; r <= to; ++r) {
            t.set_rec_no(r);
            const int32_t v = evaluate_cell(tree);
            if (v < 0 || v > limit_highest_value) return std::nullopt;
            s.push_back(v);
        }
        return s;
    } catch (const state_error&) {
        // A state_error goes on to the caller, while the other errors caught below only make this
        // formula unusable.
        throw;
    } catch (const orvanta_error&) {
        return std::nullopt;
    }
}

// The default is an empty range, so a loop from low to high runs no step.
struct limit_domain {
    int32_t low = 0, high = -1;
};

// One failing or out-of-range row in the table leaves no domain, even when the searched rows are
// fine.
std::optional<limit_domain> whole_table_domain(const std::string& formula) {
    const std::optional<std::vector<int32_t>> all = series_of(formula, 1, active_work_set().record_count());
    if (!all || all->empty()) return std::nullopt;
    const auto [lo, hi] = std::minmax_element(all->begin(), all->end());
    return limit_domain{*lo, *hi};
}

// The classes excluded by the theories for the feature series g (g[i] the class of s[i + 2]);
// the names of the theories that excluded something go to `why`.
std::set<int32_t> excluded_classes(const std::vector<int32_t>& g, const std::set<int32_t>& domain_classes,
                                   const limit_search_params& p, std::string& why) {
    std::set<int32_t> out;
    // g must hold at least one class; hits_of sees to that by asking for three values or more.
    const int32_t c = g.back();
    if (p.sequence) {
        // Length of the run of c that ends the series.
        std::size_t run = 0;
        while (run < g.size() && g[g.size() - 1 - run] == c) ++run;
        // Longest earlier run of c, counted only up to where the final run begins. For 1,0,0,1,0,0
        // the final run is 2 and the longest before is 2.
        std::size_t longest_before = 0, current = 0;
        for (std::size_t i = 0; i + run < g.size(); ++i) {
            current = g[i] == c ? current + 1 : 0;
            longest_before = std::max(longest_before, current);
        }
        const auto length = static_cast<int32_t>(run);
        // A tie with the longest earlier run is enough: the run is then expected to break, so its
        // own class is excluded.
        if (length >= p.sequence_from && length <= p.sequence_to && run >= longest_before) {
            out.insert(c);
            why += "序列";
        }
    }
    if (p.inheritance) {
        std::set<int32_t> followers;
        std::size_t cases = 0;
        // The last element is left out, since nothing follows it yet.
        for (std::size_t i = 0; i + 1 < g.size(); ++i)
            if (g[i] == c) {
                followers.insert(g[i + 1]);
                ++cases;
            }
        // With too few cases a missing follower says little, so the rule stays silent. Two classes
        // need 6 cases.
        if (cases >= inheritance_cases_per_class * domain_classes.size()) {
            bool any = false;
            // Only classes that some candidate can take are tested, so an excluded class here
            // removes at least one value.
            for (const int32_t k : domain_classes)
                if (!followers.count(k)) {
                    out.insert(k);
                    any = true;
                }
            if (any) why += "遗传极限";
        }
    }
    return out;
}

// The hits of one indicator, in the order of the feature boxes.
std::vector<tselfzbnode> hits_of(const limit_indicator& in, const limit_search_params& p) {
    std::vector<tselfzbnode> hits;
    const std::optional<std::vector<int32_t>> series = series_of(in.formula, p.from_row, p.to_row);
    // The first two values only serve as predecessors, so it takes three to get one class.
    if (!series || series->size() < 3) return hits;
    std::vector<int32_t> s = *series;
    limit_domain domain;
    // The candidates span the lowest to highest value, either of the searched rows alone or of the
    // whole table.
    if (p.history_extremes) {
        const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        domain = {*lo, *hi};
    } else {
        const std::optional<limit_domain> whole = whole_table_domain(in.formula);
        if (!whole) return hits;
        domain = *whole;
    }
    // Position of the value to come, one past the known series.
    const std::size_t next = s.size();
    for (int f = 0; f < limit_feature_count; ++f) {
        if (!p.features[static_cast<std::size_t>(f)]) continue;
        const auto feature = static_cast<limit_feature>(f);
        if (feature == limit_feature::mod_n && p.divisor <= 0) continue;
        std::vector<int32_t> g;
        for (std::size_t k = first_classed_value; k < s.size(); ++k)
            g.push_back(class_of(feature, p.divisor, s, k, s[k]));
        // The class each candidate value would have as the next value.
        std::vector<int32_t> candidate_class;
        std::set<int32_t> domain_classes;
        // A slot for the candidate, so that s has the shape class_of sees for a known value.
        s.push_back(0);
        for (int32_t v = domain.low; v <= domain.high; ++v) {
            s.back() = v;
            candidate_class.push_back(class_of(feature, p.divisor, s, next, v));
            domain_classes.insert(candidate_class.back());
        }
        // The slot must go before the next feature, whose loop over s would otherwise class the
        // last candidate as a real value.
        s.pop_back();
        std::string why;
        const std::set<int32_t> excluded = excluded_classes(g, domain_classes, p, why);
        if (excluded.empty()) continue;
        tselfzbnode hit;
        for (int32_t v = domain.low; v <= domain.high; ++v)
            if (!excluded.count(candidate_class[static_cast<std::size_t>(v - domain.low)])) hit.values.push_back(v);
        // A hit must narrow the domain: all values excluded or none excluded says nothing usable.
        // In the domain 0..9, excluding the even class leaves 1,3,5,7,9. The sequence rule can
        // exclude a class no candidate has, which leaves every value and ends here.
        if (hit.values.empty() || hit.value_count() == domain.high - domain.low + 1) continue;
        hit.caption = in.caption + "[" + limit_feature_name(feature, p.divisor) + "]" + why;
        hit.formula = in.formula;
        hits.push_back(std::move(hit));
    }
    return hits;
}

}  // namespace

std::string limit_feature_name(limit_feature f, int32_t divisor) {
    static const std::array<const char*, limit_feature_count> names{
        "指标本身", "升降",    "奇偶", "质合",     "尾的质合",   "尾的大小", "尾的大中小", "012路", "除4余数",
        "除5余数",  "除6余数", "",     "尾的阴阳", "尾的冷温热", "邻孤传",   "复隔中",     "升平降"};
    // The divisor belongs in this name, so its slot in the table above stays empty.
    if (f == limit_feature::mod_n) return "除" + std::to_string(divisor) + "余数";
    return names[static_cast<std::size_t>(f)];
}

// The first run of four blanks divides the line and the rest is the formula; single blanks inside
// a caption do not split it. Without such a run the whole line is both caption and formula.
limit_indicator parse_indicator_line(const std::string& line) {
    const std::size_t gap = line.find("    ");
    if (gap == std::string::npos) {
        const std::string whole = trim_blanks(line);
        return {whole, whole};
    }
    return {trim_blanks(line.substr(0, gap)), trim_blanks(line.substr(gap + 4))};
}

// Blank lines go, but the kept ones are passed on untrimmed.
std::vector<std::string> non_empty_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (!trim_blanks(l).empty()) out.push_back(l);
    return out;
}

limit_search_outcome search_limit_conditions(const history_snapshot& history, const std::vector<std::string>& lines,
                                             const limit_search_params& p, int threads, job_control* control) {
    limit_search_outcome out;
    std::vector<limit_indicator> inputs;
    for (const std::string& l : non_empty_lines(lines)) inputs.push_back(parse_indicator_line(l));
    const t_s_dm source = history.table();
    limit_search_params range = p;
    // Works on a copy of the parameters with the rows cut to those the table has.
    range.from_row = std::max<int32_t>(1, p.from_row);
    range.to_row = std::min(p.to_row, source.record_count());
    if (inputs.empty() || range.to_row - range.from_row + 1 < 3) return out;
    if (control) control->set_total(static_cast<int64_t>(inputs.size()));
    // One slot per indicator: the ranges write to different elements, and the hits keep the order
    // of the input whichever range ends first.
    std::vector<std::vector<tselfzbnode>> per_indicator(inputs.size());
    // The work ignores the table passed to it and goes through active_work_set(), so it relies on
    // the job making its table the active one.
    const bool finished = run_job_ranges(
        source, static_cast<int32_t>(inputs.size()), threads,
        [&](t_s_dm&, int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) {
                if (control && control->cancelled()) return;
                per_indicator[static_cast<std::size_t>(i)] = hits_of(inputs[static_cast<std::size_t>(i)], range);
                if (control) control->advance(1);
            }
        },
        control);
    if (!finished) {
        out.completed = false;
        return out;
    }
    for (std::vector<tselfzbnode>& some : per_indicator)
        for (tselfzbnode& h : some) {
            // Collected in indicator order, so a full list cuts off the hits of the later
            // indicators.
            if (static_cast<int32_t>(out.hits.size()) == tselfzb::capacity) return out;
            out.hits.push_back(std::move(h));
        }
    return out;
}

std::string limit_hit_line(const tselfzbnode& hit) {
    std::string values;
    for (const int32_t v : hit.values.values()) values += (values.empty() ? "" : ",") + std::to_string(v);
    return hit.caption + "    " + hit.formula + "    " + values;
}

// The first of the last n rows: 100 rows and n = 30 give 71, and an n above the number of rows
// gives 1.
int32_t near_range_start(int32_t rows, int32_t n) { return std::max<int32_t>(1, rows - n + 1); }

namespace {

// Removes at most one mark, so a repeated check replaces the old result instead of adding a second
// one.
void strip_check_suffix(std::string& line) {
    for (const char* suffix : {limit_right_suffix, limit_wrong_suffix}) {
        const std::string s = suffix;
        if (line.size() >= s.size() && line.compare(line.size() - s.size(), s.size(), s) == 0) {
            line.erase(line.size() - s.size());
            return;
        }
    }
}

// Puts the cursor back on every way out of the scope, an exception included. It keeps the table
// found at construction, so both steps concern the same one.
class cursor_guard {
public:
    cursor_guard() : table_(active_work_set()), row_(table_.rec_no()) {}
    ~cursor_guard() { table_.set_rec_no(row_); }
    cursor_guard(const cursor_guard&) = delete;
    cursor_guard& operator=(const cursor_guard&) = delete;

private:
    t_s_dm& table_;
    int32_t row_;
};

}  // namespace

limit_check_outcome check_limit_hits(std::vector<std::string>& lines, const std::vector<tselfzbnode>& hits,
                                     int32_t issue) {
    limit_check_outcome o;
    const cursor_guard guard;
    t_s_dm& t = active_work_set();
    const int32_t row = row_of_issue(t, issue);
    if (row == 0) {
        o.issue_found = false;
        return o;
    }
    // The marks go into a copy that replaces lines only at the end, so a formula that does not
    // compile leaves the caller's text as it was.
    std::vector<std::string> checked = lines;
    for (std::string& l : checked) strip_check_suffix(l);
    // Line i belongs to hit i. Lines beyond the hits lose an old mark and get no new one.
    const std::size_t n = std::min(checked.size(), hits.size());
    for (std::size_t i = 0; i < n; ++i) {
        t.set_rec_no(row);
        tnode_cell tree;
        try {
            tree = formula_compiler.compile(hits[i].formula);
        } catch (const state_error&) {
            throw;
        } catch (const orvanta_error&) {
            tree.reset();
        }
        if (tree.is_nil()) {
            // Counted from 1. The right and wrong counts then cover only the hits before this one.
            o.bad_hit = static_cast<int32_t>(i) + 1;
            return o;
        }
        // Set again so that the evaluation does not depend on where compiling left the cursor.
        t.set_rec_no(row);
        // An error raised here goes to the caller; the lines are still unchanged and the guard
        // restores the row.
        const int32_t v = evaluate_cell(tree);
        const auto values = hits[i].values.values();
        const bool right = std::find(values.begin(), values.end(), v) != values.end();
        checked[i] += right ? limit_right_suffix : limit_wrong_suffix;
        ++(right ? o.right : o.wrong);
    }
    lines = std::move(checked);
    return o;
}

std::string limit_check_message(const limit_check_outcome& o) {
    return "一共" + std::to_string(o.right + o.wrong) + "个条件,其中错误的条件" + std::to_string(o.wrong) +
           "个,正确的条件" + std::to_string(o.right) + "个";
}

namespace {

// Whether a formula passes the balance limit over the whole table (a value outside 0..2000 fails).
bool balanced_formula(const std::string& formula, int32_t d) {
    // Only a range_error counts as failing the limit; other errors go on to the caller.
    try {
        return check_formula_balance(formula, d);
    } catch (const range_error&) {
        return false;
    }
}

// One indicator's part of a history check: per verified row, in row order, whether each of its hits
// held on the next draw. Empty when cancelled.
std::vector<std::vector<char>> hits_held(const limit_indicator& in, const limit_search_params& p, int32_t first_row,
                                         int32_t last_row, job_control* control) {
    std::vector<std::vector<char>> held;
    t_s_dm& t = active_work_set();
    tnode_cell tree;
    try {
        tree = formula_compiler.compile(in.formula);
    } catch (const state_error&) {
        throw;
    } catch (const orvanta_error&) {
        tree.reset();
    }
    // Only the length of the given range matters here: rows 71 to 100 become a window of 30 that
    // ends at each verified row. Row 50 looks at 21 to 50, and row 10 at 1 to 10.
    const int32_t span = p.to_row - p.from_row + 1;
    for (int32_t row = first_row; row <= last_row; ++row) {
        if (control && control->cancelled()) return {};
        std::vector<char> results;
        limit_search_params range = p;
        range.from_row = std::max<int32_t>(1, row - span + 1);
        range.to_row = row;
        // A formula that does not compile gives no hits, but its rows are still added below, so
        // held keeps one entry per verified row.
        const std::vector<tselfzbnode> hits = tree.is_nil() ? std::vector<tselfzbnode>{} : hits_of(in, range);
        if (!hits.empty()) {
            std::optional<int32_t> next;
            try {
                // hits_of has moved the cursor. Row + 1 must exist, which verify_limit_search
                // ensures by ending one row before the last.
                t.set_rec_no(row + 1);
                next = evaluate_cell(tree);
            } catch (const state_error&) {
                throw;
            } catch (const orvanta_error&) {
                // Without a next value, each hit of this row counts as wrong.
                next.reset();
            }
            for (const tselfzbnode& h : hits) {
                const auto values = h.values.values();
                results.push_back(next && std::find(values.begin(), values.end(), *next) != values.end());
            }
        }
        held.push_back(std::move(results));
    }
    return held;
}

}  // namespace

limit_history_outcome verify_limit_search(const history_snapshot& history, const std::vector<std::string>& lines,
                                          const limit_search_params& p, int32_t first_row, int32_t last_row,
                                          std::optional<int32_t> balance_limit, int threads, job_control* control) {
    limit_history_outcome out;
    std::vector<limit_indicator> inputs;
    for (const std::string& l : non_empty_lines(lines)) inputs.push_back(parse_indicator_line(l));
    const t_s_dm source = history.table();
    first_row = std::max<int32_t>(1, first_row);
    // The last row has no next draw to check against: with 100 rows the check ends at 99.
    last_row = std::min(last_row, source.record_count() - 1);
    if (inputs.empty() || p.to_row < p.from_row || first_row > last_row) return out;
    struct indicator_part {
        bool kept = true;  // passes the balance limit, or none is given
        // held[k] belongs to row first_row + k, with one flag per hit.
        std::vector<std::vector<char>> held;
    };
    std::vector<indicator_part> parts(inputs.size());
    if (control) control->set_total(static_cast<int64_t>(inputs.size()));
    const bool finished = run_job_ranges(
        source, static_cast<int32_t>(inputs.size()), threads,
        [&](t_s_dm&, int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) {
                const limit_indicator& in = inputs[static_cast<std::size_t>(i)];
                indicator_part& part = parts[static_cast<std::size_t>(i)];
                part.held = hits_held(in, p, first_row, last_row, control);
                // Unbalanced indicators keep their flags, because their hits still take up places
                // in the tally below.
                if (balance_limit) part.kept = balanced_formula(in.formula, *balance_limit);
                if (control && control->cancelled()) return;
                if (control) control->advance(1);
            }
        },
        control);
    // A cancelled hits_held returns an empty list, which the tally would index by row, so the
    // control is asked once more here.
    if (!finished || (control && control->cancelled())) {
        out.completed = false;
        return out;
    }
    out.draws = last_row - first_row + 1;
    // Each row's hits as the search lists them: in indicator order, at most the hit list's capacity;
    // the tidy-up then drops those of unbalanced indicators.
    for (int32_t k = 0; k < out.draws; ++k) {
        int32_t listed = 0;
        for (const indicator_part& part : parts)
            for (const char held : part.held[static_cast<std::size_t>(k)]) {
                // Leaves only the inner loop; the later parts stop at their first hit, as listed
                // stays at the capacity.
                if (listed == tselfzb::capacity) break;
                ++listed;
                if (part.kept) ++(held ? out.right : out.wrong);
            }
    }
    return out;
}

// Carries the totals over into a check outcome to reuse the wording of the single check.
std::string limit_history_message(const limit_history_outcome& o) {
    limit_check_outcome all;
    all.right = o.right;
    all.wrong = o.wrong;
    return "共验证" + std::to_string(o.draws) + "期：" + limit_check_message(all);
}

// Returns one flag per hit, in the order of the hits, as keep_flagged_hits expects.
std::vector<char> balanced_hits(const std::vector<tselfzbnode>& hits, int32_t d, int threads) {
    return run_job<char>(active_work_set(), static_cast<int32_t>(hits.size()), threads, [&](t_s_dm&, int32_t i) {
        return static_cast<char>(balanced_formula(hits[static_cast<std::size_t>(i)].formula, d));
    });
}

void keep_flagged_hits(std::vector<tselfzbnode>& hits, std::vector<std::string>& lines, const std::vector<char>& keep) {
    std::vector<tselfzbnode> kept_hits;
    std::vector<std::string> kept_lines;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // A hit without a flag is dropped like one flagged 0.
        if (i >= keep.size() || !keep[i]) continue;
        kept_hits.push_back(std::move(hits[i]));
        // There may be fewer lines than hits; lines past the last hit are not carried over.
        if (i < lines.size()) kept_lines.push_back(std::move(lines[i]));
    }
    hits = std::move(kept_hits);
    lines = std::move(kept_lines);
}

bool export_limit_hits(tselfzb& list, const std::vector<tselfzbnode>& hits, bool tolerance) {
    // All or nothing: the room is checked before the first append, and the sum is formed in 64
    // bits so that it cannot overflow.
    if (static_cast<int64_t>(list.count) + static_cast<int64_t>(hits.size()) > tselfzb::capacity) return false;
    for (const tselfzbnode& h : hits) {
        // Starts from a fresh node, so the fields not set here keep their defaults instead of the
        // hit's values.
        tselfzbnode e;
        e.caption = h.caption;
        e.formula = h.formula;
        e.values = h.values;
        e.tolerance = tolerance ? 1 : 0;
        list.append(std::move(e));
    }
    return true;
}

// System sets first, then the own ones; indicator_set_lines reads its row numbers by this same
// order.
std::vector<std::string> indicator_set_rows() {
    std::vector<std::string> rows;
    for (const tzbcollect_node& set : live_sets(indicator_sets.system_sets, indicator_sets.system_count))
        rows.push_back(set.name);
    for (const tzbcollect_node& set : live_sets(indicator_sets.own_sets, indicator_sets.own_count))
        rows.push_back(set.name);
    return rows;
}

std::vector<std::string> indicator_set_lines(const std::vector<int>& ticked_rows) {
    const auto system = live_sets(indicator_sets.system_sets, indicator_sets.system_count);
    const auto own = live_sets(indicator_sets.own_sets, indicator_sets.own_count);
    std::vector<int> rows = ticked_rows;
    // Sets come out in list order, whatever the order of ticking.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (const int row : rows) {
        if (row < 0) continue;
        // With 4 system sets, row 5 is own[1]; negative rows and rows past both lists are skipped.
        const auto r = static_cast<std::size_t>(row);
        const tzbcollect_node* set =
            r < system.size() ? &system[r] : (r - system.size() < own.size() ? &own[r - system.size()] : nullptr);
        if (!set) continue;
        for (int32_t e = 0; e < set->entry_count; ++e) {
            const tzbcollect_node_data_type& entry = set->entries[static_cast<std::size_t>(e)];
            lines.push_back(entry.caption + "    " + entry.code);
        }
    }
    return lines;
}

std::vector<std::string> read_condition_lines(const std::string& path) { return read_gbk_lines(path, line_breaks::lf); }

void write_condition_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    // The last line ends in a line break too, and an empty list writes an empty file.
    for (const std::string& l : lines) text += l + "\r\n";
    write_file_atomic(path, utf8_to_gbk(text));
}
