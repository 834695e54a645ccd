/*
 * Generates random plan formulas, replays each over the recent draws and keeps those whose
 * statistics pass the filters. search_plan_formulas works in rounds: workers make candidates with
 * generate_plan_formula, judge them with walk_formula and mark them with plan_passes, then the
 * calling thread collects the passing ones in index order. walk_formula reads whatever table is
 * current, so a table ending in the forecast row has to be made current before it runs. The kept
 * results become text rows in plan_result_row_of, and sorting and the library entry rely on the
 * column order set there.
 */
#include "prediction/plan_formula_search.h"

#include <algorithm>
#include <cmath>

#include "formula/codes/digit_codes.h"
#include "platform/errors.h"
#include "prediction/search_plan_engine.h"
#include "prediction/search_plan_rules.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/issue_row.h"
#include "store/tdm_record.h"
#include "prediction/zhgl_items.h"
#include "formula/tmycompiler.h"

namespace {

// Unless it is cancelled a round is judged whole, so even when candidate 0 passes and one formula
// is wanted the other 63 are worked out as well.
constexpr int32_t candidates_per_round = 64;

// Candidate i's own generator: the same formula for the same seed and index on any worker.
std::mt19937_64 candidate_random(uint64_t seed, int64_t index) {
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), static_cast<uint32_t>(index),
                      static_cast<uint32_t>(static_cast<uint64_t>(index) >> 32)};
    return std::mt19937_64(seq);
}

// The width is the digit count of the range's maximum: with a maximum of 28 the value 7 gives
// "07", while for an indicator item it stays "7".
std::string padded_value(int32_t v, bool number_item, int32_t width) {
    std::string digits = std::to_string(v);
    if (number_item && static_cast<int32_t>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width - static_cast<int32_t>(digits.size())), '0');
    return digits;
}

// The walk over the current table, whose last row is the forecast row.
plan_formula_stats walk_formula(const std::string& formula_text, const plan_search_settings& s, plan_value_range range,
                                const plan_hit_rule& rule) {
    plan_formula_stats st;
    t_s_dm& t = active_work_set();
    const plan_formula formula = compile_plan_formula(formula_text);
    if (formula.empty) {
        st.faulty = true;
        return st;
    }
    const bool number_item = !is_indicator_item(s.item_type);
    const auto width = static_cast<int32_t>(std::to_string(range.max).size());
    const bool group_codes = plan_item_kind_of(s.item_type) == plan_item_kind::zuxuan_dadi;
    const int32_t count = std::clamp(s.hmgs, 0, range.size());
    plan_numbers g1{}, g2{}, g3{};
    const int32_t forecast_row = t.record_count();
    // With the forecast row at 101 and 20 draws the walk starts at row 81 and judges rows 81 to
    // 100. A history shorter than that starts at row 1.
    t.set_rec_no(std::max<int32_t>(1, forecast_row - s.draws));
    bool due = true;
    int32_t k = 0;
    for (;;) {
        // A new plan is set up on the row where it is first judged, and its numbers stay fixed
        // until it hits or runs out. This comes before the forecast check, so a plan that ended on
        // the last draw is followed by a fresh one whose numbers are the prediction.
        if (due) {
            k = 1;
            due = false;
            if (!permute_by_formulas(formula.groups[0], range, g1)) {
                st.faulty = true;
                return st;
            }
            if (group_codes) map_group_code_indexes(g1, range.size() - 1);
            for (int g = 1; g < 3; ++g) {
                plan_numbers& values = g == 1 ? g2 : g3;
                if (formula.count(g) == 0) {
                    // -1 in the first place marks a group the formula does not have; the
                    // prediction below skips it.
                    values[0] = -1;
                    continue;
                }
                if (!permute_by_formulas(formula.groups[static_cast<std::size_t>(g)], range, values)) {
                    st.faulty = true;
                    return st;
                }
            }
        }
        if (t.rec_no() == forecast_row) {
            // k is the draw of the plan about to be judged, counted from 1. With zq 3, a plan that
            // has missed once arrives with k 2 and has 2 draws left; a fresh one has 3.
            st.left = s.zq - k + 1;
            break;
        }
        // The hit is tested first, so one on the last allowed draw still counts as right. Either
        // end sets due and clears the opposite run, which makes the current runs count back from
        // the newest finished plan.
        if (plan_hit(rule, g1, g2, g3)) {
            ++st.finished;
            st.max_right_run = std::max(st.max_right_run, ++st.current_right_run);
            st.current_wrong_run = 0;
            due = true;
        } else if (k >= s.zq) {
            ++st.finished;
            ++st.wrong;
            st.max_wrong_run = std::max(st.max_wrong_run, ++st.current_wrong_run);
            st.current_right_run = 0;
            due = true;
        }
        t.next();
        ++k;
    }
    // The prediction of the plan running at the next draw.
    for (int g = 0; g < 3; ++g) {
        plan_numbers& values = g == 0 ? g1 : (g == 1 ? g2 : g3);
        if (values[0] == -1 && g > 0) continue;
        if (s.sort) std::sort(values.begin(), values.begin() + count);
        std::string text;
        for (int32_t i = 0; i < count; ++i)
            text += (i ? "," : "") + padded_value(values[static_cast<std::size_t>(i)], number_item, width);
        st.prediction += (g ? "-" : "") + text;
    }
    return st;
}

}  // namespace

