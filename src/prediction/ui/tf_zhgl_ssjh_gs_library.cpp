/*
 * Shows the stored formulas of one plan item in a table and returns the text of the formula edit
 * when the window is confirmed. The table is rebuilt from the store by combo_jhmmChange, which
 * runs on opening, on a new choice of plan item and after deleting or clearing. A click on a row
 * copies its formula and statistics into the box below, and the result is read from that edit, not
 * from the table. Deleting and clearing act on the library at once, so leaving with "退出" does not
 * take them back.
 */
#include "prediction/ui/tf_zhgl_ssjh_gs_library.h"

#include <QComboBox>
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

#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "prediction/plan_library_view.h"
#include "shell/store_edit_guard.h"
#include "prediction/ssjh_library.h"
#include "prediction/ui/formula_list_columns.h"

namespace {

// Serves both as the number of the hidden table column and as the index of the statistics text in
// a row, so it has to follow the layout of plan_library_columns.
constexpr int statistics_column = 8;

}  // namespace

Tf_zhgl_ssjh_gs_library::Tf_zhgl_ssjh_gs_library(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zhgl_ssjh_gs_library");
    setWindowTitle(QStringLiteral("计划公式收集库"));
    sg_library = new QTableView(this);
    sg_library->setObjectName("sg_library");
    library_model_ = new value_table_model<plan_library_row>(plan_library_columns(), sg_library);
    sg_library->setModel(library_model_);
    sg_library->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }"));
    sg_library->verticalHeader()->setVisible(false);
    sg_library->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_library->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_library->setSelectionMode(QAbstractItemView::SingleSelection);
    // The statistics stay readable in their column but show only in the memo.
    sg_library->setColumnHidden(statistics_column, true);
    const QFontMetrics fm(sg_library->font());
    sg_library->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("  期号  ")));
    // The widths are measured in the table's own font and so follow its size. Column 1 holds the
    // formula and gets the width of 60 blanks plus 200 pixels.
    sg_library->setColumnWidth(1, fm.horizontalAdvance(QString(60, QLatin1Char(' '))) + 200);
    sg_library->setColumnWidth(2, 2);
    sg_library->setColumnWidth(3, fm.horizontalAdvance(QStringLiteral("  不定位杀号   ")));
    sg_library->setColumnWidth(4, fm.horizontalAdvance(QStringLiteral("  定胆方式  ")));
    sg_library->setColumnWidth(5, fm.horizontalAdvance(QStringLiteral("  重庆时时彩  ")));

    auto* GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    combo_jhmm = new QComboBox(GroupBox1);
    combo_jhmm->setObjectName("combo_jhmm");
    combo_jhmm->setMinimumWidth(140);
    e_gs = new QLineEdit(GroupBox1);
    e_gs->setObjectName("e_gs");
    e_gs->setMinimumWidth(553);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(48);
    Button4 = named_button("删除选中公式", "Button4", GroupBox1);
    Button3 = named_button("清空当前类型所有公式", "Button3", GroupBox1);
    Button1 = named_button("载入公式", "Button1", GroupBox1);
    Button2 = named_button("退出", "Button2", GroupBox1);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("计划项目"), GroupBox1));
    top->addWidget(combo_jhmm);
    top->addWidget(new QLabel(QStringLiteral("公式"), GroupBox1));
    top->addWidget(e_gs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("注：载入公式时不会将号码个数、计划周期等参数载入。"), GroupBox1));
    buttons->addStretch(1);
    for (QPushButton* b : {Button4, Button3, Button1, Button2}) buttons->addWidget(b);
    auto* box = new QVBoxLayout(GroupBox1);
    box->addLayout(top);
    box->addWidget(new QLabel(QStringLiteral("历史统计信息："), GroupBox1));
    box->addWidget(Memo1);
    box->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg_library, 1);
    layout->addWidget(GroupBox1);
    resize(1000, 472);

    // activated reports choices by the user; changes made in code do not reach the handler, which
    // is why start calls it directly.
    connect(combo_jhmm, &QComboBox::activated, this, &Tf_zhgl_ssjh_gs_library::combo_jhmmChange);
    connect(sg_library, &QTableView::clicked, this, &Tf_zhgl_ssjh_gs_library::sg_libraryClick);
    connect(Button1, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(Button2, &QPushButton::clicked, this, &shared_dialog::reject);
    connect(Button3, &QPushButton::clicked, this, &Tf_zhgl_ssjh_gs_library::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tf_zhgl_ssjh_gs_library::Button4Click);
}

