/*
 * Counts how many candidates each chosen condition refuses on its own, and uses the counts for a
 * written report and for reordering the custom indicators. Both commands go through count_removed,
 * which collects and compiles the condition lists, runs the counting job and frees the compiled
 * formulas again before returning. The counts come back by position only, in the order of the
 * condition numbers asked for. The callers then match them to the global lists, so those lists
 * must keep their order and length until the counts have been used.
 */
#include "combination/zh_statistics.h"

#include <algorithm>
#include <numeric>

#include "combination/bet_transforms.h"
#include "combination/candidate_runs.h"
#include "combination/zh_bet_commands.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/text_numbers.h"

namespace {

__extension__ typedef __int128 wide_int;  // removed x 10000 for any count of candidates

// The separator follows the last value too: 1 and 2 with a comma give "1,2,", and an empty list
// gives an empty text.
template <class Values>
std::string each(const Values& values, const char* after) {
    std::string out;
    for (const auto v : values) out += std::to_string(v) + after;
    return out;
}

std::string group_numbers(const tgroup_cond& g, const char* after) {
    std::string out;
    for (int i = 0; i < g.number_count; ++i) out += std::to_string(g.numbers[static_cast<std::size_t>(i)]) + after;
    return out;
}

// Steps 1 to 5 of both commands and the counts of the conditions asked for: the lists collected
// and compiled, the cut issue read, the forecast row gone, then the counting job. Nothing when a
// step stops the command (its message shown) or the user cancels; the formulas are freed then.
using condition_choice = std::vector<int32_t> (*)(const compiled_conditions::sizes&);

// Collecting comes first because it fills regular_indicator_conds, which compilecond then reads. A
// ticked row without values only brings a warning and the count goes on, while a formula that does
// not compile ends the command.
std::optional<std::vector<int64_t>> count_removed(zh_model& window, condition_choice which, const char* wait_text) {
    int32_t row = 0;
    std::string name;
    if (!window.collectregularzb(row, name))
        show_message("第" + std::to_string(row + 1) + "个指标(" + name + ")选中后，尚未取值,计算时将被忽略");
    if (!window.compilecond()) return std::nullopt;
    // Frees the compiled conditions on every way out from here: success, cancel or exception. The
    // set reference below points into them, so it must not be used beyond this function.
    struct free_after {
        zh_model& w;
        ~free_after() { w.freecond(); }
    } guard{window};
    try {
        // The draws before the chosen issue; all of them for "未开奖期" or an issue not found.
        int32_t history = -1;
        const std::string text = trimmed(window.controls().cb_glqh_text);
        if (text != transform_texts::not_yet_drawn) {
            const int32_t issue = text_to_int(text);
            for (int32_t r = 1; r <= work_set.record_count(); ++r)
                if (work_set.row(r).fields[0] == issue) {
                    // An issue found in row 120 gives 119 earlier draws, and one in row 1 gives 0,
                    // which differs from the -1 that stands for all draws.
                    history = r - 1;
                    break;
                }
        }
        // Must precede copy_rows_to, so that the draws handed to the job are copied after the
        // forecast row has been cleared.
        if (forecast_row_present()) clear_forecast(window);
        t_s_dm draws;
        work_set.copy_rows_to(draws);
        const compiled_conditions& set = *window.compiled();
        const std::vector<int32_t> conditions = which(set.counts());
        const candidate_space space = candidate_space::current();
        std::optional<std::vector<int64_t>> counts;
        const bool completed = run_long_job(wait_text, [&](job_control& control) {
            counts = count_refused_each(set, conditions, space, draws, default_job_threads(), &control, history);
        });
        // A cancelled job yields no result at all, even if counts was already assigned.
        if (!completed) return std::nullopt;
        return counts;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return std::nullopt;
    }
}

}  // namespace

