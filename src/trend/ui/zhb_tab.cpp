/*
 * Drives two pages: one converts an indicator's value series into a table of derived columns, the
 * other tests kills computed from such a table on past draws. On the first page
 * b_zhb1_refreshClick stores table_, table_name_ and table_code_ together, and the export,
 * analysis, correspondence and filter commands read them afterwards. The second page builds a
 * local table for each run and passes only finished rows to kill_model_. Both compile the code
 * held in a read-only edit and evaluate it over work_set, whose rows count from 1 while table
 * positions count from 0.
 */
#include "trend/ui/zhb_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "combination/zh_inbox.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/typed_requests.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/grid_header_fill.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "shell/ui/long_job_bar.h"
#include "shell/ui/tf_zbchoose.h"
#include "shell/wait_box.h"
#include "store/draw_tables.h"
#include "store/condition_records.h"
#include "store/evaluation_job.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "trend/ui/tf_zhfsz_set.h"
#include "trend/ui/zhb_kill_model.h"
#include "trend/ui/zhb_table_model.h"

namespace {

// Name and code of an indicator edit: the text before the first blank, and the trimmed rest.
std::pair<std::string, std::string> zhb_name_and_code(const QString& text) {
    const QString t = text.trimmed();
    const int blank = t.indexOf(' ');
    // Without a blank the whole text serves as both name and code. Otherwise "和尾    z_hw " gives
    // "和尾" and "z_hw": the split is at the first blank and the remaining padding is trimmed.
    if (blank < 0) return {ss(t), ss(t)};
    return {ss(t.left(blank)), ss(t.mid(blank).trimmed())};
}

// Pads 0 to 9 only: 7 gives "07", 12 stays "12", and a negative number keeps its plain form.
std::string zhb_two_digits(int32_t n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

std::string zhb_issue_text(int32_t issue) { return issue == forecast_issue ? "预测区" : format_ball_number(issue); }

}  // namespace

zhb_tab::zhb_tab(QWidget* parent) {
    root_ = named(new QWidget(parent), "ts_zhb_content");
    pc_zhb = named(new QTabWidget(root_), "pc_zhb");
    pc_zhb->addTab(make_table_page(), q("转换表"));
    pc_zhb->addTab(make_kill_page(), q("转换法杀值"));
    auto* layout = new QVBoxLayout(root_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pc_zhb);
    // Must follow both make_*_page calls, because it fills combo boxes that those create.
    draws_changed();
}

zhb_tab::~zhb_tab() = default;

QWidget* zhb_tab::make_table_page() {
    auto* page = named(new QWidget, "ts_zhb1");
    model_ = new zhb_table_model(page);
    sg_zhb1 = named(new QTableView(page), "sg_zhb1");
    sg_zhb1->setModel(model_);
    sg_zhb1->verticalHeader()->hide();
    fill_grid_header(sg_zhb1->horizontalHeader());
    sg_zhb1->horizontalHeader()->setDefaultSectionSize(sg_zhb1->fontMetrics().horizontalAdvance(q(" 转换100 ")) + 8);
    sg_zhb1->verticalHeader()->setDefaultSectionSize(sg_zhb1->fontMetrics().height() + 6);
    auto* box = new QGroupBox(page);
    cb_zhb1_zb = named(new QLineEdit(q("和尾    z_hw "), box), "cb_zhb1_zb");
    cb_zhb1_zb->setReadOnly(true);
    auto* b_zhb_select = button("选择指标", "b_zhb_select", box);
    auto* b_zhb1_refresh = button("开始转换", "b_zhb1_refresh", box);
    cb_zhb1_dc = named(new QComboBox(box), "cb_zhb1_dc");
    cb_zhb1_dc->addItem(q("指标值"));
    // The item index doubles as the table's column number: 0 is the raw indicator value, k is
    // conversion k. chosen_column() relies on this order.
    for (int k = 1; k <= conversion_depth; ++k) cb_zhb1_dc->addItem(q("转换" + std::to_string(k)));
    cb_zhb1_dc->setCurrentIndex(1);
    b_zhb1_dc = button("导出指定列", "b_zhb1_dc", box);
    b_zhb1_zbpx = button("指标剖析", "b_zhb1_zbpx", box);
    b_zhb1_js = button("计算对应值", "b_zhb1_js", box);
    b_zhb1_filter = button("过滤条件", "b_zhb1_filter", box);
    combo_zhb_dyz_qs = named(new QComboBox(box), "combo_zhb_dyz_qs");
    combo_zhb_dyz_qs->setMinimumContentsLength(8);
    m_zhb_dyz = named(new QPlainTextEdit(box), "m_zhb_dyz");
    m_zhb_dyz->setMaximumHeight(64);
    // These stay disabled until b_zhb1_refreshClick runs for the first time; choosing an indicator
    // also leads there.
    for (QWidget* w :
         std::initializer_list<QWidget*>{b_zhb1_dc, b_zhb1_zbpx, b_zhb1_js, b_zhb1_filter, combo_zhb_dyz_qs})
        w->setEnabled(false);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(q("被转换指标："), box), 0, 0);
    grid->addWidget(cb_zhb1_zb, 0, 1);
    grid->addWidget(b_zhb_select, 0, 2);
    grid->addWidget(b_zhb1_refresh, 0, 3);
    grid->addWidget(new QLabel(q("要分析的列："), box), 0, 4);
    grid->addWidget(cb_zhb1_dc, 0, 5);
    grid->addWidget(b_zhb1_dc, 0, 6);
    grid->addWidget(b_zhb1_zbpx, 0, 7);
    grid->addWidget(b_zhb1_filter, 0, 8);
    grid->addWidget(combo_zhb_dyz_qs, 0, 9);
    grid->addWidget(b_zhb1_js, 0, 10);
    grid->addWidget(m_zhb_dyz, 1, 0, 1, 11);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sg_zhb1, 1);
    layout->addWidget(box);
    connect(b_zhb_select, &QPushButton::clicked, this, [this] { choose_indicator(cb_zhb1_zb, true); });
    connect(b_zhb1_refresh, &QPushButton::clicked, this, [this] { b_zhb1_refreshClick(); });
    connect(b_zhb1_js, &QPushButton::clicked, this, [this] { b_zhb1_jsClick(); });
    connect(b_zhb1_dc, &QPushButton::clicked, this, [this] { b_zhb1_dcClick(); });
    connect(b_zhb1_zbpx, &QPushButton::clicked, this, [this] { b_zhb1_zbpxClick(); });
    connect(b_zhb1_filter, &QPushButton::clicked, this, [this] { b_zhb1_filterClick(); });
    connect(sg_zhb1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Grid columns 0 to 2 are the issue, the numbers and the raw value, so conversion k stands
        // in grid column k + 2. A double click on column 5 selects item 3. The enabled state of
        // the button tells whether a refresh has been run yet.
        if (index.column() < 3 || !b_zhb1_zbpx->isEnabled()) return;
        cb_zhb1_dc->setCurrentIndex(index.column() - 2);
        b_zhb1_zbpxClick();
    });
    return page;
}

