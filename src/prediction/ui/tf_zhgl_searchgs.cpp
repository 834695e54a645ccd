/*
 * Searches for plan formulas that meet the limits typed in the dialog, lists the hits in a
 * sortable table and keeps one formula as the result. start() stores the request, b_okClick()
 * turns it and the filter fields into settings, runs the search as a long job and puts the hits
 * into the table model. Sorting, double-click, statistics and saving all work on the model's rows
 * through rows(), so they follow the list as it is shown. chosen_formula begins as the request's
 * formula and changes after a run or a double-click.
 */
#include "prediction/ui/tf_zhgl_searchgs.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <random>

#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/desktop.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/tf_memo.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/history_snapshot.h"
#include "store/lottery_types.h"
#include "prediction/ssjh_library.h"
#include "prediction/ui/formula_list_columns.h"
#include "prediction/zhgl_items.h"

namespace {

// The width is measured in the edit's own font, five zeros plus 12 pixels, so it follows the font
// size. The parent owns the edit.
QLineEdit* filter_edit(const char* name, const char* text, QWidget* parent) {
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(name);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return e;
}

// Spaces around the number are dropped before the conversion. settings() calls this inside its try
// block, so an orvanta_error from the conversion is shown there.
int32_t integer_of(const QLineEdit* e) { return tmycompiler::to_integer(e->text().trimmed().toStdString()); }

}  // namespace

// The static outlives the dialog, so the next dialog opened finds the value the last one left. The
// starting value -1 matches no table column, since those count from 0.
int32_t& searchgs_sort_column() {
    static int32_t column = -1;
    return column;
}

