/*
 * Replays a plan over the drawn history and reports how it would have fared, ending with the
 * prediction for the next draw. run_search_plan stores the settings, compiles the item's formula,
 * appends a forecast row to work_set and walks towards it; a prediction is made at the first row
 * of each plan and kept until it hits or its periods run out. The arrays of search_plan_prediction
 * are shared with the bet step, which runs after the forecast row is gone. Because the formulas
 * and the draw text depend on the cursor of work_set, the order of cursor moves matters
 * throughout.
 */
#include "prediction/search_plan_engine.h"

#include <algorithm>
#include <cmath>

#include "formula/codes/digit_codes.h"
#include "formula/tmycompiler.h"
#include "platform/checked_float.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"
#include "store/tdm_record.h"
#include "prediction/zhgl_items.h"

namespace {

constexpr std::size_t plan_text_cut_bytes = 31;

// The forecast row of a run: appended by the constructor, removed by the destructor on every
// path, with the cursor left on the last row in browse state.
class forecast_row_scope {
public:
    forecast_row_scope() {
        work_set.last();
        // A forecast row already standing last is dropped first; otherwise the new issue would be
        // counted from forecast_issue and not from the newest draw.
        if (work_set.record_count() > 0 && work_set.get_field(0) == forecast_issue) work_set.delete_row(false);
        work_set.last();
        // One after the newest issue, or 1 when the set is empty.
        issue_ = (work_set.record_count() > 0 ? work_set.get_field(0) : 0) + 1;
        work_set.append();
        work_set.set_field(0, issue_);
        // Rows count from 1, so after the append the record count is the number of the forecast
        // row, where the walk stops.
        row_ = work_set.record_count();
        work_set.restore_cursor({row_, false, false, t_s_dm::state_browse, 0, 0});
    }
    // Deletes whatever row is last, so nothing may append to or shorten work_set while the scope
    // lives.
    ~forecast_row_scope() {
        work_set.last();
        work_set.delete_row(false);
        const int32_t last = work_set.record_count();
        work_set.restore_cursor({last, last == 0, last == 0, t_s_dm::state_browse, 0, 0});
    }
    // A copy would run the destructor a second time and delete a real draw.
    forecast_row_scope(const forecast_row_scope&) = delete;
    forecast_row_scope& operator=(const forecast_row_scope&) = delete;

    int32_t issue() const { return issue_; }
    int32_t row() const { return row_; }

private:
    int32_t issue_ = 0;
    int32_t row_ = 0;
};

// The stored settings of one run, read from the controls before anything is written.
struct run_settings {
    int32_t qs = 0;
    int32_t hmgs = 0;
    int32_t zq = 0;
    int32_t fixed_start = 0;
};

run_settings read_settings(const search_plan_controls& c) {
    run_settings s;
    s.qs = tmycompiler::to_integer(c.qs_text);
    s.hmgs = tmycompiler::to_integer(c.hmgs_text);
    s.zq = tmycompiler::to_integer(c.zq_text);
    s.fixed_start = tmycompiler::to_integer(c.fixed_start_text);
    return s;
}

// The three bln_ flags are shared by all items, while the other settings belong to the given item.
void store_settings(const search_plan_controls& c, const run_settings& s, tzhgl_ssjh_item_data& item) {
    zhgl_ssjh_items().bln_ssjh_sort = c.sort;
    zhgl_ssjh_items().bln_ssjh_nolong = c.nolong;
    zhgl_ssjh_items().bln_ssjh_getzh = c.getzh;
    item.b_ssjh_style = static_cast<uint8_t>(c.style_index);
    item.b_ssjh_fa = static_cast<uint8_t>(c.scheme_index);
    item.i_ssjh_qs = s.qs;
    item.i_ssjh_hmgs = s.hmgs;
    item.i_ssjh_zq = s.zq;
    item.b_ssjh_fix_qsq = c.fixed_start ? 1 : 0;
    item.i_ssjh_fix_qsq = s.fixed_start;
}

// What the prediction text shows of each value.
struct value_texts {
    // labels must point to a filled table whenever labelled is set. A value is used directly as
    // its index there, so it has to lie within that table.
    bool number_item = false;
    bool labelled = false;
    int32_t width = 0;
    const plan_labels* labels = nullptr;

