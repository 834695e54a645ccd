/*
 * Two tick lists, one of values to match and one of accepted hit counts, are turned into a
 * condition formula with its caption. Opening the dialog fills both lists and keeps the member
 * formulas; choice() then gathers the state of the controls whenever a button needs it, so OK and
 * the helper build the formula in the same way. OK tests that both lists have a tick, stores
 * result_ and then closes, and read() hands out that stored result. The helper sends the formula
 * to the analysis window and leaves result_ alone.
 */
#include "trend/ui/tf_sjq_selfcond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "trend/sjq_selfcond.h"

namespace {

// columns only selects the cell width: 6 gives 72 pixels, another value 50. How many cells stand
// in a row follows from the width of the list; six of 72 take 432 pixels, just under the minimum
// width of 440 set for clb_hm.
QListWidget* sjq_check_list(const char* name, int columns, QWidget* parent) {
    auto* list = named(new QListWidget(parent), name);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setGridSize(QSize(columns == 6 ? 72 : 50, 22));
    return list;
}

void sjq_fill(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& s : items) {
        // Passing the list to the constructor appends the item and makes the list its owner, so
        // there is no addItem call.
        auto* item = new QListWidgetItem(QString::fromStdString(s), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Needed even for an unticked item: Qt draws the check box only once a check state has
        // been set, the flag alone is not enough.
        item->setCheckState(Qt::Unchecked);
    }
}

void sjq_tick_all(QListWidget* list, int how) {  // 1 tick, 0 untick, -1 invert
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // For 1 and 0 the old state does not matter. For -1 each item is turned over on its own,
        // so 2 ticks among 5 items become 3.
        const bool on = how < 0 ? item->checkState() != Qt::Checked : how == 1;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace

Tf_sjq_selfcond::Tf_sjq_selfcond(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_sjq_selfcond");
    setWindowTitle("当前数据集的出号设置");
    auto* g = new QGridLayout(this);
    g->addWidget(named(new QLabel("条件名称", this), "Label1"), 0, 0);
    e_caption = named(new QLineEdit(this), "e_caption");
    g->addWidget(e_caption, 0, 1, 1, 3);
    g->addWidget(named(new QLabel("1、选择号码", this), "Label6"), 1, 0, 1, 4);
    auto* box = named(new QGroupBox(this), "GroupBox1");
    auto* bg = new QGridLayout(box);
    bg->addWidget(named(new QLabel("匹配", box), "Label3"), 0, 0);
    combo_ws_sel = named(new QComboBox(box), "combo_ws_sel");
    // The position of a name in this box is the class number that combo_ws_selChange passes to
    // sjq_item_in_class, so the order of the names matters.
    for (const std::string& s : sjq_class_names()) combo_ws_sel->addItem(QString::fromStdString(s));
    bg->addWidget(combo_ws_sel, 0, 1);
    // The lambdas capture this and read clb_hm when clicked, which is why the buttons can be made
    // before the list is.
    const tick_buttons_row ticks =
        tick_buttons(box, {"b_hm_all", "b_hm_clear", "b_hm_reverse"},
                     {[this] { sjq_tick_all(clb_hm, 1); }, [this] { sjq_tick_all(clb_hm, 0); },
                      [this] { sjq_tick_all(clb_hm, -1); }});
    bg->addWidget(ticks[0], 0, 2);
    bg->addWidget(ticks[1], 0, 3);
    bg->addWidget(ticks[2], 0, 4);
    clb_hm = sjq_check_list("clb_hm", 6, box);
    clb_hm->setMinimumSize(440, 200);
    bg->addWidget(clb_hm, 1, 0, 1, 5);
    g->addWidget(box, 2, 0, 1, 4);
    g->addWidget(named(new QLabel("2、命中个数", this), "Label8"), 3, 0, 1, 4);
    clb_gs = sjq_check_list("clb_gs", 8, this);
    clb_gs->setFixedHeight(56);
    g->addWidget(clb_gs, 4, 0, 1, 4);
    cb_onlyone = named(new QCheckBox("重复号码不累加", this), "cb_onlyone");
    cb_selfcondrc = named(new QCheckBox("容错", this), "cb_selfcondrc");
    g->addWidget(cb_onlyone, 5, 0);
    g->addWidget(cb_selfcondrc, 5, 1);
    auto* helper = button("过滤助手", "b_filterzs", this);
    auto* b_ok = button("确定", "b_ok", this);
    auto* cancel = button("取消", "Button1", this);
    auto* row = new QHBoxLayout;
    row->addWidget(helper);
    row->addStretch();
    row->addWidget(b_ok);
    row->addWidget(cancel);
    g->addLayout(row, 6, 0, 1, 4);
    // activated comes from a choice by the user, not from the setCurrentIndex call in start(). It
    // also comes when the same class is picked again, which applies its ticks anew.
    connect(combo_ws_sel, &QComboBox::activated, this, &Tf_sjq_selfcond::combo_ws_selChange);
    connect(helper, &QPushButton::clicked, this, &Tf_sjq_selfcond::b_filterzsClick);
    connect(b_ok, &QPushButton::clicked, this, &Tf_sjq_selfcond::b_okClick);
    connect(cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<sjq_selfcond_result> Tf_sjq_selfcond::run(const sjq_selfcond_request& request) {
    return modal_call::run<Tf_sjq_selfcond>(request);
}

void Tf_sjq_selfcond::start(const sjq_selfcond_request& request) {
    sjq_fill(clb_hm, request.values);
    sjq_fill(clb_gs, request.counts);
    // The members appear in no control; they are kept here for choice() to add to the formula's
    // input.
    members_ = request.members;
    e_caption->setText(QString::fromStdString(request.caption));
    combo_ws_sel->setCurrentIndex(0);
}

// Takes the texts of the ticked values in list order and makes no checks; an empty selection is
// left to the caller.
sjq_choice Tf_sjq_selfcond::choice() const {
    sjq_choice c;
    c.members = members_;
    for (int i = 0; i < clb_hm->count(); ++i)
        if (clb_hm->item(i)->checkState() == Qt::Checked) c.items.push_back(clb_hm->item(i)->text().toStdString());
    c.only_once = cb_onlyone->isChecked();
    c.caption = e_caption->text().toStdString();
    return c;
}

void Tf_sjq_selfcond::b_okClick() {
    const sjq_choice c = choice();
    std::vector<int32_t> counts;
    // Collects row positions, not texts: ticks on the first and third rows give 0 and 2, whatever
    // their labels say.
    for (int i = 0; i < clb_gs->count(); ++i)
        if (clb_gs->item(i)->checkState() == Qt::Checked) counts.push_back(i);
    // Both tests return before result_ is written and leave the dialog open with its ticks.
    if (c.items.empty()) {
        show_message("请先选择号码！");
        return;
    }
    if (counts.empty()) {
        show_message("请对命中个数进行设置!");
        return;
    }
    // Stored before ok(), since read() returns result_ and not the controls. The values follow the
    // field order of sjq_selfcond_result.
    result_ = {sjq_formula(c), sjq_caption(c), counts, cb_selfcondrc->isChecked()};
    ok();
}

// Works from the ticks as they stand, without the tests of b_okClick; the ticked hit counts are
// not part of this request.
void Tf_sjq_selfcond::b_filterzsClick() {
    const sjq_choice c = choice();
    const std::string caption = sjq_caption(c);
    // The analysis window evaluates the formula over every draw itself ("公式有误" when it does not
    // compile) and puts the cursor of the working draws back; nothing here writes their fields.
    ask(series_analysis_request{.formula = sjq_formula(c), .caption = caption + "(过滤助手)", .series_code = caption});
}

void Tf_sjq_selfcond::combo_ws_selChange(int index) {
    // The first entry, index 0, leaves the ticks as they are, as does -1 for no entry.
    if (index <= 0) return;
    // Earlier ticks are cleared first, so the result is the chosen class alone and not its union
    // with what was ticked before.
    sjq_tick_all(clb_hm, 0);
    for (int i = 0; i < clb_hm->count(); ++i)
        if (sjq_item_in_class(clb_hm->item(i)->text().toStdString(), index))
            clb_hm->item(i)->setCheckState(Qt::Checked);
}