QWidget* zhb_tab::make_kill_page() {
    auto* page = named(new QWidget, "ts_zhbsz");
    kill_model_ = new zhb_kill_model(page);
    sg_shaccozhb1 = named(new QTableView(page), "sg_shaccozhb1");
    sg_shaccozhb1->setModel(kill_model_);
    sg_shaccozhb1->verticalHeader()->hide();
    fill_grid_header(sg_shaccozhb1->horizontalHeader());
    auto* box = new QGroupBox(page);
    cb_zhb1sh_zb = named(new QLineEdit(q("和尾    z_hw"), box), "cb_zhb1sh_zb");
    cb_zhb1sh_zb->setReadOnly(true);
    auto* Button2 = button("选择指标", "Button2", box);
    cb_zhb1sh_param1 = editable_number_combo(box, "cb_zhb1sh_param1", 1, conversion_depth, QStringLiteral("1"));
    cb_zhb1sh_param2 = editable_number_combo(box, "cb_zhb1sh_param2", 1, conversion_depth, QStringLiteral("100"));
    cb_zhs_qs = named(new QComboBox(box), "cb_zhs_qs");
    cb_zhs_qs->setEditable(true);
    cb_zhs_qs->setMinimumContentsLength(5);
    cb_zhb1sh_shwidth = named(new QComboBox(box), "cb_zhb1sh_shwidth");
    cb_zhb1sh_shwidth->setEditable(true);
    for (int w = 500; w <= 1200; w += 100) cb_zhb1sh_shwidth->addItem(QString::number(w));
    auto* b_zhbsz_start = button("开始计算", "b_zhbsz_start", box);
    pb_zhb1sh = named(new QProgressBar(box), "pb_zhb1sh");
    pb_zhb1sh->setTextVisible(false);
    auto* Button7 = button("过滤条件", "Button7", box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(q("要杀值指标："), box), 0, 0);
    grid->addWidget(cb_zhb1sh_zb, 0, 1);
    grid->addWidget(Button2, 0, 2);
    grid->addWidget(cb_zhb1sh_param1, 0, 3);
    grid->addWidget(new QLabel(q("<=转换表使用范围<="), box), 0, 4);
    grid->addWidget(cb_zhb1sh_param2, 0, 5);
    grid->addWidget(new QLabel(q("显示期数"), box), 0, 6);
    grid->addWidget(cb_zhs_qs, 0, 7);
    grid->addWidget(new QLabel(q("杀值列的宽度："), box), 0, 8);
    grid->addWidget(cb_zhb1sh_shwidth, 0, 9);
    grid->addWidget(b_zhbsz_start, 0, 10);
    grid->addWidget(Button7, 0, 11);
    grid->addWidget(pb_zhb1sh, 1, 0, 1, 12);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sg_shaccozhb1, 1);
    layout->addWidget(box);
    // No rebuild here: a new indicator on this page takes effect at the next start of the
    // calculation.
    connect(Button2, &QPushButton::clicked, this, [this] { choose_indicator(cb_zhb1sh_zb, false); });
    connect(b_zhbsz_start, &QPushButton::clicked, this, [this] { b_zhbsz_startClick(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(cb_zhb1sh_shwidth, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int width = text.toInt(&ok);
        // kill_model_ has no columns until its first show(), so a width typed earlier is not
        // applied here; b_zhbsz_startClick reads the box again after filling the grid.
        if (ok && kill_model_->columnCount() > 4) sg_shaccozhb1->setColumnWidth(4, width);
    });
    return page;
}

void zhb_tab::tab_shown() { pc_zhb->setCurrentIndex(0); }

// Repeats the calculation of the page in front. On the kill page this opens the settings dialog
// again, and cancelling it leaves the old result in place.
void zhb_tab::refresh_after_draws() {
    if (pc_zhb->currentIndex() == 0)
        b_zhb1_refreshClick();
    else
        b_zhbsz_startClick();
}

// Item i of combo_zhb_dyz_qs stands for table position i, since work_set row r becomes item r - 1.
// The extra item at the end stands for the draw still to come and is selected by default;
// chosen_last_position() depends on this layout.
void zhb_tab::draws_changed() {
    combo_zhb_dyz_qs->clear();
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        combo_zhb_dyz_qs->addItem(QString::number(work_set.row(r).fields[0]));
    combo_zhb_dyz_qs->addItem(q("未开奖期"));
    combo_zhb_dyz_qs->setCurrentIndex(combo_zhb_dyz_qs->count() - 1);
    cb_zhs_qs->clear();
    add_numbers(cb_zhs_qs, 1, 1000);
    cb_zhs_qs->setCurrentText("50");
}

// Puts a picked indicator into the edit once its formula compiles and its values are small enough.
// A refused pick leaves the edit as it was and skips the rebuild, while a cancelled dialog still
// rebuilds the table from the present text when rebuild is set.
void zhb_tab::choose_indicator(QLineEdit* edit, bool rebuild) {
    const auto picked = Tf_zbchoose::run({.caption = "指标选择"});
    if (picked) {
        std::string code = picked->code;
        code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
        const tnode_cell formula = formula_compiler.compile(code);
        if (formula.is_nil()) {
            show_message("无权限使用该指标，或指标有误");
            return;
        }
        const value_series<int32_t> values = series_of(formula, work_set);
        // An empty series counts as 0, because max_element would return the end iterator, which
        // must not be read.
        const int32_t largest =
            values.values.empty() ? 0 : *std::max_element(values.values.begin(), values.values.end());
        if (largest > conversion_value_max) {
            show_message("转换指标最大取值是1000,该指标范围太大,不适合转换");
            return;
        }
        // Blanks inside the name have to go: zhb_name_and_code splits at the first one, and a
        // blank within the name would move the rest of it into the code.
        std::string name = picked->name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        edit->setText(q(name + "      " + code));
    }
    if (rebuild) b_zhb1_refreshClick();
}

// Rebuilds the conversion table from the indicator in cb_zhb1_zb. table_, table_name_ and
// table_code_ are assigned only after the formula and its values have passed the checks, so a
// refusal leaves the previous three still matching each other.
void zhb_tab::b_zhb1_refreshClick() {
    // Enabled before the formula is checked, so the commands can be reached while table_ is still
    // empty; hence the draws() == 0 tests in several handlers.
    for (QWidget* w :
         std::initializer_list<QWidget*>{b_zhb1_dc, b_zhb1_zbpx, b_zhb1_js, b_zhb1_filter, combo_zhb_dyz_qs})
        w->setEnabled(true);
    const auto [name, code] = zhb_name_and_code(cb_zhb1_zb->text());
    const tnode_cell formula = formula_compiler.compile(code);
    if (formula.is_nil()) {
        show_message("无权限使用该指标，或指标有误");
        return;
    }
    // The wait_scope object ends with this lambda, before a refusal message can come up.
    const value_series<int32_t> values = [&] {
        const wait_scope wait("正在转换计算中，请稍候...");
        return series_of(formula, work_set);
    }();
    if (const std::string refused = conversion_refusal(values.values); !refused.empty()) {
        show_message(refused);
        return;
    }
    table_ = conversion_table(values.values);
    table_name_ = name;
    table_code_ = code;
    std::vector<std::string> issues, numbers;
    // Field 0 of a record is the issue, fields 1 to work_main_count are the main numbers, and the
    // extra numbers follow directly. With 6 main and 1 extra number the extra one is field 7.
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const tdm_record& row = work_set.row(r);
        issues.push_back(zhb_issue_text(row.fields[0]));
        std::string text;
        for (int i = 1; i <= work_main_count; ++i)
            text += zhb_two_digits(row.fields[static_cast<std::size_t>(i)]) + " ";
        if (work_extra_count > 0) {
            text += "-";
            for (int i = 1; i <= work_extra_count; ++i)
                text += zhb_two_digits(row.fields[static_cast<std::size_t>(work_main_count + i)]) + " ";
        }
        numbers.push_back(std::move(text));
    }
    // Entry i of issues and numbers belongs to table position i, so both vectors need one entry
    // for each draw, in work_set order.
    model_->fill(&table_, std::move(issues), std::move(numbers), name);
    sg_zhb1->setColumnWidth(1, sg_zhb1->fontMetrics().horizontalAdvance(q("  00 01 02 03 04 05 06 07  ")) + 8);
    if (table_.draws() > 0) sg_zhb1->scrollToBottom();
    if (table_.draws() > 0) sg_zhb1->setCurrentIndex(model_->index(table_.draws() - 1, 0));
}