    std::string of(int32_t v, bool may_label) const {
        if (number_item) {
            // The digits are ASCII, so the padding counts characters (pad_text would count GBK bytes).
            std::string digits = std::to_string(v);
            const auto size = static_cast<int32_t>(digits.size());
            // With width 2 the value 7 shows as "07"; a value already as wide is left alone.
            return size < width ? std::string(static_cast<std::size_t>(width - size), '0') + digits : digits;
        }
        if (may_label && labelled) return (*labels)[static_cast<std::size_t>(v)];
        return std::to_string(v);
    }
};

std::string joined_values(const plan_numbers& values, int32_t count, const value_texts& texts, bool may_label) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        text += texts.of(values[static_cast<std::size_t>(i)], may_label);
    }
    return text;
}

}  // namespace

// One set of arrays for the whole program, made on the first call and kept between runs. Each new
// plan overwrites it, so after a completed run it holds the prediction that covers the next draw.
search_plan_prediction_arrays& search_plan_prediction() {
    static search_plan_prediction_arrays arrays;
    return arrays;
}

// Empty until someone assigns a step; run_search_plan tests it before calling.
std::function<void()>& search_plan_bet_step() {
    static std::function<void()> step;
    return step;
}

// The count appears as typed in the control, even where the run clamps it to the size of the
// range.
std::string search_plan_title(std::string_view type, int style_index, std::string_view count_text) {
    return "<" + plan_item_display_name(type) + "> " + (style_index == 0 ? "定" : "杀") + std::string(count_text) +
           plan_item_unit(type);
}

// Reads the row under the cursor of work_set. Field 0 is the issue, so the main numbers start at
// field 1 and the extra numbers follow them.
std::string search_plan_draw_text() {
    const t_s_dm& t = work_set;
    std::string text = "奖号:";
    for (int i = 1; i <= work_main_count; ++i) {
        if (i > 1) text += " ";
        text += format_ball_number(t.get_field(i));
    }
    if (work_extra_count > 0) {
        text += "-";
        for (int i = 1; i <= work_extra_count; ++i) {
            if (i > 1) text += " ";
            text += format_ball_number(t.get_field(work_main_count + i));
        }
    }
    return text;
}

std::string search_plan_accuracy_text(int32_t finished, int32_t wrong) {
    if (finished <= 0) return "0";
    const double ratio = static_cast<double>(finished - wrong) / static_cast<double>(finished);
    // Rounds to a tenth of a percent: 7 plans with 2 wrong give 0.71428.., which becomes 714
    // thousandths and then 71.4. A run without finished plans returned "0" above, avoiding the
    // division by zero.
    const double rounded = static_cast<double>(checked_round_half_even64(ratio / 0.001)) * 0.001;
    return plan_float_text(rounded * 100);
}

std::string shorten_plan_text(const std::string& text) {
    // A text of at most 31 UTF-8 bytes has at most 31 GBK bytes; only longer ones need counting.
    if (text.size() <= plan_text_cut_bytes || gbk_byte_length(text) <= plan_text_cut_bytes) return text;
    return gbk_cut(text, plan_text_cut_bytes) + "...(略)";
}

