/*
 * Turns the collected main-zone conditions into lines of text, writes them to the list file and
 * opens that file in the viewer. Both menu commands first have the window collect its regular
 * rows, because the condition lists are read from shared globals. A listing object then builds the
 * lines; given a draw to judge, it copies the drawn numbers out of work_set, works out for each
 * judged line whether the condition fits them, and lets the mode decide whether the line is kept.
 * Indicator formulas are evaluated on the judged row of the shared work_set, so its cursor is
 * saved first and put back afterwards.
 */
#include "combination/zh_condition_listing.h"

#include <exception>

#include "combination/advanced_panel.h"
#include "combination/draw_shapes.h"
#include "combination/group_test.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/text_numbers.h"

namespace {

// The flags are indexed by the number itself, and the cap at 49 keeps the index inside the 50
// slots. Flags set at 3 and 12 give "3，12，", with the separator after the last number too.
std::string numbers_of(const std::array<int32_t, 50>& flags) {
    std::string out;
    for (int n = 1; n <= std::min(main_max, 49); ++n)
        if (flags[static_cast<std::size_t>(n)] != 0) out += std::to_string(n) + "，";
    return out;
}

// The formula's value on the row, compiled afresh; nothing when it does not compile or raises.
std::optional<int32_t> value_on_row(const std::string& formula, int32_t row) {
    // Saved outside the try block so that the restore below can also run after a failed compile or
    // evaluation.
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    std::optional<int32_t> v;
    try {
        const scoped_work_set use(work_set);
        // The row must be set before the compile, not just before the evaluation, because
        // identifiers are checked against the row the cursor stands on.
        work_set.set_rec_no(row);
        const tnode_cell tree = formula_compiler.compile(formula);  // checks identifiers on the row
        if (tree) v = value_at(tree, work_set, row);
    } catch (const std::exception&) {
        v.reset();
    }
    work_set.restore_cursor(cursor);
    return v;
}

// Good for one build() only, since that moves the lines out. It keeps a reference to the window,
// which therefore has to outlive it.
class listing {
public:
    // Without a draw k_ stays 0, so the checks below run over no numbers and judged() ignores what
    // they return. With one, positions 1 to k_ of the row are the drawn numbers; field 0 holds the
    // issue.
    listing(const zh_model& window, const std::optional<judged_draw>& judge) : window_(window), judge_(judge) {
        if (judge_) {
            k_ = work_main_count;
            const tdm_record& r = work_set.row(judge_->row);
            for (int p = 1; p <= k_; ++p) drawn_[static_cast<std::size_t>(p)] = r.fields[static_cast<std::size_t>(p)];
        }
    }

    // A line that is always written.
    void plain(const std::string& line) { lines_.push_back(line); }
    // A judged line: prefixed and written as the mode wants.
    void judged(const std::string& line, bool right) {
        if (!judge_) {
            lines_.push_back(line);
            return;
        }
        // With mode 2 a wrong line is dropped and a right one gets its prefix; with mode 3 it is
        // the other way round.
        if (cond_line_wanted(judge_->mode, right)) lines_.push_back((right ? "正确 " : "错误 ") + line);
    }

    std::vector<std::string> build() {
        const zh_controls& c = window_.controls();
        judged("可选号码：" + numbers_of(window_.main_optional_flags()), all_drawn_optional());
        judged("胆码：" + numbers_of(window_.main_fixed_flags()), all_fixed_drawn());
        plain("");
        if (c.cb_nothistory) plain("不允许和历史数据相同");
        if (c.cb_notequaldist) judged("去除等间距组合", !equally_spaced(drawn_.data(), k_));
        if (c.cb_specnext) judged("去除特殊连号", !special_consecutive(drawn_.data(), k_));
        if (c.cb_rcnumlimit) {
            plain("已设定了容错个数");
            plain(c.combo_rcnum_from + "<=总容错<=" + c.combo_rcnum_to);
        }
        indicators("系统指标过滤设置：", regular_indicator_conds);
        indicators("自定义指标过滤设置：", custom_indicator_conds);
        plain("");
        plain("出号设置：");
        for (int32_t j = 1; j <= number_group_conds.count; ++j)
            group(j, number_group_conds[j], group_kind::number_group, "号码组：", "");
        plain("");
        plain("尾号设置：");
        for (int32_t j = 1; j <= tail_group_conds.count; ++j) {
            const tgroup_cond& g = tail_group_conds[j];
            group(j, g, group_kind::tail_group, "尾号组：", g.same_digit_once == 1 ? "（重复号不累加）" : "");
        }
        advanced();
        return std::move(lines_);
    }

private:
    // The range test comes before the flag lookup because a number outside 0 to 49 has no flag
    // slot; such a number makes the line wrong.
    bool all_drawn_optional() const {
        for (int p = 1; p <= k_; ++p) {
            const int32_t d = drawn_[static_cast<std::size_t>(p)];
            if (d < 0 || d > 49 || window_.main_optional_flags()[static_cast<std::size_t>(d)] == 0) return false;
        }
        return true;
    }
    // The reverse of the optional check: each fixed number must be among the drawn ones. With 3
    // and 7 fixed and 3 drawn without 7, the result is false; with nothing fixed it is true.
    bool all_fixed_drawn() const {
        for (int n = 1; n <= std::min(main_max, 49); ++n) {
            if (window_.main_fixed_flags()[static_cast<std::size_t>(n)] == 0) continue;
            bool drawn = false;
            for (int p = 1; p <= k_; ++p) drawn = drawn || drawn_[static_cast<std::size_t>(p)] == n;
            if (!drawn) return false;
        }
        return true;
    }

