/*
 * Builds and runs one tab of the kill-number page: the result grid, a progress bar and a box of
 * controls, varied by kind_. The constructor makes the widgets, lays them out and connects them,
 * in that order, because the later steps use what the earlier ones made. Controls a tab does not
 * have stay null and are tested before use. User actions leave the panel as signals, and
 * show_state and show_grid bring the answers back into the widgets.
 */
#include "killplans/ui/plan_tab_panel.h"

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
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "killplans/plan_grid_export.h"
#include "killplans/plan_row_list.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_delegate.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/tdsh_command_ids.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/long_job_bar.h"

namespace {

// Builds a control's object name from prefix, tab name and suffix. Prefix and suffix are read as
// Latin-1, so they must not hold Chinese text.
QString tab_control(const char* prefix, plan_kind kind, const char* suffix) {
    return QString::fromLatin1(prefix) + q(kind_name(kind)) + QString::fromLatin1(suffix);
}

QStringList to_items(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& s : items) out << q(s);
    return out;
}

// Refills the list only when its texts or their order differ, since clear() would also drop the
// current choice.
void set_items(QComboBox* combo, const std::vector<std::string>& items) {
    const QStringList wanted = to_items(items);
    QStringList now;
    for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
    if (now == wanted) return;
    combo->clear();
    combo->addItems(wanted);
}

// The width follows min_chars and not the longest entry, so long lists do not stretch the box.
QComboBox* combo_box(QWidget* parent, const QString& name, bool editable, int min_chars) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setMinimumContentsLength(min_chars);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

QString memo_hint(plan_kind kind) { return plan_traits(kind).memo_hint; }

// The position in this list is the plan's index: 方案一 is 0 and 方案十 is 9.
const QStringList& plan_names() {
    static const QStringList names{"方案一", "方案二", "方案三", "方案四", "方案五",
                                   "方案六", "方案七", "方案八", "方案九", "方案十"};
    return names;
}

plan_tab_panel::plan_tab_panel(plan_kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(tab_control("p_", kind, ""));
    make_grid();
    make_controls();
    lay_out_controls();
    connect_controls();
}

void plan_tab_panel::make_grid() {
    grid_ = named(new QTableView(this), tab_control("sg_", kind_, ""));
    // The model is a child of the view and goes with it.
    grid_model_ = new plan_grid_model(kind_, grid_);
    grid_->setModel(grid_model_);
    // The view does not take ownership of a delegate, so the parent given here is what frees it.
    grid_->setItemDelegate(new plan_grid_delegate(grid_));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy a right click arrives as customContextMenuRequested, which connect_controls
    // passes on as grid_menu_requested.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
}