// A combo box without a selection reports -1, which is taken as column 0, the raw values.
int32_t zhb_tab::chosen_column() const { return std::max(0, cb_zhb1_dc->currentIndex()); }

// Gives the last table position an analysis may use: the one just before the selected draw, so
// that draw's own value stays out. With 100 draws, item 40 gives 39, the item "未开奖期" (index 100)
// gives 99, and item 0 gives -1, meaning no earlier draw.
int32_t zhb_tab::chosen_last_position() const {
    const int index = combo_zhb_dyz_qs->currentIndex();
    if (index < 0 || index >= table_.draws()) return table_.draws() - 1;  // "未开奖期": every draw
    return index - 1;
}

void zhb_tab::b_zhb1_jsClick() {
    if (table_.draws() == 0) return;
    const int32_t k = chosen_column();
    const std::string list = [&] {
        const wait_scope wait("正在计算中，请稍候...");
        return correspondence_list(table_, k, chosen_last_position());
    }();
    m_zhb_dyz->setPlainText(q("转换" + std::to_string(k) + "与原始值对应情况（分析指标：" + table_name_ +
                              "  分析期数：" + ss(combo_zhb_dyz_qs->currentText()) + "）\n" + list));
}

void zhb_tab::b_zhb1_dcClick() {
    auto file = messages().choose_save_file("导出转换结果", "转换结果(*.txt)|*.txt", app_dir());
    if (!file) return;
    *file = with_extension(*file, ".txt");
    // Skips the issue and number columns of the grid: the raw value, item 0, is grid column 2, and
    // conversion 3 is grid column 5.
    const int column = chosen_column() + 2;
    std::string text;
    // Starts one row ahead of the first draw, at -1, and writes the issue and the chosen column on
    // each line, ended by CR LF.
    for (int row = -1; row < table_.draws(); ++row)
        text += model_->text(row, 0) + "    " + model_->text(row, column) + "\r\n";
    // The text is converted from UTF-8 to GBK for the file; an exception from the conversion or
    // the writing ends as a message instead of leaving the click handler.
    try {
        write_file_atomic(*file, utf8_to_gbk(text));
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void zhb_tab::b_zhb1_zbpxClick() {
    if (table_.draws() == 0) return;
    const std::vector<int32_t>& column = table_.column(chosen_column());
    const auto [lo, hi] = std::minmax_element(column.begin(), column.end());
    // A constant column would give a range of a single value, so it is widened by the count of
    // main numbers: all values 4 with 6 main numbers gives 4 to 9. Otherwise the range is the
    // column's own minimum and maximum.
    const int32_t high = *lo == *hi ? *lo + work_main_count - 1 : *hi;
    const std::string caption = ss(cb_zhb1_dc->currentText());
    ask(series_analysis_request{.values = column,
                                .caption = caption,
                                .series_code = caption,
                                .formula_text = std::string{},
                                .range = series_range{*lo, high}});
}

// Turns a choice of converted values into a filter on the indicator itself. The picker offers the
// range of column k, each chosen value is traced back to a raw value, and the resulting entry
// carries the original formula, table_code_, since the filter is to work on raw values.
void zhb_tab::b_zhb1_filterClick() {
    if (table_.draws() == 0) return;
    const int32_t k = chosen_column();
    const std::vector<int32_t>& column = table_.column(k);
    // Reading *lo and *hi needs a filled column, which the draws() test above provides for.
    const auto [lo, hi] = std::minmax_element(column.begin(), column.end());
    const std::string picker_name = ss(cb_zhb1_dc->currentText()) + "的" + table_name_;
    const auto chosen = ask(value_choice_request{.formula = "z_num1",
                                                 .name = picker_name,
                                                 .caption = picker_name + "(取值选择)",
                                                 .value_min = *lo,
                                                 .value_max = *hi,
                                                 .series_options = false,
                                                 .tolerance = false});
    if (!chosen) return;
    tselfzbnode entry;
    entry.caption = table_name_;
    entry.formula = table_code_;
    entry.tolerance = chosen->tolerance ? 1 : 0;
    std::string values_text;
    {
        const wait_scope wait("正在转换中，请稍候...");
        // Works over the same stretch of draws as the correspondence list, so the selected issue
        // changes which raw value a converted one leads back to.
        const reverse_conversion reverse(table_, chosen_last_position(), k);
        for (const int32_t c : chosen->values) {
            const auto x = reverse.raw_of(k, c);
            if (!x) continue;  // a value without a raw value is left out
            entry.values.push_back(*x);
            values_text += std::to_string(*x) + "  ";
        }
    }
    bool main_zone = true;
    // The zone question comes up only when the lottery has extra numbers; without them the entry
    // goes to the main zone's custom list. For the extra zone, exactly one extra number means the
    // blue list and several mean the extra list.
    const tcpstyle& type = lottery_types[cur_lottery_type];
    if (work_extra_count > 0)
        main_zone = ask_yes_no(
            "选择\"是\"则导至" + type.main_label + "过滤，选择\"否\"则导至" + type.extra_label + "过滤", "选择");
    const zh_list list = main_zone ? zh_list::custom : (work_extra_count == 1 ? zh_list::blue : zh_list::extra);
    // Must be built before the entry is moved into the inbox on the next statement, because it
    // still reads entry.tolerance.
    const std::string line = table_name_ + (entry.tolerance ? "  容错" : "") + "  取值: " + values_text;
    // When the inbox does not take the entry, the success message below is skipped.
    if (!combination_inbox().add_indicator_entry(list, std::move(entry), line)) return;
    if (main_zone)
        show_message("已将<" + chosen->name + ">的过滤条件转换成<" + table_name_ +
                     ">本身的过滤条件，并导出到vava的自定义指标条件列表中。如果点击vava中的过滤按钮即可得到组号结果。");
    else
        show_message("已将<" + chosen->name + ">的过滤条件转换成<" + table_name_ + ">本身的过滤条件，并导出到vava" +
                     type.extra_label + "过滤的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

// Hands over the indicator's code and name without any values, and uses no table, so it works
// before the first calculation. The || skips the question when there are no extra numbers.
void zhb_tab::Button7Click() {
    const auto [name, code] = zhb_name_and_code(cb_zhb1sh_zb->text());
    const tcpstyle& type = lottery_types[cur_lottery_type];
    const bool main_zone =
        work_extra_count == 0 ||
        ask_yes_no("选择\"是\"则设置" + type.main_label + "过滤条件，选择\"否\"则设置" + type.extra_label + "过滤条件",
                   "选择");
    if (main_zone)
        combination_inbox().add_indicator_condition(code, name);
    else
        combination_inbox().add_extra_indicator_condition(code, name);
}

// Runs in a fixed order: settings dialog, number fields, formula, conversion, the job with its
// bar, then the rows. Each way out before show() leaves the grid with its previous result.
void zhb_tab::b_zhbsz_startClick() {
    auto settings = Tf_zhfsz_set::run();
    if (!settings) return;
    bool ok1 = false, ok2 = false, ok3 = false;
    // The range of conversions comes from the page's own fields and overwrites whatever the dialog
    // returned for low and high.
    settings->low = cb_zhb1sh_param1->currentText().trimmed().toInt(&ok1);
    settings->high = cb_zhb1sh_param2->currentText().trimmed().toInt(&ok2);
    int32_t shown = cb_zhs_qs->currentText().trimmed().toInt(&ok3);
    // Stops at the first field that is not a whole number, in the order low, high, shown draws, so
    // one message appears at a time.
    for (const auto& [ok, box] : {std::pair{ok1, cb_zhb1sh_param1}, {ok2, cb_zhb1sh_param2}, {ok3, cb_zhs_qs}})
        if (!ok) {
            show_message("“" + ss(box->currentText()) + "”不是有效的整数");
            return;
        }
    if (const std::string refused = kill_settings_refusal(*settings); !refused.empty()) {
        show_message(refused);
        return;
    }
    const auto [name, code] = zhb_name_and_code(cb_zhb1sh_zb->text());
    const tnode_cell formula = formula_compiler.compile(code);
    if (formula.is_nil()) {
        show_message("无权限使用该指标，或指标有误");
        return;
    }
    const value_series<int32_t> values = series_of(formula, work_set);
    if (const std::string refused = conversion_refusal(values.values); !refused.empty()) {
        show_message(refused);
        return;
    }
    const conversion_table table(values.values);
    // Asking for more draws than the table has shows them all: 1000 with 300 draws becomes 300. A
    // negative number becomes 0, which leaves no draw rows.
    shown = std::clamp(shown, 0, table.draws());
    kill_run run;
    // The bar counts the shown draws as the job gets through them.
    pb_zhb1sh->setRange(0, std::max(1, shown));
    bool finished = false;
    run_long_job_with_bar(pb_zhb1sh, "正在计算转换法杀值，请稍候...", [&](job_control& control) {
        finished = run_kills(table, shown, *settings, default_job_threads(), &control, run);
    });
    // A run that did not complete is dropped here, before any row is built from it.
    if (!finished) return;
    pb_zhb1sh->setValue(shown);

    const bool extra = work_extra_count > 0;
    // Two rows follow the draws: with 50 shown, rows 0 to 49 are draws, row 50 is the forecast and
    // row 51 the accuracy. Cells never put stay without a value and show nothing.
    std::vector<zhb_kill_row> rows(static_cast<std::size_t>(shown + 2));
    const auto put = [&rows](int row, int column, std::string text) {
        rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = std::move(text);
    };
    for (int32_t j = 0; j < shown; ++j) {
        const int32_t p = run.first + j;
        // p is a table position counted from 0, while work_set rows count from 1.
        const tdm_record& row = work_set.row(p + 1);
        std::string mains, extras;
        for (int i = 1; i <= work_main_count; ++i)
            mains += (i > 1 ? "  " : "") + zhb_two_digits(row.fields[static_cast<std::size_t>(i)]);
        for (int i = 1; i <= work_extra_count; ++i)
            extras += (i > 1 ? "  " : "") + zhb_two_digits(row.fields[static_cast<std::size_t>(work_main_count + i)]);
        put(j, 0, format_ball_number(row.fields[0]));
        put(j, 1, mains);
        put(j, 2, extras);
        put(j, 3, std::to_string(table.at(0, p)));
        // predictions[j - 1] is the forecast standing beside draw j, whereas correct is indexed by
        // j itself. The first shown draw has no prediction before it, so its columns 4 to 6 stay
        // without a value.
        if (j > 0) {
            put(j, 4, run.predictions[static_cast<std::size_t>(j - 1)].kill_text());
            put(j, 6, run.predictions[static_cast<std::size_t>(j - 1)].positions_text());
            // A missed draw gets an empty text rather than no value, so the cell is still painted
            // white.
            put(j, 5, run.correct[static_cast<std::size_t>(j)] ? "正确" : "");
        }
    }
    // The last prediction has no draw to be compared with and becomes the forecast row. The test
    // also keeps back() off an empty vector when no draws are shown.
    if (shown > 0) {
        put(shown, 0, "预测期");
        put(shown, 4, run.predictions.back().kill_text());
        put(shown, 6, run.predictions.back().positions_text());
        put(shown + 1, 0, "正确率");
        put(shown + 1, 5, std::to_string(run.accuracy) + "%");
    }
    kill_model_->show(std::move(rows), lottery_types[cur_lottery_type].extra_label, name);
    const QFontMetrics fm = sg_shaccozhb1->fontMetrics();
    sg_shaccozhb1->setColumnWidth(1, fm.horizontalAdvance(q(" 00 01 02 03 04 05 06 07")) + 16);
    // Width 0 hides the extra numbers' column for lotteries without them; the model itself keeps
    // seven columns.
    sg_shaccozhb1->setColumnWidth(2, extra ? fm.horizontalAdvance(q(" 01 02 ")) + 16 : 0);
    // toInt gives 0 for text that is not a number, so such text and negative widths fall back to
    // 500 for both the kill values and their positions.
    const int kill_width = cb_zhb1sh_shwidth->currentText().toInt();
    sg_shaccozhb1->setColumnWidth(4, kill_width > 0 ? kill_width : 500);
    sg_shaccozhb1->setColumnWidth(6, kill_width > 0 ? kill_width : 500);
    // Selects the accuracy row, the last one, which brings the end of the grid into view.
    if (shown > 0) sg_shaccozhb1->setCurrentIndex(kill_model_->index(shown + 1, 0));
}
