/*
 * Moves formula sets between files and the current plan, and hands forecasts or memo codes to the
 * combination inbox as conditions or bets. The transfers share one order: check that something
 * usable is shown, ask about the tolerance where a condition is built, build the transfer, then
 * offer it to the inbox. The page switch and the closing message come only after the inbox has
 * accepted, so a refusal ends the command early.
 */
#include "killplans/ui/formula_set_commands.h"

#include <algorithm>

#include "combination/tolerance_question.h"
#include "combination/zh_inbox.h"
#include "killplans/kill_transfers.h"
#include "killplans/plan_evaluation.h"
#include "killplans/ui/forecast_transfers.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "store/lottery_types.h"

void import_formula_set(Tf_tdsh& window, plan_kind kind) {
    const std::optional<std::string> path =
        messages().choose_open_file(" 打开公式集文件", formula_set_filter, app_dir() + "save");
    if (!path) return;
    kill_plans_model& model = window.model();
    // An unreadable file throws before anything changes; the page's guard shows why.
    const std::vector<std::string> lines = parse_formula_set(read_file_bytes(*path), plan_slots(kind));
    // A copy of the plan as it stands, so that a position skipped below keeps its formula and an
    // early return leaves the model as it was.
    std::vector<std::string> formulas = model.table(kind).plan(model.tab(kind).plan);
    // Only grows here, so formulas[j] exists for every line of the file and the old formulas are
    // still there for skipped positions.
    formulas.resize(std::max(formulas.size(), lines.size()));
    int count = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        // 不定位杀号 skips blank lines: the position keeps its formula and is not counted.
        if (kind == plan_kind::hmsh && lines[j].find_first_not_of(' ') == std::string::npos) continue;
        formulas[j] = lines[j];
        // For hmsh, the lines A, blank, C over the formulas X, Y, Z give A, Y, C and a count of 2.
        // For the other kinds a blank line replaces the formula and is counted.
        ++count;
    }
    // A file without formulas would leave the tab with none in use: nothing changes.
    if (count == 0) return;
    // Formulas after the file's last line are dropped: a plan of five and a file of three lines
    // leave three.
    formulas.resize(lines.size());
    // The file first: when it cannot be written the table, the count and the edit stay as they were.
    if (!model.save_plan_formulas(kind, formulas)) return;
    // count_changed is given only the kind, so the new count has to be in the model before the
    // call.
    model.tab(kind).formula_count = std::to_string(count);
    model.count_changed(kind);
    window.save_found_plans(kind, formulas);
}

void save_formula_set(Tf_tdsh& window, plan_kind kind) {
    const bool whole = messages().ask_yes_no("如果想保存当前整个方案，请选“是”;如果只保存当前所用公式组，请选“否”？",
                                             "选择", answer::yes);
    kill_plans_model& model = window.model();
    // Yes takes the slots in use, no only the number of formulas set for the tab.
    const int k = whole ? model.slots_in_use(kind) : model.formula_count(kind);
    const std::optional<std::string> chosen =
        messages().choose_save_file("保存公式集", formula_set_filter, app_dir() + "save");
    if (!chosen) return;
    std::vector<std::string> formulas = model.table(kind).plan(model.tab(kind).plan);
    // The clamp keeps a negative k from turning into a huge size and a large k from adding empty
    // formulas.
    formulas.resize(static_cast<std::size_t>(std::clamp<int>(k, 0, static_cast<int>(formulas.size()))));
    write_file_atomic(with_extension(*chosen, ".txt"), formula_set_bytes(formulas));
}

namespace {

// The values behind the labels of formulas 1..G on the 形态 grid's forecast row; a formula that
// failed there predicts nothing.
std::vector<int32_t> shown_xtjs_forecast(const Tf_tdsh& window, plan_kind kind, int g) {
    std::vector<int32_t> forecast;
    const plan_evaluation_result* shown = window.shown_result(kind);
    if (!shown || !shown->ran) return forecast;
    const plan_value_matrix& m = shown->matrix;
    for (int k = 0; k < std::min(g, m.formulas); ++k) {
        // The values lie row by row with one entry per formula, and the forecast row follows the
        // walked draws: with 100 draws and 20 formulas, k = 3 is entry 100 * 20 + 3 = 2003.
        const std::size_t cell = static_cast<std::size_t>(m.walked) * m.formulas + k;
        // A matrix that stops before the forecast row ends the loop, leaving the forecast empty or
        // short.
        if (cell >= m.values.size()) break;
        if (cell >= m.failed.size() || !m.failed[cell]) forecast.push_back(m.values[cell]);
    }
    return forecast;
}

}  // namespace

void forecast_to_number_group(Tf_tdsh& window, plan_kind kind) {
    const plan_evaluation_result* shown = window.shown_result(kind);
    if (!shown || !shown->ran) return;
    // A cell that is not a number stops here, before the combination window changes.
    const std::optional<std::vector<int32_t>> forecast = shown_forecast_cells(window, kind);
    // Tested before the tolerance question, so the user is not asked about a transfer that has
    // nothing to hand over.
    if (!forecast || !forecast_has_values(*forecast, main_min, main_max)) return;
    const bool tolerant = ask_tolerance();
    kill_group_transfer t = number_group_transfer(*forecast, main_min, main_max, kind == plan_kind::hmtd, tolerant,
                                                  window.tab_caption(kind));
    // A full list refuses the condition and says so itself.
    if (!combination_inbox().add_group_entry(zh_list::number_groups, t.condition, t.line)) return;
    combination_inbox().switch_pages("ts_zqgl", "ts_zh_selfcond");
    show_message(t.message);
}

