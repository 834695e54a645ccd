/*
 * Lets the user set an indicator, a back count, ranges and a target accuracy, then tries random
 * formulas until one fits. A press on the start button copies the fields into params_, sets
 * searching_ and starts Timer1, and each tick makes and judges one formula. A hit, a second press
 * or closing the dialog ends the run through one common stop. The result lives in the read-only
 * edit e_ssgs, from which the dialog's return value is taken. The request has to be stored before
 * a search starts, because the tab's kind and indicator code come from it.
 */
#include "killplans/ui/tf_searchgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "combination/zh_bet_commands.h"
#include "killplans/plan_optimise.h"
#include "killplans/random_plan_formula.h"
#include "killplans/ui/search_range_combos.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/fixed_width_edit.h"
#include "shell/text_numbers.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"

Tf_searchgs::Tf_searchgs(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_searchgs");
    setWindowTitle(q("公式搜索"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto label = [this](const char* text) { return new QLabel(q(text), this); };
    int row = 0;

    cb_gszb = named(new QComboBox(this), "cb_gszb");
    cb_gszb->addItem(q("z_hw                 主区和尾"));
    const char* items[][2] = {{"z_num1", "红号一"},       {"z_num2", "红号二"},       {"z_num3", "红号三"},
                              {"z_num4", "红号四"},       {"z_num5", "红号五"},       {"z_num6", "红号六"},
                              {"z_pd", "主区偏度"},       {"z_sd", "主区散度"},       {"z_aver", "主区平均值"},
                              {"z_dsgs", "主区大数个数"}, {"z_jsgs", "主区奇数个数"}, {"z_zsgs", "主区质数个数"},
                              {"z_cmgs", "主区重码个数"}, {"z_wzgs", "主区尾组个数"}};
    for (const auto& item : items) {
        std::string text = item[0];
        // Pads the code with blanks to 21 characters so that the names start in one column:
        // "z_num1" gets 15 blanks. The whole entry, blanks and name included, is what
        // b_beginssClick() later passes to optimise_indicator_code().
        text.resize(21, ' ');
        cb_gszb->addItem(q(text + item[1]));
    }
    cb_gszb->setMinimumContentsLength(28);
    cb_gszb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(label("公式所用指标："), row, 0);
    grid->addWidget(cb_gszb, row++, 1, 1, 4);

    add_value_range_rows(this, grid, row, e_hsqs, e_qzfrom, e_qzto);

    e_mbzql = fixed_width_edit(this, "e_mbzql", 80, q("80"));
    e_mbzqlto = fixed_width_edit(this, "e_mbzqlto", 80, q("100"));
    grid->addWidget(e_mbzql, row, 0);
    grid->addWidget(label("<=目标准确率<="), row, 1, 1, 2);
    grid->addWidget(e_mbzqlto, row, 3);
    grid->addWidget(label("%"), row++, 4);

    add_search_range_row(this, grid, row++, cb_ssfw_from, cb_ssfw_to);

    cb_contwrong = named(new QCheckBox(q("允许最大连错"), this), "cb_contwrong");
    combo_contwrong = number_range_combo(this, "combo_contwrong", 1, 20, 3);
    // Follows the check box: the toggled handler below and enable_controls() both keep the combo
    // disabled while the box is unchecked.
    combo_contwrong->setEnabled(false);
    cb_quick = named(new QCheckBox(q("加速"), this), "cb_quick");
    cb_quick->setChecked(true);
    grid->addWidget(cb_contwrong, row, 0, 1, 2);
    grid->addWidget(combo_contwrong, row, 2);
    grid->addWidget(cb_quick, row++, 3);

    e_ssgs = named(new QLineEdit(this), "e_ssgs");
    e_xdzql = named(new QLineEdit(this), "e_xdzql");
    e_contwrong = named(new QLineEdit(this), "e_contwrong");
    // Read-only because read() takes the result straight from e_ssgs; text typed there would be
    // handed over as if it had been found.
    for (QLineEdit* e : {e_ssgs, e_xdzql, e_contwrong}) e->setReadOnly(true);
    e_ssgs->setMinimumWidth(420);
    grid->addWidget(label("搜索到的公式："), row, 0);
    grid->addWidget(e_ssgs, row++, 1, 1, 4);
    grid->addWidget(label("新的准确率："), row, 0);
    grid->addWidget(e_xdzql, row, 1, 1, 2);
    grid->addWidget(label("%"), row++, 3);
    grid->addWidget(e_contwrong, row++, 0, 1, 5);

    auto* buttons = new QHBoxLayout;
    b_beginss = button("开始搜索", "b_beginss", this);
    b_apply = button("应用", "b_apply", this);
    b_cancel = button("取消", "b_cancel", this);
    buttons->addWidget(b_beginss);
    buttons->addStretch();
    buttons->addWidget(b_apply);
    buttons->addWidget(b_cancel);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    // With one formula per 10 ms tick, control returns to the event loop between attempts, which
    // is what lets the start button work as a stop button.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { search_step(); });
    connect(cb_contwrong, &QCheckBox::toggled, this, [this](bool on) { combo_contwrong->setEnabled(on); });
    connect(b_beginss, &QPushButton::clicked, this, [this] { b_beginssClick(); });
    connect(b_apply, &QPushButton::clicked, this, [this] { ok(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { reject(); });
    // Comes after the last widget is in the layout, since the size hint counts what has been added
    // so far.
    setFixedSize(sizeHint());
}

std::optional<std::string> Tf_searchgs::run(const formula_search_request& request) {
    return modal_call::run<Tf_searchgs>(request);
}

Tf_searchgs* f_searchgs() { return shared_instance<Tf_searchgs>(); }

// Clears the last result, because the same dialog object serves later requests and read() would
// otherwise return the formula of an earlier one.
void Tf_searchgs::start(const formula_search_request& request) {
    request_ = request;
    e_xdzql->clear();
    e_ssgs->clear();
    delete_forecast_row();
    fill_search_range(cb_ssfw_from, cb_ssfw_to);
}

std::string Tf_searchgs::read() const {
    // The plan gets the formula that was judged; nothing found hands over nothing.
    const std::string found = ss(e_ssgs->text());
    return found.empty() ? found : judged_search_formula(found);
}

// Works as a toggle: while a search runs, the same button stops it and reads no field.
void Tf_searchgs::b_beginssClick() {
    if (searching_) {
        stop_search();
        return;
    }
    // Filled as a local and copied to params_ after all numbers have converted, so a bad field
    // shows its message and leaves the earlier parameters and the idle state untouched.
    formula_search_params p;
    try {
        const auto number = [](const QLineEdit* e) { return text_to_int(trimmed(ss(e->text()))); };
        p.value_from = number(e_qzfrom);
        p.value_to = number(e_qzto);
        p.back_count = number(e_hsqs);
        p.target_from = number(e_mbzql);
        p.target_to = number(e_mbzqlto);
        p.from_issue = text_to_int(ss(cb_ssfw_from->currentText()));
        p.to_issue = text_to_int(ss(cb_ssfw_to->currentText()));
        // Left unset when the box is unchecked; search_step() tests it to decide whether to report
        // the longest wrong run.
        if (cb_contwrong->isChecked()) p.max_wrong_run = text_to_int(ss(combo_contwrong->currentText()));
    } catch (const conversion_error& e) {
        show_message(e.what());
        return;
    }
    p.indicator = optimise_indicator_code(ss(cb_gszb->currentText()));
    p.kind = request_.kind;
    p.selfsh_code = request_.selfsh_code;
    // The search works on this copy, so text changed in an edit during the run has no effect until
    // the next start.
    params_ = p;
    b_beginss->setText(q("停止搜索"));
    searching_ = true;
    enable_controls(false);
    setWindowTitle(q("正在搜索中，请稍候"));
    Timer1->start();
}

// Makes and judges one formula. A miss simply returns and leaves the next try to the timer; a hit
// fills the result edits and then stops the search, which enables the apply button again.
void Tf_searchgs::search_step() {
    if (!searching_) return;
    const search_formula f = random_search_formula(params_, plan_random_engine());
    // The speed-up box is read at each tick and is not part of params_, so switching it during a
    // search counts from the next formula on.
    const search_judgement j = judge_search_formula(params_, f, cb_quick->isChecked());
    if (j.error) {
        show_message("公式有误:" + *j.error);
        return;
    }
    if (!j.found) return;
    if (params_.max_wrong_run) e_contwrong->setText(q("实际最大连错：" + std::to_string(j.longest_wrong)));
    // The accuracy is dereferenced without a test of its own, so a judgement that reports found
    // has to carry one.
    e_xdzql->setText(q(search_accuracy_text(*j.accuracy)));
    e_ssgs->setText(q(f.text));
    stop_search();
}

void Tf_searchgs::stop_search() {
    b_beginss->setText(q("开始搜索"));
    searching_ = false;
    Timer1->stop();
    enable_controls(true);
    setWindowTitle(q("公式搜索"));
}

// Leaves b_beginss out of the list, since it must stay clickable to stop the search.
void Tf_searchgs::enable_controls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{cb_contwrong, cb_ssfw_from, cb_ssfw_to, e_mbzqlto, cb_gszb,
                                                      e_mbzql, e_hsqs, b_apply, b_cancel})
        w->setEnabled(on);
    // Needs both conditions: when a search ends with the box unchecked, on is true but the combo
    // stays disabled.
    combo_contwrong->setEnabled(on && cb_contwrong->isChecked());
}

// The cancel button is disabled during a search, but Escape and the window's close button still
// arrive here. Without the stop, Timer1 would go on ticking behind the hidden dialog and the next
// showing would start in the searching state.
void Tf_searchgs::reject() {
    if (searching_) stop_search();
    shared_dialog::reject();
}
