// The prediction page's transfers of the forecast row to the combination window.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <exception>

#include "combination/zh_capacity.h"
#include "combination/zh_inbox.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "prediction/magic_transfers.h"
#include "prediction/ui/magic_groups_tab.h"
#include "prediction/ui/magic_kill_tab.h"
#include "prediction/ui/tf_fwfs.h"
#include "prediction/ui/tf_predict.h"
#include "shell/dialog_requests.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"

namespace {

// A transfer adds at least one entry to the custom list: a full list refuses it before anything
// (the dialog of the transfer included) is shown.
bool transfer_custom_room() {
    // The refusal is shown here, so callers only have to return on false.
    if (!custom_indicator_conds.full()) return true;
    show_message(custom_indicator_full_text());
    return false;
}

// The members as one group through the combination window's group dialog.
void transfer_group(const std::vector<magic_member>& members) {
    // When nothing provides the group dialog the transfer ends silently, before the room check
    // could show its message.
    if (!is_provided<condition_group_request>()) return;
    if (!transfer_custom_room()) return;
    try {
        // An empty request means the members could not be made into one group and is reported as
        // too many. Exceptions thrown while preparing, or by the dialog itself, end as a message
        // in the handler below. The done message needs a true answer from the dialog.
        const auto request = prepare_magic_condition_group(members);
        if (!request) {
            show_message(magic_group_too_many);
            return;
        }
        if (ask<condition_group_request>(*request)) show_message(magic_group_done);
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

// The forecast row's text of a grid column, empty outside the grid.
std::string transfer_forecast_cell(const magic_group_result& r, int32_t c) {
    // The forecast sits one row below the walked ones: with walked at 30 this reads row 31, so the
    // grid must have at least 32 rows. Anything outside gives an empty text instead of a read past
    // the grid.
    const int32_t row = r.walked + 1;
    if (c < 0 || c >= r.grid.cols || row >= r.grid.rows) return {};
    return r.grid.text(row, c);
}

}  // namespace

// Group s takes five grid columns starting at 5 * (s - from) + 3, and its three texts are the last
// three of them. The first group reads columns 5, 6 and 7, the second 10, 11 and 12.
void Tf_predict::b_dz_tjzClick() {
    const magic_group_result& r = ts_dz->last_result();
    const magic_group_options o = ts_dz->options();
    const int32_t from = o.from;
    const int32_t to = o.to;
    std::vector<magic_member> members;
    for (int32_t s = from; s <= to; ++s) {
        const int32_t b = 5 * (s - from) + 3;
        members.push_back(magic_split_member(transfer_forecast_cell(r, b + 2), transfer_forecast_cell(r, b + 3),
                                             transfer_forecast_cell(r, b + 4)));
    }
    transfer_group(members);
}

// Blocks are four columns wide here and only the third column is used: the first group reads
// column 5, the second column 9.
void Tf_predict::b_mldz_tjzClick() {
    const magic_group_result& r = ts_mldz->last_result();
    const magic_group_options o = ts_mldz->options();
    const int32_t from = o.from;
    const int32_t to = o.to;
    std::vector<magic_member> members;
    for (int32_t s = from; s <= to; ++s)
        members.push_back(
            magic_fixed_member(transfer_forecast_cell(r, 4 * (s - from) + 5), o.group_size, o.count_once));
    transfer_group(members);
}

void Tf_predict::b_mlszh_tjzClick() {
    const magic_kill_result& r = ts_mlszh->last_result();
    const tmlszh_fa* scheme = ts_mlszh->schemes().current_scheme();
    // Without a current scheme or a computed plan there is nothing to build members from, so the
    // click does nothing.
    if (!scheme || r.plan_numbers.empty()) return;
    std::vector<magic_member> members;
    // plan_numbers and forecast_values run in parallel; the loop stops at the shorter one.
    for (std::size_t k = 0; k < r.plan_numbers.size() && k < r.forecast_values.size(); ++k) {
        const int32_t j = r.plan_numbers[k];
        // Plan numbers count from 1 while scheme->data counts from 0, so plan 1 reads data[0]. A
        // number outside 1 to mlszh_max_plans is skipped, and the remaining plans still go into
        // the group.
        if (j < 1 || j > mlszh_max_plans) continue;
        members.push_back(magic_kill_member(scheme->data[static_cast<std::size_t>(j - 1)], r.forecast_values[k], false,
                                            lottery_types[cur_lottery_type].lotto_style == 1));
    }
    transfer_group(members);
}

void Tf_predict::n_mldz_tjClick(int32_t col) {
    const magic_group_result& r = ts_mldz->last_result();
    // Columns 3 to 6 belong to block 0, 7 to 10 to block 1. The col < 3 test below cannot be
    // dropped: integer division rounds toward zero, so column 2 would also give block 0.
    const int32_t block = (col - 3) / 4;
    if (col < 3 || block >= r.schemes) return;
    const magic_group_options o = ts_mldz->options();
    const magic_member m = magic_fixed_member(transfer_forecast_cell(r, 4 * block + 5), o.group_size, o.count_once);
    combination_inbox().add_indicator_condition(m.entry.formula, m.entry.caption);
}

void Tf_predict::n_dz_tjClick(int32_t col) {
    const magic_group_result& r = ts_dz->last_result();
    const int32_t block = (col - 3) / 5;
    // The room check stands last so that its message appears only for a click on a real block, and
    // before the dialog asks for anything. Blocks are five columns wide: column 9 gives block 1,
    // whose texts are in columns 10 to 12.
    if (col < 3 || block >= r.schemes || !transfer_custom_room()) return;
    Tf_fwfs d(this);
    d.set_groups({transfer_forecast_cell(r, 5 * block + 5), transfer_forecast_cell(r, 5 * block + 6),
                  transfer_forecast_cell(r, 5 * block + 7)});
    // show_fwfs, when set, takes the place of the modal dialog and decides whether the answer
    // counts.
    const bool ok = show_fwfs ? show_fwfs(d) : d.exec() == QDialog::Accepted;
    if (!ok) return;
    const split_condition_answer a = d.answer();
    const auto& [g1, g2, g3] = a.groups;
    tselfzbnode entry;
    entry.formula = magic_split_cells_formula(g1, g2, g3);
    entry.caption = "分位不定位垃圾复式(" + g1 + "," + g2 + "," + g3 + ")";
    entry.tolerance = a.tolerance ? 1 : 0;
    entry.values = value_list{a.filter_out ? 1 : 0};
    // Made once the entry is complete, because the same line goes both to the list and into the
    // message.
    const std::string line = magic_split_single_line(entry);
    if (!combination_inbox().add_indicator_condition_line(indicator_condition_list::custom, entry, line)) return;
    show_message("过滤条件：" + line +
                 "。现已成功导出到vava的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

void Tf_predict::n_mlszh_tjClick(int32_t col) {
    const magic_kill_result& r = ts_mlszh->last_result();
    const tmlszh_fa* scheme = ts_mlszh->schemes().current_scheme();
    // Three columns a plan: columns 3 to 5 give k = 0, 6 to 8 give k = 1. Here k is a position in
    // plan_numbers, not the plan number, which is looked up below.
    const int32_t k = (col - 3) / 3;
    if (!scheme || col < 3 || k >= static_cast<int32_t>(r.plan_numbers.size()) ||
        k >= static_cast<int32_t>(r.forecast_values.size()))
        return;
    const int32_t j = r.plan_numbers[static_cast<std::size_t>(k)];
    if (j < 1 || j > mlszh_max_plans || !transfer_custom_room()) return;
    magic_member m =
        magic_kill_member(scheme->data[static_cast<std::size_t>(j - 1)], r.forecast_values[static_cast<std::size_t>(k)],
                          true, lottery_types[cur_lottery_type].lotto_style == 1);
    // The tolerance has to be set before magic_kill_single_line reads the entry, or the line would
    // not carry the answer.
    m.entry.tolerance = ask_yes_no("是否进行容错?", "容错选择", answer::no) ? 1 : 0;
    zh_inbox zh = combination_inbox();
    if (!zh.add_indicator_condition_line(indicator_condition_list::custom, m.entry, magic_kill_single_line(m.entry)))
        return;
    zh.show_custom_conditions();
    // The heading is taken from the middle column of the plan's three, column 7 for k = 1. A grid
    // without that column leaves the name in the message empty.
    const int32_t header_col = 3 * k + 4;
    const std::string header = header_col < r.grid.cols ? r.grid.text(0, header_col) : std::string();
    show_message("已将“" + header + "”预测期的推荐数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
}