const std::vector<std::string>& plan_formula_pool() {
    // The generator draws a position in this list, so adding, removing or moving an entry changes
    // the formulas a seed gives. Entries with an operator, such as z_hw+z_kd, rely on the
    // parentheses generate_plan_formula puts around each code.
    static const std::vector<std::string> pool{
        "z_num1",  "z_num2",    "z_num3",         "z_dxhm", "z_zxhm", "z_pd",   "z_sd",     "z_aver",   "z_zds",
        "z_zxs",   "z_zjs",     "z_dsgs",         "z_jsgs", "z_zsgs", "z_ymgs", "z_twycgs", "z_szycgs", "z_wzgs",
        "z_dds",   "z_ac",      "z_c3ys",         "z_c4ys", "z_c6ys", "z_c7ys", "z_c8ys",   "z_c9ys",   "z_dxmj",
        "z_zxmj",  "z_zdjj",    "z_zxjj",         "z_jhlx", "z_ohlx", "z_zhlx", "z_hhlx",   "z_xlgs",   "z_zxlgs",
        "z_yxlgs", "z_hw+z_kd", "abs(z_hw-z_kd)", "z_hz",   "z_wjh",  "z_fwjh", "z_jwh",    "z_jshe"};
    return pool;
}

int plan_formula_group_count(const std::string& item_type) {
    if (item_type == "直选复式") return 3;
    if (item_type == "百十位复式" || item_type == "十个位复式" || item_type == "百个位复式") return 2;
    return 1;
}

