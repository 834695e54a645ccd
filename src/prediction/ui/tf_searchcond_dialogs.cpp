/*
 * Asks three small modal questions: which indicator sets to add, how large a frequency difference
 * may be, and which draws to verify. Each static run goes through modal_call, a friend of the
 * classes: the private start prepares the controls and read turns them into the answer. What start
 * leaves alone carries over from the last show: the indicator list and the two draw boxes are
 * refilled, while the limit and the tidy box are not.
 */
#include "prediction/ui/tf_searchcond_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/issue_chooser.h"
#include "platform/ui/named_widgets.h"
#include "store/draw_tables.h"

Tf_loadsyszb::Tf_loadsyszb(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_loadsyszb");
    setWindowTitle(QStringLiteral("追加系统指标"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    // Three columns: the rows flow top to bottom and wrap into the next column.
    CheckListBox1->setFlow(QListView::TopToBottom);
    CheckListBox1->setWrapping(true);
    CheckListBox1->setResizeMode(QListView::Adjust);
    CheckListBox1->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckListBox1, 1);
    layout->addLayout(standard_button_row());
    // Three grid columns of 185 pixels take 555 of the 600, which leaves 45 for margins, frame and
    // scroll bar.
    resize(600, 400);
    // A third of the list's width per column.
    CheckListBox1->setGridSize(QSize(185, CheckListBox1->fontMetrics().height() + 8));
}

std::optional<std::vector<int>> Tf_loadsyszb::run(const std::vector<std::string>& rows) {
    return modal_call::run<Tf_loadsyszb>(rows);
}

void Tf_loadsyszb::start(const std::vector<std::string>& rows) {
    // The rows of the last show have to go first; otherwise read would return indexes that do not
    // match the caller's list.
    CheckListBox1->clear();
    for (const std::string& r : rows) {
        auto* item = new QListWidgetItem(QString::fromStdString(r), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Items stand in the order start received them, so a row is also the index in the caller's list:
// ticks on the first and third give {0, 2}. No tick gives an empty list.
std::vector<int> Tf_loadsyszb::read() const {
    std::vector<int> ticked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) ticked.push_back(i);
    return ticked;
}

Tf_yhzl::Tf_yhzl(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_yhzl");
    setWindowTitle(QStringLiteral("优化整理"));
    e_uplimit = spin_box(this, "e_uplimit", 0, 100, 30);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("指标值的出现频率与平均频率的差值要求<="), this));
    row->addWidget(e_uplimit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(standard_button_row());
}

std::optional<int> Tf_yhzl::run() { return modal_call::run<Tf_yhzl>(0); }

int Tf_yhzl::limit() const { return e_uplimit->value(); }

Tf_history_param::Tf_history_param(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_history_param");
    setWindowTitle(QStringLiteral("历史验证"));
    cb_startfrom = new QComboBox(this);
    cb_startfrom->setObjectName("cb_startfrom");
    cb_to = new QComboBox(this);
    cb_to->setObjectName("cb_to");
    for (QComboBox* c : {cb_startfrom, cb_to}) c->setMinimumContentsLength(10);
    l_count = new QLabel(this);
    l_count->setObjectName("l_count");
    l_count->setMinimumWidth(l_count->fontMetrics().horizontalAdvance(QStringLiteral("共验证00000期")));
    cb_yhzl = new QCheckBox(QStringLiteral("是否优化整理"), this);
    cb_yhzl->setObjectName("cb_yhzl");
    auto* range = new QHBoxLayout;
    range->addWidget(cb_startfrom);
    range->addWidget(new QLabel(QStringLiteral("<=验证区域<="), this));
    range->addWidget(cb_to);
    range->addWidget(l_count);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(cb_yhzl);
    layout->addLayout(standard_button_row());
    connect(cb_startfrom, &QComboBox::currentIndexChanged, this, &Tf_history_param::range_changed);
    connect(cb_to, &QComboBox::currentIndexChanged, this, &Tf_history_param::range_changed);
}

std::optional<history_check_choice> Tf_history_param::run() { return modal_call::run<Tf_history_param>(0); }

history_check_choice Tf_history_param::read() const {
    return {cb_startfrom->currentIndex(), cb_to->currentIndex(), cb_yhzl->isChecked()};
}

void Tf_history_param::FormShow() {
    cb_startfrom->clear();
    cb_to->clear();
    std::vector<int32_t> issues = table_issues(work_set);
    if (!issues.empty()) issues.pop_back();
    for (const int32_t issue : issues) {
        cb_startfrom->addItem(QString::number(issue));
        cb_to->addItem(QString::number(issue));
    }
    // With ten issues nine are listed, so the end is index 8 and the start index 4, five draws in
    // all. With three issues two are listed: the end is 1 and the start stops at 0.
    const int last = cb_to->count() - 1;
    cb_to->setCurrentIndex(last);
    cb_startfrom->setCurrentIndex(last < 0 ? -1 : std::max(0, last - 4));
    // setCurrentIndex signals only a change, so the count is written once more for the case where
    // neither box moved.
    range_changed();
}

void Tf_history_param::range_changed() {
    l_count->setText(QStringLiteral("共验证") +
                     QString::number(cb_to->currentIndex() - cb_startfrom->currentIndex() + 1) + QStringLiteral("期"));
}