void plan_tab_panel::make_controls() {
    const plan_kind kind = kind_;
    box_ = named(new QGroupBox(this), tab_control("gb_", kind, ""));
    QGroupBox* box = box_;
    // Start issue and plan can only be picked from their lists, while formula count and selector
    // are editable and may hold text that is in no list.
    start_issue_ = combo_box(box, tab_control("cb_", kind, "_qsq"), false, 10);
    plan_ = combo_box(box, tab_control("cb_", kind, "_fa"), false, 4);
    plan_->addItems(plan_names());
    formula_count_ = combo_box(box, tab_control("cb_", kind, "_gsgs"), true, 4);
    selector_ = combo_box(box, tab_control("cb_", kind, plan_traits(kind).selector_suffix), true, 4);
    formula_ = named(new QLineEdit(box), tab_control("e_", kind, ""));
    formula_->setMinimumWidth(320);
    // 大底推荐 gets no list order box, so list_order_ is tested wherever it is used later.
    if (kind != plan_kind::ddtj) {
        list_order_ = named(new QComboBox(box), tab_control("cb_", kind, "_lbxs"));
        list_order_->addItems({"常规显示", "按频率从低到高", "按频率从高到低"});
        list_order_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // 自定义杀 has no start of its own: its evaluation is produced from the loaded file's plans.
    start_ = kind == plan_kind::selfsh ? button("产生指标杀值", "b_selfgs_gene", box)
                                       : button("开始分析", ss(tab_control("b_", kind, "_start")).c_str(), box);
    // "频率统计"/"交集统计": the counts of the selected row's values.
    const bool frequency = kind == plan_kind::hmsh || kind == plan_kind::hmtd || kind == plan_kind::ddtj;
    // The button is named after the command it runs, so the object name and the command id stay
    // together.
    statistics_ = button(frequency ? "频率统计" : "交集统计", tdsh_command_name(tdsh_statistics_command(kind)), box);
    assist_ = button("辅助输入", plan_traits(kind).assist_button, box);
    save_ = button("确认修改", ss(tab_control("b_", kind, "_save")).c_str(), box);
    // 形态 searches and optimises from its grid menu.
    if (kind != plan_kind::xtjs) {
        // A tab without a formula search still gets the button, under a name made from its kind.
        const std::optional<tdsh_command_id> search = tdsh_search_command(kind);
        search_ = button("单个公式搜索",
                         search ? tdsh_command_name(*search) : ss(tab_control("b_", kind, "_gsss")).c_str(), box);
        optimise_ = button("优化当前方案", tdsh_command_name(tdsh_optimise_command(kind)), box);
    }
    memo_ = named(new QPlainTextEdit(box), tab_control("m_", kind, "_hm"));
    memo_->setReadOnly(true);
    memo_->setPlainText(memo_hint(kind));
    memo_->setMinimumWidth(240);
    memo_->setMaximumHeight(110);
    progress_ = named(new QProgressBar(this), tab_control("pb_", kind, ""));
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(8);
    // The export of the grid; 形态 exports from its grid menu.
    if (kind != plan_kind::xtjs)
        export_data_ = button(plan_export_caption(kind).c_str(), tdsh_command_name(tdsh_export_command(kind)), box);
    if (kind == plan_kind::hmsh) {
        period_statistics_ = button("多期统计", tdsh_command_name(tdsh_command_id::b_hmsh_tj), box);
        random_statistics_ = button("随机统计演绎", tdsh_command_name(tdsh_command_id::b_hmsh_dctj), box);
    }
}

void plan_tab_panel::lay_out_controls() {
    // Four rows, so that the box fits a screen of 1280 pixels beside the memo: the choices, the
    // formula, the buttons every tab has, and the tab's own controls.
    auto* controls = new QGridLayout;
    int column = 0;
    // Places an optional label and then the widget in the next free cells of the row. column runs
    // on between calls and has to be set back to 0 for a new row.
    const auto add = [&](int row, const char* label, QWidget* w, int span = 1) {
        if (label) controls->addWidget(new QLabel(label, box_), row, column++);
        controls->addWidget(w, row, column, 1, span);
        column += span;
    };
    add(0, "起始期：", start_issue_);
    add(0, "方案选择：", plan_);
    // This label is made by hand because it needs an object name and a buddy, which add does not
    // give.
    auto* count_label = named(new QLabel(plan_traits(kind_).count_label, box_), tab_control("l_", kind_, "_gsgs"));
    count_label->setBuddy(formula_count_);
    controls->addWidget(count_label, 0, column++);
    add(0, nullptr, formula_count_);
    if (list_order_) add(0, "列表显示：", list_order_);
    // The first row sets the grid's width: 8 columns with the list order box, 6 without it.
    const int columns = column;
    column = 0;
    add(1, "公式序号：", selector_);
    controls->addWidget(new QLabel("公式：", box_), 1, column++);
    // The formula takes what the two buttons at the end leave over. It starts at column 3, so with
    // 8 columns it spans 8 - 3 - 2 = 3 and the buttons sit in 6 and 7; with 6 columns it spans 1
    // and they sit in 4 and 5.
    controls->addWidget(formula_, 1, column, 1, columns - column - 2);
    controls->addWidget(assist_, 1, columns - 2);
    controls->addWidget(save_, 1, columns - 1);
    auto* common_row = new QHBoxLayout;
    for (QPushButton* b :
         {start_, statistics_, search_, optimise_, export_data_, period_statistics_, random_statistics_})
        if (b) common_row->addWidget(b);
    // The stretch keeps the buttons together on the left, however many the tab has.
    common_row->addStretch();
    controls->addLayout(common_row, 2, 0, 1, columns);
    // 大底推荐, 形态 and 自定义杀 add their own controls.
    own_row_ = new QHBoxLayout;
    controls->addLayout(own_row_, 3, 0, 1, columns);

    auto* box_layout = new QHBoxLayout(box_);
    box_layout->addLayout(controls, 1);
    box_layout->addWidget(memo_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The grid alone has a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(grid_, 1);
    layout->addWidget(progress_);
    layout->addWidget(box_);
}

void plan_tab_panel::connect_controls() {
    // The memo is filled before row_pressed goes out, so a receiver that reads memo_text finds the
    // line of the new row.
    connect(grid_, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        list_row(index.row());
        emit row_pressed(index.row());
    });
    connect(grid_, &QWidget::customContextMenuRequested, this, &plan_tab_panel::grid_menu_requested);
    connect(start_, &QPushButton::clicked, this, &plan_tab_panel::start_clicked);
    // activated is raised by the user's choice and not by setCurrentIndex, so filling these boxes
    // from code does not come back as a choice.
    connect(start_issue_, &QComboBox::activated, this, &plan_tab_panel::start_issue_chosen);
    connect(plan_, &QComboBox::activated, this, &plan_tab_panel::plan_chosen);
    // A count can be picked from the list or typed and finished with Enter or by leaving the
    // field, hence two connections. The same count may therefore arrive more than once, and
    // receivers have to bear that.
    const auto count_entered = [this] { emit formula_count_entered(formula_count_->currentText()); };
    connect(formula_count_, &QComboBox::textActivated, this, count_entered);
    connect(formula_count_->lineEdit(), &QLineEdit::editingFinished, this, count_entered);
    const auto selector_changed = [this] { emit selector_entered(selector_->currentText()); };
    connect(selector_, &QComboBox::textActivated, this, selector_changed);
    connect(selector_->lineEdit(), &QLineEdit::editingFinished, this, selector_changed);
    // textEdited follows typing but not setText, so show_state and set_formula do not raise
    // formula_edited.
    connect(formula_, &QLineEdit::textEdited, this, &plan_tab_panel::formula_edited);
    if (list_order_) connect(list_order_, &QComboBox::activated, this, &plan_tab_panel::list_order_chosen);
    // Skips buttons the tab does not have, so the calls below need no test of the kind.
    const auto run_on_click = [this](QPushButton* b, tdsh_command_id command) {
        if (b) connect(b, &QPushButton::clicked, this, [this, command] { emit command_clicked(command); });
    };
    run_on_click(statistics_, tdsh_statistics_command(kind_));
    run_on_click(export_data_, tdsh_export_command(kind_));
    run_on_click(period_statistics_, tdsh_command_id::b_hmsh_tj);
    run_on_click(random_statistics_, tdsh_command_id::b_hmsh_dctj);
    connect(save_, &QPushButton::clicked, this, &plan_tab_panel::confirm_clicked);
    if (search_) {
        // Where the tab has no formula search, its button stores the edit as "确认修改" does.
        if (const std::optional<tdsh_command_id> search = tdsh_search_command(kind_))
            connect(search_, &QPushButton::clicked, this, [this, search] { emit search_clicked(*search); });
        else
            connect(search_, &QPushButton::clicked, this, &plan_tab_panel::confirm_clicked);
    }
    if (optimise_) {
        // Optimising shares the search_clicked signal with the search button, and the command id
        // tells the receiver which one was meant.
        const tdsh_command_id optimise = tdsh_optimise_command(kind_);
        connect(optimise_, &QPushButton::clicked, this, [this, optimise] { emit search_clicked(optimise); });
    }
    connect(assist_, &QPushButton::clicked, this, &plan_tab_panel::assist_clicked);
}

const plan_grid& plan_tab_panel::shown_grid() const { return grid_model_->grid(); }

// Gives -1 while the grid has no current cell, and so does current_column; callers must test for
// it before using it as an index.
int plan_tab_panel::current_row() const { return grid_->currentIndex().row(); }

int plan_tab_panel::current_column() const { return grid_->currentIndex().column(); }

// Shows the listing of a row in the memo, using the count as it stands in the box, even if it is
// not confirmed yet. Text that is no number counts as 0. A row without a listing leaves the memo
// as it was.
void plan_tab_panel::list_row(int row) {
    const std::optional<plan_row_list> listed =
        plan_row_listing(kind_, grid_model_->grid(), row, formula_count_->currentText().trimmed().toInt());
    if (!listed) return;
    memo_->setPlainText(q(listed->line));
    QTextCursor start = memo_->textCursor();
    start.movePosition(QTextCursor::Start);
    memo_->setTextCursor(start);
}

void plan_tab_panel::show_state(const plan_tab_state& state) {
    // The widgets stay silent until the function ends, so that writing the page's state into them
    // is not taken for input by the user.
    const QSignalBlocker b1(plan_), b2(formula_count_), b3(selector_), b4(formula_);
    plan_->setCurrentIndex(state.plan);
    // Items come before the text, because refilling the list clears the edit field. The text
    // itself need not be among the items.
    set_items(formula_count_, state.count_items);
    formula_count_->setCurrentText(q(state.formula_count));
    set_items(selector_, state.selector_items);
    selector_->setCurrentText(q(state.selector));
    formula_->setText(q(state.formula));
    formula_->setCursorPosition(0);  // a long formula shows its start
    if (list_order_) {
        const QSignalBlocker b5(list_order_);
        list_order_->setCurrentIndex(state.list_order);
    }
}

// Reads the controls as they stand. With no start issue chosen, start_issue stays empty, which is
// how run_tab_evaluation knows that there is nothing to run.
plan_tab_choices plan_tab_panel::choices() const {
    plan_tab_choices c;
    const int index = start_issue_->currentIndex();
    if (index >= 0) c.start_issue = static_cast<int32_t>(start_issue_->currentText().toInt());
    // The start row itself counts: with 300 issues and index 290 this gives 10. An index of -1 is
    // taken as 0, so the whole list is counted.
    c.rows_from_start = start_issue_->count() - std::max(index, 0);
    c.formula_count = ss(formula_count_->currentText());
    c.plan = plan_->currentIndex();
    return c;
}

// The box shows the caller's model itself, not a copy, and does not own it.
void plan_tab_panel::use_issue_list(QAbstractItemModel* issues) { start_issue_->setModel(issues); }

void plan_tab_panel::show_last_draws(int rows) {
    const QSignalBlocker block(start_issue_);
    const int count = start_issue_->count();
    // Picks the start so that the given number of rows remains: 300 issues and 50 rows give index
    // 250. A shorter list starts at 0, and an empty one gets -1, which choices reports as no start
    // issue.
    start_issue_->setCurrentIndex(count == 0 ? -1 : std::max(count - rows, 0));
}

// Enters a count as if the user had typed it. setEditText alone does not raise editingFinished, so
// it is raised by hand and formula_count_entered goes out. A receiver may put another text into
// the box, so the last comparison tells whether the count was kept. A count that already stands
// there returns true without a signal.
bool plan_tab_panel::enter_formula_count(const QString& count) {
    if (formula_count_->currentText() == count) return true;
    formula_count_->setEditText(count);
    emit formula_count_->lineEdit()->editingFinished();
    return formula_count_->currentText() == count;
}

QString plan_tab_panel::formula_text() const { return formula_->text(); }

// No formula_edited follows from this, so a caller that wants the edit kept elsewhere has to see
// to that itself.
void plan_tab_panel::set_formula(const QString& formula) { formula_->setText(formula); }

QString plan_tab_panel::memo_text() const { return memo_->toPlainText(); }

void plan_tab_panel::show_grid(plan_grid grid, plan_grid_style style) {
    show_plan_grid(grid_, grid_model_, std::move(grid), style);
}

// Starts the bar from empty and passes on whether the job was done. Filling the bar at the end is
// left to the caller, who does so through fill_progress when there is a result to show.
bool plan_tab_panel::run_job(const std::string& text, const std::function<void(job_control&)>& work) {
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    return run_long_job_with_bar(progress_, text, work);
}

void plan_tab_panel::fill_progress() { progress_->setValue(progress_->maximum()); }

// Switches the buttons that store, search or optimise formulas. 形态 has just the first of them,
// hence the test for null.
void plan_tab_panel::set_edit_buttons_enabled(bool on) {
    for (QPushButton* b : {save_, search_, optimise_})
        if (b) b->setEnabled(on);
}

void plan_tab_panel::add_own_control(QWidget* control, int stretch) { own_row_->addWidget(control, stretch); }

// To be called after the last add_own_control, because a control added later would land to the
// right of the stretch.
void plan_tab_panel::end_own_row() { own_row_->addStretch(); }

// Finds the button by object name at any depth below the panel; an unknown name changes nothing.
void plan_tab_panel::enable_button(const char* name, bool on) {
    if (auto* b = findChild<QPushButton*>(QString::fromLatin1(name))) b->setEnabled(on);
}