std::string generate_plan_formula(std::mt19937_64& random, int32_t value_count, int groups) {
    const std::vector<std::string>& pool = plan_formula_pool();
    std::uniform_int_distribution<std::size_t> code(0, pool.size() - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::bernoulli_distribution coin(0.5);
    const auto constant = [&] {
        double k = 0;
        while (k < 1) k = unit(random) * 1000;
        return plan_float_text(k);
    };
    // Rounds up: 10 values need one formula per group, 28 need three, and a count of 0 or less is
    // treated as 1.
    const int32_t per_group = (std::max(value_count, 1) + 9) / 10;
    std::string text;
    for (int g = 0; g < groups; ++g) {
        if (g) text += "~";
        for (int32_t f = 0; f < per_group; ++f) {
            if (f) text += "$";
            // The order of these draws is part of what a seed gives, o5 before o3 and o4 included.
            // Folded into the concatenation below, the calls would run in an order the language
            // leaves open.
            const std::string a = pool[code(random)], b = pool[code(random)], c = pool[code(random)];
            const std::string k1 = constant(), k2 = constant(), k3 = constant();
            const char* o1 = coin(random) ? "*" : "/";
            const char* o2 = coin(random) ? "*" : "/";
            const char* o5 = coin(random) ? "*" : "/";
            const char* o3 = coin(random) ? "+" : "-";
            const char* o4 = coin(random) ? "+" : "-";
            text += "ref(((" + a + ")" + o1 + k1 + o3 + "(" + b + ")" + o2 + k2 + ")" + o5 + "((" + c + ")" + o4 + k3 +
                    "),1)";
        }
    }
    return text;
}

std::optional<double> plan_accuracy(const plan_formula_stats& s) {
    if (s.finished <= 0) return std::nullopt;
    const double share = static_cast<double>(s.finished - s.wrong) / s.finished;
    // With 7 finished and 1 wrong the share 0.857142 becomes 857 and then 85.7; the filter
    // compares this rounded figure.
    return std::nearbyint(share * 1000) / 1000 * 100;
}

bool plan_passes(const plan_formula_stats& s, const plan_search_filters& f) {
    if (s.faulty) return false;
    const std::optional<double> a = plan_accuracy(s);
    if (!a || *a < f.accuracy_from || *a > f.accuracy_to) return false;
    const auto within = [](const std::optional<plan_range_filter>& r, int32_t v) {
        return !r || (r->from <= v && v <= r->to);
    };
    if (f.max_wrong && s.max_wrong_run > *f.max_wrong) return false;
    return within(f.current_wrong, s.current_wrong_run) && within(f.current_right, s.current_right_run) &&
           within(f.left, s.left);
}

int32_t draws_from_issue(const std::string& issue_text, int32_t otherwise) {
    const int32_t issue = tmycompiler::to_integer(issue_text);
    const int32_t row = row_of_issue(work_set, issue);
    // Both ends count: row 81 of 100 gives 20 draws. Row 0 stands for an issue that is not in the
    // table.
    return row != 0 ? work_set.record_count() - row + 1 : otherwise;
}

plan_search_settings plan_search_settings_of(const search_plan_controls& c) {
    if (c.item < 0 || c.item >= zhgl_item_count(zhgl_ssjh_items())) throw range_error(no_plan_item_text);
    // Leaves wanted, seed and filters at their defaults; a caller that goes on to search has to
    // set them.
    plan_search_settings s;
    const tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[static_cast<std::size_t>(c.item)];
    s.item_type = item.str_ssjh_item_type;
    s.style = c.style_index;
    s.hmgs = tmycompiler::to_integer(c.hmgs_text);
    s.zq = tmycompiler::to_integer(c.zq_text);
    // Converted even with a fixed start, because it is the fallback when that issue is missing; a
    // text that is no integer throws in both cases.
    const int32_t qs = tmycompiler::to_integer(c.qs_text);
    s.draws = c.fixed_start ? draws_from_issue(c.fixed_start_text, qs) : qs;
    s.sort = c.sort;
    return s;
}

std::string random_item_formula(const std::string& item_type, std::mt19937_64& random) {
    const plan_value_range range = plan_item_value_range(item_type);
    if (range.size() < 1 || range.size() > plan_value_max) throw range_error("号码范围超出范围");
    return generate_plan_formula(random, range.size(), plan_formula_group_count(item_type));
}

plan_formula_stats judge_plan_formula(const history_snapshot& history, const std::string& formula,
                                      const plan_search_settings& s) {
    const plan_value_range range = plan_item_value_range(s.item_type);
    // The walk moves the table's record position, so it runs on a copy of its own. The scope is
    // declared after the copy and therefore ends before the copy is destroyed.
    t_s_dm copy = history.with_forecast_row().table();
    const scoped_work_set scope(copy);
    const plan_hit_rule rule = make_plan_hit_rule(s.item_type, s.style, std::clamp(s.hmgs, 0, range.size()));
    return walk_formula(formula, s, range, rule);
}

plan_search_outcome search_plan_formulas(const history_snapshot& history, const plan_search_settings& s, int threads,
                                         job_control* control) {
    plan_search_outcome out;
    const plan_value_range range = plan_item_value_range(s.item_type);
    if (range.size() < 1 || range.size() > plan_value_max) throw range_error("号码范围超出范围");
    const int groups = plan_formula_group_count(s.item_type);
    const t_s_dm source = history.with_forecast_row().table();
    if (control) control->set_total(s.wanted);
    struct candidate {
        std::string formula;
        plan_formula_stats stats;
        bool passed = false;
    };
    int64_t next_index = 0;
    while (static_cast<int32_t>(out.found.size()) < s.wanted) {
        if (control && control->cancelled()) {
            out.stopped = true;
            break;
        }
        std::vector<candidate> round(static_cast<std::size_t>(candidates_per_round));
        const int64_t first = next_index;
        const bool finished = run_job_ranges(
            source, candidates_per_round, threads,
            [&](t_s_dm&, int32_t begin, int32_t end) {
                // Each range of work builds its own rule. The lambda writes shared data only in
                // round, where each index has its own element, so no lock is needed.
                const plan_hit_rule rule =
                    make_plan_hit_rule(s.item_type, s.style, std::clamp(s.hmgs, 0, range.size()));
                for (int32_t i = begin; i < end; ++i) {
                    std::mt19937_64 random = candidate_random(s.seed, first + i);
                    candidate& c = round[static_cast<std::size_t>(i)];
                    c.formula = generate_plan_formula(random, range.size(), groups);
                    c.stats = walk_formula(c.formula, s, range, rule);
                    c.passed = plan_passes(c.stats, s.filters);
                }
            },
            control);
        // A stopped round is dropped whole, since some of its candidates may not have been judged;
        // finds of earlier rounds stay in out.
        if (!finished) {
            out.stopped = true;
            break;
        }
        next_index += candidates_per_round;
        for (candidate& c : round) {
            // Copied before the move below empties the candidate. The loop ends at the last wanted
            // formula, so this need not be the 64th of the round.
            out.last_formula = c.formula;
            if (!c.passed) continue;
            out.found.push_back({std::move(c.formula), std::move(c.stats)});
            if (control) control->advance(1);
            if (static_cast<int32_t>(out.found.size()) == s.wanted) break;
        }
    }
    return out;
}

plan_result_row plan_result_row_of(const found_plan_formula& f) {
    const plan_formula_stats& s = f.stats;
    return {f.formula,
            search_plan_accuracy_text(s.finished, s.wrong),
            std::to_string(s.finished),
            std::to_string(s.wrong),
            std::to_string(s.left),
            std::to_string(s.max_wrong_run),
            std::to_string(s.current_wrong_run),
            std::to_string(s.max_right_run),
            std::to_string(s.current_right_run),
            s.prediction};
}

void sort_plan_rows(std::vector<plan_result_row>& rows, int column, int32_t& sort_column) {
    if (column < 1 || column > 9) return;
    const bool descending = sort_column == column;
    const auto key = [column](const plan_result_row& r) {
        try {
            return std::stod(r[static_cast<std::size_t>(column)]);
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    // Tells whether a has to move behind b. Equal rows are not exchanged directly but can still
    // change places: 2a, 2b, 1 in ascending order become 1, 2b, 2a.
    const auto after = [&](const plan_result_row& a, const plan_result_row& b) {
        if (column == 9) return descending ? a[9] < b[9] : a[9] > b[9];
        return descending ? key(a) < key(b) : key(a) > key(b);
    };
    // An exchange sort: row i against every later row.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (after(rows[i], rows[j])) std::swap(rows[i], rows[j]);
    // Three clicks on column 3 leave 3, -3 and 3 again, so the direction alternates.
    sort_column = descending ? -column : column;
}

std::array<int32_t, 10> prediction_digit_counts(const std::vector<std::string>& predictions) {
    // Counted by character: "07,12" adds one each to 0, 7, 1 and 2, padding zeros included.
    std::array<int32_t, 10> counts{};
    for (const std::string& p : predictions)
        for (const char ch : p)
            if (ch >= '0' && ch <= '9') ++counts[static_cast<std::size_t>(ch - '0')];
    return counts;
}

tzhgl_ssjh_gs_library plan_library_entry_of(const plan_result_row& row, const plan_library_context& c) {
    tzhgl_ssjh_gs_library e;
    e.formula = row[0];
    e.kind = 100;
    e.plan_type = c.item_name;
    e.plan_method = c.style_text;
    e.lottery_name = c.lottery_name;
    e.number_count = c.hmgs;
    e.plan_period = c.zq;
    e.history_stats = "从" + c.start_issue_text + "期到" + std::to_string(c.last_issue) + "期（共" +
                      std::to_string(c.draws) + "期）的统计结果：当前共有" + row[2] + "个计划，其中错误" + row[3] +
                      "个，正确率：" + row[1] + "%，剩余期数" + row[4] + "期，最大连错" + row[5] + "个,当前连错" +
                      row[6] + "个,最大连对" + row[7] + "个，当前连对" + row[8] + "个。";
    return e;
}