    // Ticked advanced conditions filter too, so the listing names them; they are combination-level
    // formulas with no value on a drawn draw, so 条件对错 lists them unjudged.
    void advanced() {
        const std::vector<std::string> lines = advanced_condition_lines(window_);
        // Leaves out the title as well, unlike the other sections, whose titles stand over an
        // empty list.
        if (lines.empty()) return;
        plain("");
        plain(std::string(advanced_conditions_title));
        for (const std::string& line : lines) plain(line);
    }

    void indicators(const char* title, const tselfzb& list) {
        plain("");
        plain(title);
        for (int32_t i = 1; i <= list.count; ++i) {
            const tselfzbnode& e = list[i];
            std::string line = "<" + std::to_string(i) + ">" + e.caption + "：";
            for (const int32_t v : e.values) line += std::to_string(v) + ",";
            if (e.tolerance) line += "（容错）";
            bool right = false;
            // An entry without values is not evaluated and counts as wrong, since no value could
            // match it.
            if (judge_ && !e.values.empty()) {
                // A formula that does not compile or raises cannot have kept the draw.
                const auto v = value_on_row(e.formula, judge_->row);
                right = v && e.values.contains(*v);
            }
            judged(line, right);
        }
    }

    void group(int32_t j, const tgroup_cond& g, group_kind kind, const char* head, const char* tail) {
        std::string line = "<" + std::to_string(j) + ">" + head;
        for (int i = 0; i < g.number_count; ++i) line += std::to_string(g.numbers[static_cast<std::size_t>(i)]) + "，";
        line += "命中个数：";
        for (const int32_t h : g.hit_counts) line += std::to_string(h) + "，";
        if (g.tolerance) line += "（容错）";
        line += tail;
        bool right = false;
        if (judge_) {
            std::array<uint8_t, 8> bytes{};
            // Positions are 1-based, so the eight bytes take at most seven drawn numbers. A value
            // that does not fit a byte becomes 255 rather than wrapping: 256 would otherwise turn
            // into 0 and could count as a hit on number 0.
            for (int p = 1; p <= k_; ++p) {
                const int32_t d = drawn_[static_cast<std::size_t>(p)];
                bytes[static_cast<std::size_t>(p)] = static_cast<uint8_t>(d >= 0 && d <= 255 ? d : 255);
            }
            right = g.hit_counts.contains(group_hits(g, kind, bytes, k_));
        }
        judged(line, right);
    }

    const zh_model& window_;
    std::optional<judged_draw> judge_;
    int k_ = 0;
    std::array<int32_t, 9> drawn_{};
    std::vector<std::string> lines_;
};

// The file is written completely before the viewer is given its path. A failure to write is left
// to the click handlers, which show it as a message.
void write_and_show(const std::vector<std::string>& lines, const char* caption) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::string path = app_path(condition_list_file);
    write_file_atomic(path, utf8_to_gbk(text));
    desktop().show_text_file(caption, path);
}

}  // namespace

bool cond_line_wanted(int32_t mode, bool right) {
    if (mode == 1) return true;
    if (mode == 2) return right;
    return !right;
}

std::vector<std::string> condition_lines(const zh_model& window, const std::optional<judged_draw>& judge) {
    return listing(window, judge).build();
}

void N11Click(zh_model& window) {
    int32_t row = 0;
    std::string name;
    // Brings the regular list up to date before it is listed; the row and name it hands back are
    // not used here.
    window.collectregularzb(row, name);
    try {
        write_and_show(condition_lines(window, std::nullopt), "显示条件");
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void N13Click(zh_model& window, const std::function<std::optional<std::string>()>& choose_issue,
              const std::function<int32_t()>& choose_mode) {
    int32_t ignored_row = 0;
    std::string ignored_name;
    window.collectregularzb(ignored_row, ignored_name);
    const std::optional<std::string> chosen = choose_issue();
    if (!chosen) return;
    try {
        // The chosen issue's row; an issue not in the draws leaves the current row to be judged.
        const int32_t issue = text_to_int(trimmed(*chosen));
        int32_t row = work_set.rec_no();
        for (int32_t r = 1; r <= work_set.record_count(); ++r)
            if (work_set.row(r).fields[0] == issue) {
                // The first row with the issue wins if it occurs more than once.
                row = r;
                break;
            }
        // The fallback to the current row can still point outside the table, for instance when
        // there are no draws, and the listing reads that row directly.
        if (row < 1 || row > work_set.record_count()) {
            show_message("没有可供判断的开奖号码");
            return;
        }
        // Asked only once there is a row to judge. An unconfirmed dialog does not end the command:
        // its 0 goes on as the mode and lists the wrong lines.
        const int32_t mode = choose_mode();
        write_and_show(condition_lines(window, judged_draw{row, mode}), "条件对错");
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}
