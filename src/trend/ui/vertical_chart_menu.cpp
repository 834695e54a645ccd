// The drawn vertical trend chart at work: clicks and picks in "选号区", the popup menu pm_ver_zsd
// over a chart column, and what its commands hand to the other windows.
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QTreeWidget>

#include "combination/ui/group_notepad.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_desktop.h"
#include "combination/zh_inbox.h"
#include "indicators/indicator_page_request.h"
#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_hint.h"
#include "shell/ui/tf_xtqz.h"
#include "shell/ui/workbook_export.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "store/paint/grid_admin.h"
#include "trend/ui/tf_addpredict.h"
#include "trend/ui/tf_sjq_selfcond.h"
#include "trend/ui/tf_xhq_to_gl.h"
#include "trend/ui/vertical_chart_tab.h"
#include "trend/ui/vertical_chart_view.h"
#include "trend/vertical_attributes.h"
#include "trend/vertical_chart_export.h"
#include "trend/vertical_chart_forecast.h"
#include "trend/vertical_chart_layout.h"
#include "trend/vertical_chart_picks.h"

namespace {

constexpr const char* not_an_indicator = "空列、分布图或列表图都不是指标!";

// Splits at line feeds and drops carriage returns, so notes with either line ending give the same
// lines. Empty lines inside the note are kept, while a final line feed adds none; an empty note
// gives an empty list.
std::vector<std::string> note_lines(const std::string& note) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : note) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Has to run before the first click or scroll command, because those look up their menu items by
// the object names given here and use them unchecked.
void vertical_chart_tab::build_chart_menu() {
    f_xhq_to_gl_ = new Tf_xhq_to_gl(this);
    pm_ver_zsd_ = new QMenu(this);
    pm_ver_zsd_->setObjectName("pm_ver_zsd");
    auto item = [this](QMenu* menu, const char* name, const char* text, auto fn) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    // Ticking is done after the handler is connected, yet does not call it: setChecked() emits
    // toggled, while the handlers listen to triggered.
    auto tick = [](QAction* a, bool on, QActionGroup* group = nullptr) {
        a->setCheckable(true);
        a->setChecked(on);
        if (group != nullptr) group->addAction(a);
        return a;
    };
    item(pm_ver_zsd_, "n_ver_zsd_zq", "转至过滤", [this] { column_to_filter(); });
    item(pm_ver_zsd_, "m_ver_zsd_fq", "转至副区过滤(待合并）", [] {})->setVisible(false);
    item(pm_ver_zsd_, "mi_ver_zsd_zbpx", "指标剖析", [this] { analyse_column(); });
    item(pm_ver_zsd_, "excel1", "导出数据至excel", [this] { export_columns(); });
    pm_ver_zsd_->addSeparator();
    // An action group is exclusive by default, so choosing one item clears its partner.
    // scroll_menu_changed() can therefore read the whole state from the ticks and needs no record
    // of its own.
    auto* running = new QActionGroup(this);
    tick(item(pm_ver_zsd_, "mi_ver_zsd_start", "开始滚动", [this] { scroll_menu_changed(); }), false, running);
    tick(item(pm_ver_zsd_, "mi_ver_zsd_stop", "停止滚动", [this] { scroll_menu_changed(); }), true, running);
    QMenu* direction = pm_ver_zsd_->addMenu("滚动方向");
    auto* directions = new QActionGroup(this);
    tick(item(direction, "mi_ver_zsd_down", "向下滚动", [this] { scroll_menu_changed(); }), true, directions);
    tick(item(direction, "mi_ver_zsd_up", "向上滚动", [this] { scroll_menu_changed(); }), false, directions);
    QMenu* speed = pm_ver_zsd_->addMenu("滚动速度");
    auto* speeds = new QActionGroup(this);
    tick(item(speed, "mi_ver_zsd_slow", "慢速", [this] { scroll_menu_changed(); }), true, speeds);
    tick(item(speed, "mi_ver_zsd_mid", "中速", [this] { scroll_menu_changed(); }), false, speeds);
    tick(item(speed, "mi_ver_zsd_quick", "快速", [this] { scroll_menu_changed(); }), false, speeds);
    tick(item(speed, "mi_ver_zsd_veryquick", "特快", [this] { scroll_menu_changed(); }), false, speeds);
    pm_ver_zsd_->addSeparator();
    item(pm_ver_zsd_, "N15", "放大", [this] { set_cell_size(cell_size_ + 2); });
    // Shrinking goes in steps of 2 while the size is above 5: 7 becomes 5 and 6 becomes 4, and
    // there it stops.
    item(pm_ver_zsd_, "N16", "缩小", [this] {
        if (cell_size_ > 5) set_cell_size(cell_size_ - 2);
    });
    pm_ver_zsd_->addSeparator();
    item(pm_ver_zsd_, "n_ver_zsd_addpredict", "添加预测区", [this] { add_forecast(); });
    item(pm_ver_zsd_, "n_ver_zsd_clearpredict", "清除预测区", [this] { clear_forecast(); });
    pm_ver_zsd_->addSeparator();
    item(pm_ver_zsd_, "n_verzsd_zbcode", "查看指标代码", [this] { show_column_code(); });
    item(pm_ver_zsd_, "n_verzsd_hint", "查看提示", [this] { show_column_hint(); });
    pm_ver_zsd_->addSeparator();
    // The three ticks below belong to the column under the mouse, not to the chart. The initial
    // false is a placeholder that chart_released() replaces at a right click on a column.
    tick(item(pm_ver_zsd_, "n_ver_zsd_ylz", "显示遗漏值", [this] { toggle_column_flag(column_flag::omissions); }),
         false);
    tick(item(pm_ver_zsd_, "n_ver_zsd_zx", "显示折线", [this] { toggle_column_flag(column_flag::polyline); }), false);
    tick(item(pm_ver_zsd_, "n_ver_zsd_cyli", "显示遗漏柱形条",
              [this] { toggle_column_flag(column_flag::omission_bars); }),
         false);
    // Qt changes the tick before it calls the handler, so isChecked() is already the new state.
    // Unticking hides the hint window at once; ticking shows nothing until the next pick.
    tick(item(pm_ver_zsd_, "n_xhq_gl_hint", "选号区过滤提示",
              [this] {
                  if (!chart_action("n_xhq_gl_hint")->isChecked()) f_xhq_to_gl_->hide();
              }),
         true);
    connect(view_, &vertical_chart_view::released, this,
            [this](QPoint at, Qt::MouseButton button) { chart_released(at, button); });
}