search_plan_outcome run_search_plan(const search_plan_controls& c) {
    search_plan_outcome out;
    // Both early exits come before store_settings, so an invalid item or an empty formula edit
    // leaves the stored settings as they were.
    if (c.item < 0 || c.item >= zhgl_item_count(zhgl_ssjh_items())) return out;
    if (c.formula_edit.empty()) {
        show_message(plan_formula_empty_text);
        return out;
    }
    const run_settings s = read_settings(c);
    tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[static_cast<std::size_t>(c.item)];
    // Stored before the formula is compiled, so the settings are kept even when the formula turns
    // out wrong.
    store_settings(c, s, item);
    out.ran = true;

    const std::string& type = item.str_ssjh_item_type;
    // The formula comes from the item's stored schemes, by the scheme index just saved;
    // formula_edit is only tested for being empty. An index past the end takes the last scheme.
    const std::string formula_text = item.a_str_ssjh_gs[std::min<std::size_t>(item.b_ssjh_fa, zhgl_formula_max - 1)];
    const std::string title = search_plan_title(type, c.style_index, c.hmgs_text);
    auto& lines = out.lines;
    lines.push_back("【" + lottery_types[cur_lottery_type].name + "】预测 " + title + " " + c.zq_text + "期计划");
    lines.push_back("");
    lines.push_back("当前使用的公式:" + formula_text);
    lines.push_back("");

    const plan_formula formula = compile_plan_formula(formula_text);
    if (formula.empty) {
        show_message(plan_formula_empty_text);
        return out;
    }

    const plan_value_range range = plan_item_value_range(type);
    // The predictions are written into arrays of fixed size, so a range that is empty or too large
    // stops here, before the forecast row exists.
    if (range.size() < 1 || range.size() > plan_value_max) throw range_error("号码范围超出范围");
    plan_labels labels;
    value_texts texts;
    texts.number_item = !is_indicator_item(type);
    // The width of the largest value: a range up to 33 gives 2.
    texts.width = static_cast<int32_t>(std::to_string(range.max).size());
    texts.labelled = fill_plan_value_labels(type, labels, range);
    texts.labels = &labels;
    const bool group_codes = plan_item_kind_of(type) == plan_item_kind::zuxuan_dadi;
    // More values than the range holds would read values of earlier runs.
    const int32_t count = std::clamp(s.hmgs, 0, range.size());
    // Built with the clamped count, so hits are judged on as many values as the text shows.
    const plan_hit_rule rule = make_plan_hit_rule(type, item.b_ssjh_style, count);

    search_plan_prediction_arrays& prediction = search_plan_prediction();
    prediction.range = range;
    prediction.count = count;

    int32_t finished = 0, wrong = 0, hits = 0, max_hits = 0, misses = 0, max_misses = 0;
    bool faulty = false;
    {
        // The block ends the life of the forecast row: it is gone before the summary and the bet
        // step, also when a formula throws inside.
        const forecast_row_scope forecast;
        if (item.b_ssjh_fix_qsq == 1) {
            work_set.set_key();
            work_set.set_field(0, s.fixed_start);
            // An issue that is not found starts the walk on the forecast row, so the report has
            // only the plan in progress.
            if (!work_set.goto_key()) work_set.set_rec_no(forecast.row());
            t_s_dm::cursor_state at = work_set.save_cursor();
            // The key search has changed the state of the cursor; browse state is set again before
            // the formulas read from it.
            at.state = t_s_dm::state_browse;
            work_set.restore_cursor(at);
        } else {
            // The constructor left the cursor on the forecast row, so qs = 100 starts 100 draws
            // before it and qs = 0 yields the next prediction alone.
            work_set.move_by(-s.qs);
        }

        bool new_plan = true;
        int32_t k = 0;
        int32_t start = 0;
        std::string text;
        // Each pass handles one row, with k its place within the plan. The loop ends at the
        // forecast row or on a faulty formula.
        for (;;) {
            const int32_t issue = work_set.get_field(0);
            if (new_plan) {
                k = 1;
                start = issue;
                new_plan = false;
                // Computed with the cursor on the plan's first row and not again for its later
                // rows, so every period of the plan is judged by the same values.
                faulty = !permute_by_formulas(formula.groups[0], range, prediction.numbers_1);
                if (faulty) {
                    show_message(plan_formula_wrong_text);
                    break;
                }
                // Must precede the sort, so that the codes themselves are put in order and not
                // their indexes.
                if (group_codes) map_group_code_indexes(prediction.numbers_1, range.size() - 1);
                if (c.sort) sort_ints(prediction.numbers_1, count);
                text = joined_values(prediction.numbers_1, count, texts, true);
                for (int g = 1; g < 3; ++g) {
                    plan_numbers& values = g == 1 ? prediction.numbers_2 : prediction.numbers_3;
                    if (formula.count(g) == 0) {
                        // Marks the group as unused and replaces the first value an earlier run
                        // may have left there.
                        values[0] = -1;
                        continue;
                    }
                    if (!permute_by_formulas(formula.groups[static_cast<std::size_t>(g)], range, values)) {
                        faulty = true;
                        // Leaves only the loop over the groups; the test after it shows the
                        // message and ends the walk.
                        break;
                    }
                    if (c.sort) sort_ints(values, count);
                    text += "-" + joined_values(values, count, texts, false);
                }
                if (faulty) {
                    show_message(plan_formula_wrong_text);
                    break;
                }
            }
            // The short text replaces the full one and is cut again on later rows of the plan;
            // digits and commas come out unchanged, since the first 31 bytes are the same.
            if (c.nolong) text = shorten_plan_text(text);
            const std::string plan = "【" + text + "】 ";
            // Has to come before the hit test, as the forecast row has no drawn numbers yet. The
            // end is calculated: a start of 120 with 3 periods shows 120-122.
            if (work_set.rec_no() == forecast.row()) {
                lines.push_back(std::to_string(start) + "-" + std::to_string(start + s.zq - 1) + "期计划 " + "第[" +
                                std::to_string(k) + "]期  " + title + plan + "计划进行中......     ");
                break;
            }
            if (plan_hit(rule, prediction.numbers_1, prediction.numbers_2, prediction.numbers_3)) {
                const int32_t ahead = s.zq - k;
                const int32_t here = work_set.rec_no();
                // The issue at which the plan would have ended. With zq = 3 and a hit at k = 1 it
                // is read two rows further on, which stays right where issue numbers jump; if too
                // few rows follow, it is calculated from the start. Comparing ahead with the rows
                // left avoids overflow in here + ahead for a huge zq.
                const int32_t end = ahead >= 0 && ahead <= work_set.record_count() - here
                                        ? work_set.row(here + ahead).fields[0]
                                        : start + s.zq - 1;
                lines.push_back(std::to_string(start) + "-" + std::to_string(end) + "期计划 " + "中 " +
                                std::to_string(k) + "期中 " + title + plan + std::to_string(issue) + "期" +
                                search_plan_draw_text());
                ++finished;
                max_hits = std::max(max_hits, ++hits);
                misses = 0;
                new_plan = true;
            } else if (k >= s.zq) {
                lines.push_back(std::to_string(start) + "-" + std::to_string(issue) + "期计划 " + "错       " + title +
                                plan + std::to_string(issue) + "期" + search_plan_draw_text());
                ++finished;
                ++wrong;
                max_misses = std::max(max_misses, ++misses);
                hits = 0;
                new_plan = true;
            }
            // After a finished plan the next one starts on the following row, where k is set back
            // to 1.
            work_set.next();
            ++k;
        }
    }

    lines.push_back("");
    // Counts finished plans only; the one in progress is in neither number. After a faulty formula
    // the summary covers the plans finished up to then.
    lines.push_back("当前共有" + std::to_string(finished) + "个计划，其中错误" + std::to_string(wrong) +
                    "个，正确率:" + search_plan_accuracy_text(finished, wrong) + " %");
    lines.push_back("最大连对" + std::to_string(max_hits) + "个，当前连对" + std::to_string(hits) + "个，最大连错" +
                    std::to_string(max_misses) + "个，当前连错" + std::to_string(misses) + "个");
    lines.push_back("");
    lines.push_back(lines.front() + " <善意提醒：小心参考，理性投资>");
    out.completed = !faulty;
    // Runs only after the walk has reached the forecast row, so the shared arrays hold the
    // prediction for the next draw, and work_set is back to the drawn rows.
    if (out.completed && search_plan_bet_step()) search_plan_bet_step()();
    return out;
}