// Gives the percentage with at most two decimals and no trailing zeros: 1 of 8 is 1250 hundredths
// and reads "12.5", 2 of 3 reads "66.67". A total of zero or less gives "0" instead of dividing.
std::string removal_share(int64_t removed, int64_t total) {
    if (total <= 0) return "0";
    // Hundredths of a percent, rounded half to even on the exact quotient.
    const wide_int scaled = static_cast<wide_int>(removed) * 10000;
    wide_int q = scaled / total;
    const wide_int rest = scaled % total;
    // The remainder is compared in integers, so no floating-point error can shift a tie. With a
    // total of 20000, 1 removed is exactly half a hundredth and stays 0, while 3 removed is one
    // and a half and becomes 2, shown as "0.02".
    if (2 * rest > total || (2 * rest == total && q % 2 != 0)) ++q;
    const auto hundredths = static_cast<int64_t>(q);
    std::string text = std::to_string(hundredths / 100);
    const int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        // The tens digit is written even when it is 0, otherwise 5 hundredths would read as ".5"
        // instead of ".05".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

// Expects the counts in the order regular, custom, number groups, tail groups. The index n runs on
// across the four loops while the shown numbers restart at 1: with 2 regular and 3 custom entries,
// the first number group takes removed[5].
std::vector<std::string> removal_lines(const std::vector<int64_t>& removed, int64_t total) {
    std::vector<std::string> lines{"以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数："};
    std::size_t n = 0;
    const auto count_of = [&](std::size_t i) {
        // A vector shorter than the lists reads as 0 removed rather than past its end.
        const int64_t r = i < removed.size() ? removed[i] : 0;
        return "：滤除注数" + std::to_string(r) + "注，滤除比例" + removal_share(r, total) + "%";
    };
    for (int32_t i = 1; i <= regular_indicator_conds.count; ++i, ++n) {
        // The heading goes out with the first entry, so an empty list leaves no heading behind.
        if (i == 1) lines.push_back("系统指标过滤设置：");
        const tselfzbnode& e = regular_indicator_conds[i];
        lines.push_back("<" + std::to_string(i) + ">" + e.caption + ":" + each(e.values, ",") + count_of(n));
    }
    for (int32_t i = 1; i <= custom_indicator_conds.count; ++i, ++n) {
        if (i == 1) lines.insert(lines.end(), {"", "自定义指标过滤设置："});
        const tselfzbnode& e = custom_indicator_conds[i];
        lines.push_back("<" + std::to_string(i) + ">" + e.caption + ":" + each(e.values, ",") + count_of(n));
    }
    for (int32_t j = 1; j <= number_group_conds.count; ++j, ++n) {
        if (j == 1) lines.insert(lines.end(), {"", "出号设置："});
        const tgroup_cond& g = number_group_conds[j];
        lines.push_back("<" + std::to_string(j) + ">号码组:" + group_numbers(g, ",") +
                        "命中个数:" + each(g.hit_counts, ",") + count_of(n));
    }
    for (int32_t j = 1; j <= tail_group_conds.count; ++j, ++n) {
        if (j == 1) lines.insert(lines.end(), {"", "尾号设置："});
        const tgroup_cond& g = tail_group_conds[j];
        lines.push_back("<" + std::to_string(j) + ">尾号组:" + group_numbers(g, ",") + "命中个数:" +
                        each(g.hit_counts, ",") + (g.same_digit_once == 1 ? "(重复号不累加)" : "") + count_of(n));
    }
    return lines;
}

void n_lcxdClick(zh_model& window) {
    // Every condition but the advanced ones.
    const auto counts = count_removed(
        window,
        [](const compiled_conditions::sizes& s) {
            // Condition numbers start at 1 and run through the four lists in turn, the same order
            // in which removal_lines consumes the counts.
            std::vector<int32_t> all(static_cast<std::size_t>(s.regular + s.custom + s.groups + s.tails));
            std::iota(all.begin(), all.end(), 1);
            return all;
        },
        "正在计算中，请稍候...");
    if (!counts) return;
    try {
        const std::vector<std::string> lines = removal_lines(*counts, candidate_space::current().count());
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        const std::string path = app_path(removal_list_file);
        // The file is complete before the viewer is asked to show it; an orvanta_error from the
        // conversion or the write is reported and the viewer is not opened.
        write_file_atomic(path, utf8_to_gbk(text));
        desktop().show_text_file("滤除详单", path);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Sorts the custom indicators by the candidates each refuses alone. The direction is asked before
// the counting, so cancelling there costs nothing and changes nothing.
void N27Click(zh_model& window) {
    const answer a = ask_yes_no_cancel(
        "选择\"是\"则将列表中自定义指标条件按所滤除注数从多到少的顺序排列，选择\"否\"则按从少到多的顺序排列", "选择");
    if (a == answer::cancel) return;
    const bool descending = a == answer::yes;
    const auto counts = count_removed(
        window,
        [](const compiled_conditions::sizes& s) {
            std::vector<int32_t> custom(static_cast<std::size_t>(s.custom));
            // Custom conditions are numbered after the regular ones: with 4 regular and 3 custom,
            // 5, 6 and 7 are asked for, and counts[0] belongs to the first custom entry.
            std::iota(custom.begin(), custom.end(), s.regular + 1);
            return custom;
        },
        "正在排序中，请稍候...");
    if (!counts) return;
    const int32_t n = custom_indicator_conds.count;
    std::vector<int32_t> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions instead of entries, so the same order can be applied to the list box lines.
    // Being stable, it keeps equal counts in their present order: 5, 9, 5 descending gives
    // positions 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a_, int32_t b_) {
        const int64_t ca = (*counts)[static_cast<std::size_t>(a_)];
        const int64_t cb = (*counts)[static_cast<std::size_t>(b_)];
        return descending ? ca > cb : ca < cb;
    });
    std::vector<tselfzbnode> entries;
    entries.reserve(order.size());
    // The entries are copied out first, because writing them straight back would overwrite ones
    // still to be moved. The list is 1-based, the positions 0-based.
    for (const int32_t i : order) entries.push_back(custom_indicator_conds[i + 1]);
    for (int32_t j = 0; j < n; ++j) custom_indicator_conds[j + 1] = std::move(entries[static_cast<std::size_t>(j)]);
    // Line i belongs to entry i + 1: the lines move with their entries.
    std::vector<std::string>& lines = window.lines(zh_list::custom);
    // The lines can follow the order only if there is exactly one per entry; otherwise they are
    // left to the refresh step, which rebuilds them from the sorted list.
    if (static_cast<int32_t>(lines.size()) == n) {
        std::vector<std::string> moved;
        moved.reserve(lines.size());
        for (const int32_t i : order) moved.push_back(lines[static_cast<std::size_t>(i)]);
        lines = std::move(moved);
    } else {
        zh_model::steps().refresh_selfzb_list(window);
    }
    window.notify(zh_changed::conditions);
}