QAction* vertical_chart_tab::chart_action(const char* name) const {
    // The search must be recursive because the direction and speed items are children of submenus.
    // A misspelt name gives a null pointer, which callers do not test, so names have to match
    // build_chart_menu() exactly.
    return pm_ver_zsd_->findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

// Each change passes on the full state, so a new speed or direction takes effect in a running
// scroll and leaves a stopped one stopped. The interval 1000 stands for the slow item, which is
// why that one is not asked for.
void vertical_chart_tab::scroll_menu_changed() {
    const bool on = chart_action("mi_ver_zsd_start")->isChecked();
    const bool down = chart_action("mi_ver_zsd_down")->isChecked();
    int interval = 1000;
    if (chart_action("mi_ver_zsd_mid")->isChecked()) interval = 800;
    if (chart_action("mi_ver_zsd_quick")->isChecked()) interval = 500;
    if (chart_action("mi_ver_zsd_veryquick")->isChecked()) interval = 200;
    set_auto_scroll(on, down, interval);
}

// ---- clicks

std::string vertical_chart_tab::chart_prefix() const {
    // Gives the start of a caption, which callers complete with a column title: an item named 跨度
    // gives 跨度之. Without a current item, or with one whose stored number is negative, the caption
    // has no prefix.
    const QTreeWidgetItem* item = tv_grid_->currentItem();
    if (item == nullptr || item->data(0, Qt::UserRole).toInt() < 0) return {};
    return item->text(0).toStdString() + "之";
}

// The column is worked out anew from the remembered point on each call, against the grid as it is
// then. A point outside the cells or a chart without data gives an empty hit, so callers have to
// test found() before using the index.
vertical_column_hit vertical_chart_tab::menu_column() const {
    const tgrid_hit cell = grid_.cell_at({vertical_menu_point_.x(), vertical_menu_point_.y()});
    if (cell.col < 0 || cell.row < 0 || data_.empty()) return {};
    return vertical_column_at(grid_, data_, cell.col);
}

void vertical_chart_tab::chart_released(QPoint at, Qt::MouseButton button, bool popup) {
    const tgrid_hit cell = grid_.cell_at({at.x(), at.y()});
    if (button == Qt::RightButton) {
        // The point must be stored first, since menu_column() reads it, and so do the menu
        // commands that run later.
        vertical_menu_point_ = at;
        const vertical_column_hit hit = menu_column();
        if (hit.found()) {
            // The shared menu items take over the flags of this column before the menu opens, so
            // the ticks show its present state.
            const titem_data_info& c = data_.columns[static_cast<std::size_t>(hit.index)];
            chart_action("n_ver_zsd_ylz")->setChecked(c.bln_showylz);
            chart_action("n_ver_zsd_zx")->setChecked(c.bln_drawlinkline);
            chart_action("n_ver_zsd_cyli")->setChecked(c.bln_showcyli);
        }
        if (cell.col >= 0 && cell.row >= 0 && popup) pm_ver_zsd_->popup(view_->mapToGlobal(at));
        return;
    }
    if (cell.col < 0 || cell.row < 0 || data_.empty()) return;
    // A selection row is recognised by the text in its first column, not by its position.
    const bool selection = grid_.get_text(0, cell.row).find(selection_row_text) != std::string::npos;
    if (!selection) {
        // Turns the row on screen into a row of the data: with 2 fixed rows and top_row 40, screen
        // row 5 gives 5 - 2 + 40 = 43.
        grid_.hl_row = cell.row - grid_.fixed_rows + grid_.top_row;
        render_chart();
        return;
    }
    if (button != Qt::LeftButton) return;
    const vertical_pick pick = click_selection_cell(grid_, data_, cell.col, cell.row);
    const bool hint_on = chart_action("n_xhq_gl_hint")->isChecked();
    // Leaves before the repaint and before the hint window hears of the click.
    if (pick.kind == vertical_pick_kind::bad_colour) {
        show_message("函数指标有误!");
        return;
    }
    if (pick.kind == vertical_pick_kind::removed && hint_on) f_xhq_to_gl_->hide();
    // The hint window is told of the pick even when hints are switched off. It is shown further
    // down, after the repaint, and only if they are on.
    if (pick.kind == vertical_pick_kind::trend)
        f_xhq_to_gl_->picked(pick.formula, chart_prefix() + pick.title, pick.value);
    render_chart();
    if (pick.kind == vertical_pick_kind::trend && hint_on) f_xhq_to_gl_->show_at(view_->mapToGlobal(at));
}

// ---- commands on the menu column

void vertical_chart_tab::column_to_filter() {
    // Takes one of three ways by column type: lists and spacers are refused, distributions have
    // their own dialog, and other columns become a condition, either directly or after the user
    // has picked values.
    const vertical_column_hit hit = menu_column();
    if (!hit.found()) return;
    const titem_data_info& c = data_.columns[static_cast<std::size_t>(hit.index)];
    if (c.gridtype == column_list || c.gridtype == column_spacer) {
        show_message("列表图暂不支持形成过滤条件。");
        return;
    }
    if (c.gridtype == column_distribution) {
        distribution_to_filter(c);
        return;
    }
    const std::string formula = vertical_column_formula(c, hit.offset);
    const std::string caption = chart_prefix() + vertical_column_title(c, hit.offset);
    const bool main_zone = is_main_zone_formula(formula);
    const vertical_picker_lines picker = vertical_column_picker_lines(c);
    // Without labelled values there is nothing to tick here, so formula and caption go over as
    // they are, to the main or the extra conditions.
    if (!picker.labelled) {
        if (main_zone)
            combination_inbox().add_indicator_condition(formula, caption);
        else
            combination_inbox().add_extra_indicator_condition(formula, caption);
        return;
    }
    // A labelled column without lines offers no choice, so the command ends without a dialog.
    if (picker.lines.empty()) return;
    const auto chosen = Tf_xtqz::run({.values = picker.lines, .formula = formula, .name = caption});
    if (!chosen) return;
    tselfzbnode e;
    e.formula = formula;
    e.caption = chosen->name;
    e.tolerance = chosen->tolerance ? 1 : 0;
    std::string line = e.caption + "  取值: ";
    for (const int k : chosen->ticked) {
        // Ticks beyond the capacity of the value list are dropped. The check stands before both
        // additions, so the text in line names exactly the values that were stored.
        if (e.values.size() >= value_list::max_values) break;
        // A labelled line stands for its index, a padded number for its value.
        const int32_t v = picker.indexed ? k : c.i_qz_from + k;
        e.values.push_back(v);
        line += std::to_string(v) + "  ";
    }
    if (e.tolerance == 1) line += "  容错";
    // The zone of the formula decides the list; outside the main zone a single extra number means
    // the blue list.
    const zh_list list = main_zone ? zh_list::custom : (work_extra_count == 1 ? zh_list::blue : zh_list::extra);
    // A full list refuses the condition and tells the user; its count stays.
    if (!combination_inbox().add_indicator_entry(list, std::move(e), line)) return;
    // The messages are built from line because e was moved into the inbox and no longer holds its
    // contents.
    if (main_zone)
        show_message("过滤条件设置结果是：" + line +
                     "。现已成功导出到vava的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
    else
        show_message("过滤条件设置结果是：" + line + "。现已成功导出到vava的" +
                     lottery_types[cur_lottery_type].extra_label +
                     "自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

void vertical_chart_tab::distribution_to_filter(const titem_data_info& c) {
    sjq_selfcond_request request;
    // An empty str_a is handled apart from the split, so that it means no labels. Labels become
    // numbered entries: 小 and 大 give 0=小 and 1=大. Without labels the entries are the plain numbers
    // from i_qz_from to i_qz_to, both included.
    const std::vector<std::string> texts =
        c.str_a.empty() ? std::vector<std::string>{} : delimited_split(c.str_a, '\\');
    if (!texts.empty()) {
        for (std::size_t k = 0; k < texts.size(); ++k) request.values.push_back(std::to_string(k) + "=" + texts[k]);
    } else {
        for (int32_t v = c.i_qz_from; v <= c.i_qz_to; ++v) request.values.push_back(std::to_string(v));
    }
    // The last part of str_b is the colour formula, not a member, and the counts are filled before
    // it is removed. Three members plus the colour formula make four parts and so the counts 0 to
    // 3, which are the possible numbers of matching members. Removing it earlier would lose the
    // highest count.
    std::vector<std::string> items = delimited_split(c.str_b, '\\');
    for (std::size_t k = 0; k < items.size(); ++k) request.counts.push_back(std::to_string(k));
    if (!items.empty()) items.pop_back();  // the colour formula
    request.members = items;
    request.caption = chart_prefix() + c.str_caption;
    const auto chosen = Tf_sjq_selfcond::run(request);
    if (!chosen) return;
    tselfzbnode e;
    e.caption = chosen->caption;
    e.formula = chosen->formula;
    e.tolerance = chosen->tolerance ? 1 : 0;
    std::string line = e.caption + (chosen->tolerance ? "  容错" : "") + "  取值: ";
    for (int32_t v : chosen->counts) {
        e.values.push_back(v);
        line += std::to_string(v) + " ";
    }
    // Copied now because the next step moves e away, while the final message still needs the
    // caption.
    const std::string caption = e.caption;
    // A full list refuses the condition and tells the user; its count stays.
    if (!combination_inbox().add_indicator_entry(zh_list::custom, std::move(e), line)) return;
    show_message(caption + "的过滤取值已设置好,可在vava的自定义指标中查看");
}

// Narrows menu_column() to columns that have an indicator formula. A point outside the columns
// returns quietly, while a distribution, list or spacer column is explained to the user; in both
// cases the caller sees an empty hit and just stops.
vertical_column_hit vertical_chart_tab::indicator_menu_column() const {
    const vertical_column_hit hit = menu_column();
    if (!hit.found()) return {};
    const uint8_t kind = data_.columns[static_cast<std::size_t>(hit.index)].gridtype;
    if (kind == column_distribution || kind == column_list || kind == column_spacer) {
        show_message(not_an_indicator);
        return {};
    }
    return hit;
}

void vertical_chart_tab::analyse_column() {
    const vertical_column_hit hit = indicator_menu_column();
    if (!hit.found()) return;
    const titem_data_info& c = data_.columns[static_cast<std::size_t>(hit.index)];
    // The management page takes the formula and the name into its edits and runs its analysis, so
    // the user sees there what was analysed and can change it.
    ask(indicator_page_analysis_request{.formula = vertical_column_formula(c, hit.offset),
                                        .name = chart_prefix() + vertical_column_title(c, hit.offset)});
}

void vertical_chart_tab::show_column_code() {
    const vertical_column_hit hit = indicator_menu_column();
    if (!hit.found()) return;
    const titem_data_info& c = data_.columns[static_cast<std::size_t>(hit.index)];
    const auto shown = Tf_text::run({.caption = "指标代码显示",
                                     .label = vertical_column_title(c, hit.offset) + "的指标代码",
                                     .text = vertical_column_formula(c, hit.offset),
                                     .ok_caption = "复制代码"});
    // What is copied is the text the dialog returns, trimmed at both ends. Cancelling leaves the
    // clipboard as it was.
    if (shown) QApplication::clipboard()->setText(QString::fromStdString(shown->text).trimmed());
}

void vertical_chart_tab::show_column_hint() {
    // Uses menu_column() and not the narrower indicator_menu_column(), because a note can be read
    // for distributions and lists too.
    const vertical_column_hit hit = menu_column();
    if (!hit.found()) return;
    Tf_hint::run({.lines = note_lines(data_.columns[static_cast<std::size_t>(hit.index)].str_note)});
}

// Changes the flag in the chart's settings in grid_admin, not in the drawn data_, and lets
// refresh_chart() bring it to the screen.
void vertical_chart_tab::toggle_column_flag(column_flag flag) {
    const vertical_column_hit hit = menu_column();
    if (!hit.found() || chart_index_ < 0 || chart_index_ >= grid_admin.tgridsetting.item_count) return;
    tgrid_item& chart = grid_admin.tgridsetting.items[static_cast<std::size_t>(chart_index_)];
    // The index was found in data_ but is used on the items of the settings, so both must keep the
    // columns in the same order. This check covers settings with fewer columns.
    if (hit.index >= chart.item_count) return;
    titem_data_info& c = chart.items[static_cast<std::size_t>(hit.index)];
    // A reference to the chosen field, so the line below changes the setting itself.
    bool& value = flag == column_flag::omissions  ? c.bln_showylz
                  : flag == column_flag::polyline ? c.bln_drawlinkline
                                                  : c.bln_showcyli;
    value = !value;
    const char* name = flag == column_flag::omissions  ? "n_ver_zsd_ylz"
                       : flag == column_flag::polyline ? "n_ver_zsd_zx"
                                                       : "n_ver_zsd_cyli";
    // Qt has already flipped the tick on the click. Setting it from the stored flag makes the flag
    // decide.
    chart_action(name)->setChecked(value);
    refresh_chart();
}

void vertical_chart_tab::add_forecast() {
    const auto numbers = Tf_addpredict::run({.mask = forecast_input_mask(work_main_count, work_extra_count)});
    // The other chart pages are told only when numbers were entered, and after the row is in
    // place. The refill and the redraw below run after a cancel as well.
    if (numbers) {
        set_forecast_numbers(*numbers);
        zh_desktop().chart_pages_draws_changed();
    }
    refill_range();
    tab_shown();
}

void vertical_chart_tab::clear_forecast() {
    // Without a forecast row the command does nothing. Otherwise the row has to be gone before the
    // other pages are told and the range is filled again, or they would still count it.
    if (!forecast_row_present()) return;
    delete_forecast_row();
    zh_desktop().chart_pages_draws_changed();
    refill_range();
    tab_shown();
}

void vertical_chart_tab::export_columns() {
    const bool all = ask_yes_no("如果想导出当前图表中所有的子图数据，请选“是”;如果只导出当前子图，请选“否”？", "选择");
    std::vector<titem_data_info> columns;
    if (all) {
        if (chart_index_ >= 0 && chart_index_ < grid_admin.tgridsetting.item_count) {
            const tgrid_item& chart = grid_admin.tgridsetting.items[static_cast<std::size_t>(chart_index_)];
            // item_count, not the size of the container, says how many items are in use, so the
            // copy stops there.
            columns.assign(chart.items.begin(), chart.items.begin() + chart.item_count);
        }
    } else {
        const vertical_column_hit hit = menu_column();
        // A single column comes from the point of the right click; if no column lies there,
        // nothing is exported.
        if (!hit.found()) return;
        columns.push_back(data_.columns[static_cast<std::size_t>(hit.index)]);
    }
    vertical_export out;
    try {
        out = vertical_export_sheet(columns);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    open_workbook({out.sheet});
    if (!out.error.empty()) show_message(out.error);
}