Tf_zhgl_searchgs::Tf_zhgl_searchgs(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zhgl_searchgs");
    setWindowTitle(QStringLiteral("智能搜索公式"));

    auto* filters = new QGroupBox(QStringLiteral("搜索条件"), this);
    e_zql_from = filter_edit("e_zql_from", "90", filters);
    e_zql_to = filter_edit("e_zql_to", "100", filters);
    cb_maxwrong = check_box("计划的最大连错<=", "cb_maxwrong", filters);
    e_maxwrong = filter_edit("e_maxwrong", "1", filters);
    cb_curwrong = check_box("计划的当前连错", "cb_curwrong", filters);
    e_curwrong_from = filter_edit("e_curwrong_from", "0", filters);
    e_curwrong_to = filter_edit("e_curwrong_to", "1", filters);
    cb_curright = check_box("计划的当前连对", "cb_curright", filters);
    e_curright_from = filter_edit("e_curright_from", "0", filters);
    e_curright_to = filter_edit("e_curright_to", "1", filters);
    cb_left = check_box("计划的剩余期数", "cb_left", filters);
    e_left_from = filter_edit("e_left_from", "0", filters);
    e_left_to = filter_edit("e_left_to", "1", filters);
    e_gs_count = filter_edit("e_gs_count", "1", filters);
    auto* grid = new QGridLayout(filters);
    // Fills one grid row from left to right: lead, first edit, caption, second edit, unit. A null
    // second edit or unit leaves its cell empty, as in the row for cb_maxwrong, which has a single
    // limit and no closing unit.
    const auto range_row = [&](int row, QWidget* lead, QLineEdit* from, const char* middle, QLineEdit* to,
                               const char* unit) {
        grid->addWidget(lead, row, 0);
        grid->addWidget(from, row, 1);
        grid->addWidget(caption_label(middle, filters), row, 2);
        if (to) grid->addWidget(to, row, 3);
        if (unit) grid->addWidget(caption_label(unit, filters), row, 4);
    };
    range_row(0, caption_label("", filters), e_zql_from, "% <=计划的正确率<=", e_zql_to, "%");
    range_row(1, cb_maxwrong, e_maxwrong, "个", nullptr, nullptr);
    range_row(2, cb_curwrong, e_curwrong_from, "个 <=连错<=", e_curwrong_to, "个");
    range_row(3, cb_curright, e_curright_from, "个 <=连对<=", e_curright_to, "个");
    range_row(4, cb_left, e_left_from, "个 <=期数<=", e_left_to, "个");
    range_row(5, caption_label("公式数量", filters), e_gs_count, "个", nullptr, nullptr);
    // Column 5 holds no widget and takes the spare width, which keeps the filter fields together
    // on the left.
    grid->setColumnStretch(5, 1);

    auto* state = new QGroupBox(QStringLiteral("搜索状态"), this);
    m_state = new QPlainTextEdit(state);
    m_state->setObjectName("m_state");
    m_state->setReadOnly(true);
    auto* state_layout = new QVBoxLayout(state);
    state_layout->addWidget(m_state);

    auto* results = new QGroupBox(
        QStringLiteral("搜索结果（双击列表中某条公式即可应用；单击某列的表头，则按当前列的值进行排序）"), this);
    sg_result = new QTableView(results);
    sg_result->setObjectName("sg_result");
    result_model_ = new value_table_model<plan_result_row>(plan_result_columns(), sg_result);
    sg_result->setModel(result_model_);
    sg_result->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }"));
    // The view's own sorting stays off. A click goes to header_clicked(), which reorders the rows
    // themselves, so a row number in the view is also the index into rows().
    sg_result->horizontalHeader()->setSectionsClickable(true);
    sg_result->verticalHeader()->setVisible(false);
    sg_result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_result->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_result->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fm(sg_result->font());
    // Column 0 holds the formula and column 9 the prediction text, which sg_resultDblClick() and
    // b_tjClick() read by these numbers. Columns 1 to 8 share the width of a four-character
    // heading.
    sg_result->setColumnWidth(0, 420);
    for (int c = 1; c < 9; ++c) sg_result->setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("最大连错")) + 16);
    sg_result->setColumnWidth(9, fm.horizontalAdvance(QStringLiteral("    012345-67890-67890   ")));
    auto* results_layout = new QVBoxLayout(results);
    results_layout->addWidget(sg_result);

    b_ok = named_button("开始生成", "b_ok", this);
    b_stop = named_button("停止生成", "b_stop", this);
    b_stop->setEnabled(false);
    b_apply = named_button("应用", "b_apply", this);
    b_cancel = named_button("取消", "b_cancel", this);
    b_tj = named_button("统计结果", "b_tj", this);
    b_saveall = named_button("保存上面所有公式到公式库", "b_saveall", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_tj, b_saveall}) buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {b_ok, b_stop, b_apply, b_cancel}) buttons->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addWidget(filters, 3);
    top->addWidget(state, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(results, 1);
    layout->addLayout(buttons);
    resize(1180, 640);

    connect(b_ok, &QPushButton::clicked, this, &Tf_zhgl_searchgs::b_okClick);
    // This goes straight to ok() and leaves chosen_formula as it stands: the request's formula, or
    // the last one reported by a run.
    connect(b_apply, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
    connect(b_tj, &QPushButton::clicked, this, &Tf_zhgl_searchgs::b_tjClick);
    connect(b_saveall, &QPushButton::clicked, this, &Tf_zhgl_searchgs::b_saveallClick);
    connect(sg_result->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tf_zhgl_searchgs::header_clicked);
    connect(sg_result, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { sg_resultDblClick(index.row()); });
}

std::optional<std::string> Tf_zhgl_searchgs::run(const plan_formula_search_request& request) {
    return modal_call::run<Tf_zhgl_searchgs>(request);
}

// The request is kept because settings() and b_saveallClick() read its controls later. Presetting
// chosen_formula means that applying without a search gives back the formula that came in.
void Tf_zhgl_searchgs::start(const plan_formula_search_request& request) {
    request_ = request;
    chosen_formula = request.controls.formula_edit;
}

// Starts from the request's controls and lays the dialog's filters over them. The accuracy range
// and the wanted count are read on every call; the other filters only when their box is checked,
// otherwise they keep what plan_search_settings_of() set. With the preset texts, accuracy runs
// from 90 to 100 and one formula is wanted. An orvanta_error is shown and gives nullopt, which
// stops b_okClick() before it touches the old results.
std::optional<plan_search_settings> Tf_zhgl_searchgs::settings() const {
    try {
        plan_search_settings s = plan_search_settings_of(request_.controls);
        plan_search_filters& f = s.filters;
        f.accuracy_from = integer_of(e_zql_from);
        f.accuracy_to = integer_of(e_zql_to);
        if (cb_maxwrong->isChecked()) f.max_wrong = integer_of(e_maxwrong);
        if (cb_curwrong->isChecked())
            f.current_wrong = plan_range_filter{integer_of(e_curwrong_from), integer_of(e_curwrong_to)};
        if (cb_curright->isChecked())
            f.current_right = plan_range_filter{integer_of(e_curright_from), integer_of(e_curright_to)};
        if (cb_left->isChecked()) f.left = plan_range_filter{integer_of(e_left_from), integer_of(e_left_to)};
        s.wanted = integer_of(e_gs_count);
        return s;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return std::nullopt;
    }
}

void Tf_zhgl_searchgs::b_okClick() {
    std::optional<plan_search_settings> s = settings();
    if (!s) return;
    // A fixed seed takes the place of the random one; without it every run draws a new seed.
    s->seed = fixed_seed ? *fixed_seed : std::random_device{}();
    setWindowTitle(QStringLiteral("智能搜索公式 正在搜索中，请稍候..."));
    result_model_->set_rows({});
    // With these disabled, the buttons can't start a second search or close the dialog while the
    // job runs. The same five are enabled again at the end, also after an orvanta_error.
    for (QPushButton* b : {b_ok, b_apply, b_cancel, b_tj, b_saveall}) b->setEnabled(false);
    // Declared outside the try block because the code below reads it after a failure too. If the
    // search throws, nothing is assigned and the table stays empty.
    plan_search_outcome out;
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = work_set_snapshot();
    try {
        // The job's own progress bar carries the stop ("取消" there is 停止生成 here).
        run_long_job("智能搜索公式 正在搜索中，请稍候...", [&](job_control& control) {
            // The lambda uses the locals of b_okClick() by reference, so run_long_job() must not
            // return before the search has ended.
            out = search_plan_formulas(history, *s, default_job_threads(), &control);
        });
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
    std::vector<plan_result_row> found;
    for (const found_plan_formula& f : out.found) found.push_back(plan_result_row_of(f));
    result_model_->set_rows(std::move(found));
    // An empty last_formula means there is nothing to take over, so the earlier choice stays.
    if (!out.last_formula.empty()) chosen_formula = out.last_formula;
    // Must follow set_rows(), since the count comes from the model. Three hits with five wanted
    // read "搜索进度：3 / 5".
    m_state->setPlainText(QStringLiteral("搜索进度：") + QString::number(rows().size()) + QStringLiteral(" / ") +
                          QString::number(s->wanted));
    for (QPushButton* b : {b_ok, b_apply, b_cancel, b_tj, b_saveall}) b->setEnabled(true);
    setWindowTitle(QStringLiteral("智能搜索公式"));
}

const std::vector<plan_result_row>& Tf_zhgl_searchgs::rows() const { return result_model_->rows(); }

void Tf_zhgl_searchgs::header_clicked(int column) {
    // Sorts a copy, because rows() is a const reference to the model's own list; set_rows() then
    // replaces that list.
    std::vector<plan_result_row> sorted = rows();
    sort_plan_rows(sorted, column, searchgs_sort_column());
    result_model_->set_rows(std::move(sorted));
}

void Tf_zhgl_searchgs::sg_resultDblClick(int row) {
    // The range check comes before the indexing: with three rows, only 0 to 2 pass.
    if (row < 0 || static_cast<std::size_t>(row) >= rows().size()) return;
    chosen_formula = rows()[static_cast<std::size_t>(row)][0];
    ok();
}

// Builds a text from the prediction column of all listed rows: a heading, ten digit lines, a blank
// line, a second heading and then one line per prediction. Two rows give 15 lines, an empty table
// 13. The result of Tf_memo::run() is not used, so edits made there don't reach the table.
void Tf_zhgl_searchgs::b_tjClick() {
    std::vector<std::string> predictions;
    for (const plan_result_row& r : rows()) predictions.push_back(r[9]);
    const std::array<int32_t, 10> counts = prediction_digit_counts(predictions);
    list_edit_request request;
    request.caption = "统计结果";
    request.show_hint = false;
    request.lines.push_back("统计结果：");
    for (int d = 0; d < 10; ++d)
        request.lines.push_back("数字 " + std::to_string(d) + " 出现 " +
                                std::to_string(counts[static_cast<std::size_t>(d)]) + " 次");
    request.lines.push_back("");
    request.lines.push_back("输出公式结果：");
    for (const std::string& p : predictions) request.lines.push_back(p);
    Tf_memo::run(request);
}

void Tf_zhgl_searchgs::b_saveallClick() {
    if (!may_edit_store(store_id::ssjh_library)) return;
    const search_plan_controls& c = request_.controls;
    // One context serves all rows. It is completed before the first entry is added, so an
    // exception while filling it leaves the library unchanged.
    plan_library_context context;
    try {
        // at() throws for an index outside the items, and a negative item becomes a huge unsigned
        // index that fails the same way. That is a standard exception, hence the wider catch
        // below.
        const tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data.at(static_cast<std::size_t>(c.item));
        context.item_name = item.str_ssjh_mm;
        context.style_text = c.style_index == 0 ? "定码" : "杀码";
        context.lottery_name = lottery_types[cur_lottery_type].name;
        context.start_issue_text = c.fixed_start_text;
        context.hmgs = tmycompiler::to_integer(c.hmgs_text);
        context.zq = tmycompiler::to_integer(c.zq_text);
        // This local hides the member rows() inside the try block. Records count from 1, so with
        // 120 of them row(120) is the last draw; with none, row() isn't called and the last issue
        // is 0.
        const int32_t rows = work_set.record_count();
        context.last_issue = rows > 0 ? work_set.row(rows).fields[0] : 0;
        context.draws = draws_from_issue(c.fixed_start_text, rows);
    } catch (const std::exception& e) {
        show_message(e.what());
        return;
    }
    // Adds every listed row in the displayed order, not just the selected one. Entries aren't
    // compared with those already there, so saving the same list twice adds it twice.
    for (const plan_result_row& r : rows()) ssjh_gs_library().push_back(plan_library_entry_of(r, context));
}