void selfsh_forecast_to_condition(Tf_tdsh& window) {
    const kill_plans_model& model = window.model();
    // The code, the caption and the range used below belong to a loaded file, so without one the
    // command does nothing.
    if (!model.selfsh_file()) return;
    const scs_plans& scs = model.selfsh();
    if (scs.code.find("f_") != std::string::npos) {
        show_message("暂不提供副区指标的过滤条件转换,请手工设置。");
        return;
    }
    const plan_evaluation_result* shown = window.shown_result(plan_kind::selfsh);
    if (!shown || !shown->ran) return;
    const std::optional<std::vector<int32_t>> forecast = shown_forecast_cells(window, plan_kind::selfsh);
    if (!forecast || !forecast_has_values(*forecast, scs.from, scs.to)) return;
    const bool tolerant = ask_tolerance();
    // An empty caption is replaced by the code, so the condition still carries a name. The
    // forecast is judged against the file's own range rather than main_min..main_max.
    kill_indicator_transfer t =
        selfsh_transfer(*forecast, scs.from, scs.to, scs.caption.empty() ? scs.code : scs.caption, scs.code, tolerant);
    // Only the condition is moved out of t; its line and its message stay valid, and the message
    // is shown after the entry is accepted.
    if (!combination_inbox().add_indicator_entry(zh_list::custom, std::move(t.condition), t.line)) return;
    combination_inbox().switch_pages({}, "ts_zh_selfzb");
    show_message(t.message);
}

namespace {

// The memo's codes, or none after the message of the button when it still shows its help.
std::optional<std::vector<int32_t>> ddtj_memo_codes(const Tf_tdsh& window, const char* button) {
    const ddtj_memo memo = read_ddtj_memo(ss(window.panel(plan_kind::ddtj)->memo_text()));
    // Only the help text brings up the message, whose ending depends on the button's caption. Any
    // other state without codes returns nothing silently.
    if (memo.state == ddtj_memo_state::help_text)
        show_message(std::string("请先在大底图表的某一期点击一下，在右下角列表里就会显示相应号码数据，再点击“") +
                     button +
                     (std::string(button) == "形成条件" ? "”按钮就会将这些号码形成大底条件。"
                                                        : "”按钮就会将这些号码转到vava中的投注号码列表里。"));
    if (memo.state != ddtj_memo_state::codes) return std::nullopt;
    return memo.codes;
}

}  // namespace

void ddtj_codes_to_condition(Tf_tdsh& window) {
    const std::optional<std::vector<int32_t>> codes = ddtj_memo_codes(window, "形成条件");
    if (!codes) return;
    const bool tolerant = ask_tolerance();
    // The flag tells ddtj_condition whether the tab's style is single, read from the model at the
    // moment of the click.
    kill_indicator_transfer t = ddtj_condition(*codes, window.model().ddtj() == ddtj_style::single, tolerant);
    if (!combination_inbox().add_indicator_entry(zh_list::custom, std::move(t.condition), t.line)) return;
    show_message(t.message);
    combination_inbox().switch_pages({}, "ts_zh_selfzb");
}

void ddtj_codes_to_bets(Tf_tdsh& window) {
    const std::optional<std::vector<int32_t>> codes = ddtj_memo_codes(window, "转至投注");
    if (!codes) return;
    // No tolerance is asked here, because the codes go over as bets and not as a condition.
    const std::vector<tcombo_row> bets = ddtj_bets(*codes, work_main_count);
    // More bets than the list holds are refused with the window's message, the list unchanged.
    if (!combination_inbox().hand_over_bets(bets, true)) return;
    show_message(
        "已将上面结果栏中号码转至vava中的投注结果列表，用户可以在此基础上，通过设置过滤条件，利用继续过滤进一步缩小投注"
        "注数。");
}

void xtjs_forecast_to_condition(Tf_tdsh& window) {
    kill_plans_model& model = window.model();
    // The group pairs style is turned away with its own text before the forecast is looked at.
    if (is_xtjs_group_pairs(model.xtjs())) {
        show_message(xtjs_group_pairs_text);
        return;
    }
    const plan_evaluation_result* shown = window.shown_result(plan_kind::xtjs);
    const std::optional<xtjs_style> style = model.xtjs_style_now();
    // style is dereferenced from here on, so a tab without a current style has to stop at this
    // line.
    if (!shown || !shown->ran || !style) return;
    // Read from the result's matrix and not through shown_forecast_cells: this grid shows labels,
    // while the range test and the condition need the values. Formulas that failed are left out,
    // so the list may be shorter than the formula count and an index in it is not a formula
    // number.
    const std::vector<int32_t> forecast =
        shown_xtjs_forecast(window, plan_kind::xtjs, model.formula_count(plan_kind::xtjs));
    if (!forecast_has_values(forecast, style->lo, style->hi)) return;
    const bool tolerant = ask_tolerance();
    kill_indicator_transfer t = xtjs_transfer(forecast, style->lo, style->hi, style->caption, style->formula, tolerant);
    // A full list refuses the condition and says so itself.
    if (!combination_inbox().add_indicator_entry(zh_list::custom, std::move(t.condition), t.line)) return;
    combination_inbox().switch_pages({}, "ts_zh_selfzb");
    show_message(t.message);
}

void register_formula_set_commands() {
    // These commands are tied to the xtjs tab whichever tab is in front; the functions behind the
    // first two take the kind as a parameter.
    tdsh_commands().set(tdsh_command_id::n_savegsz, [](Tf_tdsh& w) { save_formula_set(w, plan_kind::xtjs); });
    tdsh_commands().set(tdsh_command_id::n_drgs, [](Tf_tdsh& w) { import_formula_set(w, plan_kind::xtjs); });
    tdsh_commands().set(tdsh_command_id::n_yctogl, [](Tf_tdsh& w) { xtjs_forecast_to_condition(w); });
}