std::optional<std::string> Tf_zhgl_ssjh_gs_library::run(const plan_library_request& request) {
    return modal_call::run<Tf_zhgl_ssjh_gs_library>(request);
}

void Tf_zhgl_ssjh_gs_library::start(const plan_library_request& request) {
    combo_jhmm->clear();
    for (const std::string& n : request.item_names) combo_jhmm->addItem(QString::fromStdString(n));
    // An index past the names selects nothing: with three names and current = 3, the test 3 < 3
    // fails and -1 is set. The current text is then empty, and the entries are looked up under an
    // empty name.
    combo_jhmm->setCurrentIndex(request.current < combo_jhmm->count() ? request.current : -1);
    Memo1->clear();
    // With the edit emptied, read gives an empty text until a row is clicked or something is
    // typed.
    e_gs->clear();
    combo_jhmmChange();
}

std::string Tf_zhgl_ssjh_gs_library::read() const { return e_gs->text().toStdString(); }

// Rebuilds the table for the chosen item. Rows are numbered from 1 while the vector index starts
// at 0. The formula edit and the memo are not touched, so they keep their text across a reload.
void Tf_zhgl_ssjh_gs_library::combo_jhmmChange() {
    const std::string name = combo_jhmm->currentText().toStdString();
    const std::vector<std::size_t> entries = plan_library_entries(name);
    std::vector<plan_library_row> rows;
    for (std::size_t r = 0; r < entries.size(); ++r)
        rows.push_back(plan_library_row_texts(entries[r], static_cast<int>(r) + 1));
    library_model_->set_rows(std::move(rows));
    // Makes the last entry current: with five entries that is row 4. This does not count as a
    // click, so the formula edit is not filled. The test keeps an empty list from producing a row
    // before the first.
    if (!entries.empty()) sg_library->setCurrentIndex(library_model_->index(static_cast<int>(entries.size()) - 1, 1));
}

// An invalid index reports row -1, so no selection passes through as -1. A row beyond the model's
// end is turned into -1 as well, which lets the callers index the rows after one test.
int Tf_zhgl_ssjh_gs_library::current_row() const {
    const int row = sg_library->currentIndex().row();
    return row < library_model_->rowCount() ? row : -1;
}

void Tf_zhgl_ssjh_gs_library::sg_libraryClick() {
    const int row = current_row();
    if (row < 0) return;
    const plan_library_row& texts = library_model_->rows()[static_cast<std::size_t>(row)];
    e_gs->setText(q(texts[1]));
    Memo1->setPlainText(q(texts[statistics_column]));
}

void Tf_zhgl_ssjh_gs_library::Button4Click() {
    const int row = current_row();
    if (row < 0) return;
    // Asked after the row test, so a click without a selection stops before the guard, and before
    // the delete, so a refusal leaves the library unchanged.
    if (!may_edit_store(store_id::ssjh_library)) return;
    // The library counts an item's entries from 1, in the numbering combo_jhmmChange gave the
    // rows: the third row has index 2 and is passed as 3.
    delete_plan_library_row(combo_jhmm->currentText().toStdString(), row + 1);
    // Reloading renumbers the rows behind the deleted one; without it the next delete would use
    // positions that no longer hold.
    combo_jhmmChange();
}

void Tf_zhgl_ssjh_gs_library::Button3Click() {
    // Both the question and the store guard must agree before anything is removed. The clearing is
    // limited to the plan item named in the box.
    if (!ask_yes_no("是否清空当前类型所有公式?", "选择", answer::no)) return;
    if (!may_edit_store(store_id::ssjh_library)) return;
    clear_plan_library_entries(combo_jhmm->currentText().toStdString());
    combo_jhmmChange();
}
