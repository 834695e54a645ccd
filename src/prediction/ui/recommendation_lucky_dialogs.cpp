/*
 * Three small modal dialogs plus two helpers for choosing a range of issues. In each dialog start
 * prepares the state before use and read turns it into the result; both are private and open to
 * modal_call, through which each run goes. The number dialog corrects its box while the user
 * types, the key dialog folds key presses into one running value, and the range dialog keeps a
 * count label in step with its two selectors. The helpers are free functions, so other dialogs can
 * fill and count issue selectors in the same way.
 */
#include "prediction/ui/recommendation_lucky_dialogs.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "prediction/recommendation_plans.h"
#include "shell/ui/tf_hint.h"
#include "store/draw_tables.h"

Tf_luckyparam::Tf_luckyparam(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_luckyparam");
    setWindowTitle(QStringLiteral("幸运数字"));
    // The box takes what is typed up to three digits; a value above 100 is put back with a message.
    e_lucky = spin_box(this, "e_lucky", 1, 999, 2);
    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(QStringLiteral("提示"), this);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton(QStringLiteral("取消"), this);
    Button3->setObjectName("Button3");
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("幸运数字"), this));
    row->addWidget(e_lucky, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(e_lucky, &QSpinBox::valueChanged, this, &Tf_luckyparam::e_luckyChange);
    connect(Button1, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(Button2, &QPushButton::clicked, this, &Tf_luckyparam::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<int32_t> Tf_luckyparam::run(int32_t lucky_number) { return modal_call::run<Tf_luckyparam>(lucky_number); }

void Tf_luckyparam::start(int32_t lucky_number) {
    // The value is clamped before it is shown: with a maximum of 100, 250 opens as 100 and 0 as 1.
    // The blocker keeps e_luckyChange for changes made by the user.
    const QSignalBlocker quiet(e_lucky);
    e_lucky->setValue(std::clamp(lucky_number, 1, static_cast<int>(lucky_number_max)));
}

int32_t Tf_luckyparam::read() const { return e_lucky->value(); }

void Tf_luckyparam::e_luckyChange() {
    if (e_lucky->value() <= lucky_number_max) return;
    {
        // Without the blocker setValue would enter this slot again from inside itself. The block
        // ends before the message, so the box sends its signals again while the message is up.
        const QSignalBlocker quiet(e_lucky);
        e_lucky->setValue(lucky_number_max);
    }
    show_message("幸运数字取值范围是1~100");
}

void Tf_luckyparam::Button2Click() {
    Tf_hint::run({.caption = "提示",
                  .lines = {"用幸运数字对当前单注推荐方案进行整合修改，从而得出你想要的幸运组号。取值范围为1~100。"}});
}

Tf_qqq::Tf_qqq(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_qqq");
    setWindowTitle(QStringLiteral("幸运敲敲敲"));
    auto* text =
        new QLabel(QStringLiteral("现在可任意在键盘上按键（即敲键盘），按键任意次后，最后按回车键进行确定，或者按Esc键"
                                  "取消操作。系统通过统计你的按键信息得出你的幸运组号结果。"),
                   this);
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // The window itself must be able to hold the focus, since keyPressEvent counts the keys and
    // the label does not take them.
    setFocusPolicy(Qt::StrongFocus);
}

std::optional<int32_t> Tf_qqq::run() { return modal_call::run<Tf_qqq>(0); }

void Tf_qqq::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc are handled before the text is looked at: both carry a control character as
    // text and would otherwise count as a knock.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    const QString text = event->text();
    if (text.isEmpty()) return;  // a key without a character (shift, arrows)
    // The remainder is 0 to 99, so the value after a key is 1 to 100. From 0, "a" (97) gives 98,
    // then "b" (98) gives 196 % 100 + 1 = 97. The order of the keys makes no difference: "b" then
    // "a" also ends at 97.
    for (const QChar ch : text) knock_value = (knock_value + static_cast<int32_t>(ch.unicode())) % 100 + 1;
}

Tf_history_check_fw::Tf_history_check_fw(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_history_check_fw");
    setWindowTitle(QStringLiteral("历史验证范围（预测期）"));
    cb_from = new QComboBox(this);
    cb_from->setObjectName("cb_from");
    cb_to = new QComboBox(this);
    cb_to->setObjectName("cb_to");
    l_zs = new QLabel(QStringLiteral("共  注"), this);
    l_zs->setObjectName("l_zs");
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("期数范围：从"), this));
    row->addWidget(cb_from);
    row->addWidget(new QLabel(QStringLiteral("到"), this));
    row->addWidget(cb_to);
    row->addWidget(l_zs);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // standard_button_row sets both pointers, so the object names can be given only after that
    // call.
    QPushButton* ok_button = nullptr;
    QPushButton* cancel_button = nullptr;
    layout->addLayout(standard_button_row(ok_button, cancel_button));
    ok_button->setObjectName("Button1");
    cancel_button->setObjectName("Button2");
    connect(cb_from, &QComboBox::currentIndexChanged, this, &Tf_history_check_fw::count_change);
    connect(cb_to, &QComboBox::currentIndexChanged, this, &Tf_history_check_fw::count_change);
}

std::optional<std::pair<int32_t, int32_t>> Tf_history_check_fw::run() {
    return modal_call::run<Tf_history_check_fw>(0);
}

void Tf_history_check_fw::start(int) {
    // Filling the boxes would fire count_change again and again, with one box full and the other
    // still empty. The signals stay off and the label is set once at the end.
    const QSignalBlocker quiet_from(cb_from);
    const QSignalBlocker quiet_to(cb_to);
    fill_issue_selector(cb_from);
    fill_issue_selector(cb_to);
    const int n = cb_to->count();
    cb_to->setCurrentIndex(n - 1);
    // The default range is the newest five issues: with 120 entries it runs from index 115 to 119.
    // With fewer than five it starts at the first, and with none both boxes stay at -1.
    cb_from->setCurrentIndex(n >= 5 ? n - 5 : (n > 0 ? 0 : -1));
    count_change();
}

void Tf_history_check_fw::count_change() { l_zs->setText(issue_range_count_text(cb_from, cb_to)); }

std::pair<int32_t, int32_t> Tf_history_check_fw::read() const {
    return {cb_from->currentText().toInt(), cb_to->currentText().toInt()};
}

void fill_issue_selector(QComboBox* box) {
    box->clear();
    // Records are counted from 1 up to and including record_count, while selector entries count
    // from 0, so entry i stands for row i + 1.
    for (int32_t r = 1; r <= work_set.record_count(); ++r) box->addItem(QString::number(work_set.row(r).fields[0]));
}

QString issue_range_count_text(const QComboBox* from, const QComboBox* to) {
    // Both ends count: index 115 to 119 gives 5.
    return QStringLiteral("（共%1期）").arg(to->currentIndex() - from->currentIndex() + 1);
}
