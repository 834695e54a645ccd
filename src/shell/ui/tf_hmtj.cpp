/*
 * Counts how often numbers occur in pasted groups and shows the outcome in a second text field.
 * The menu command brings up one shared window, and each show event refills the range fields from
 * the current limits while the pasted text stays. A click hands the lines and both range texts to
 * the counter, which may rewrite the lines, so they are written back to the input field along with
 * the result. Errors end as a message box.
 */
#include "shell/ui/tf_hmtj.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <exception>

#include "store/lottery_types.h"
#include "platform/messages.h"
#include "shell/frequency_counter.h"
#include "shell/program_title.h"
#include "shell/ui/main_window_registry.h"

Tf_hmtj::Tf_hmtj() : QDialog(nullptr) {
    // A window of the desktop with the usual frame buttons, not a dialog over another window.
    setWindowFlags(Qt::Window);
    setObjectName("f_hmtj");
    setWindowTitle(QStringLiteral("频率统计器"));
    resize(511, 478);

    e_qzfrom = new QLineEdit(this);
    e_qzfrom->setObjectName("e_qzfrom");
    e_qzto = new QLineEdit(this);
    e_qzto->setObjectName("e_qzto");
    for (QLineEdit* e : {e_qzfrom, e_qzto}) e->setMaximumWidth(60);
    memo1 = new QPlainTextEdit(this);
    memo1->setObjectName("memo1");
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Button1 = new QPushButton(QStringLiteral("开始统计"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(QStringLiteral("关闭"), this);
    Button2->setObjectName("Button2");

    auto* range = new QHBoxLayout;
    range->addWidget(e_qzfrom);
    range->addWidget(new QLabel(QStringLiteral("<=号码取值范围<="), this));
    range->addWidget(e_qzto);
    range->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(new QLabel(QStringLiteral("要统计的号码组（不同号码间请以空格或其他符号隔开）："), this));
    layout->addWidget(memo1, 1);
    layout->addWidget(new QLabel(QStringLiteral("统计结果："), this));
    layout->addWidget(Memo2, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &Tf_hmtj::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void Tf_hmtj::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A range typed earlier is replaced here, so reopening the window starts from the full range
    // again.
    e_qzfrom->setText(QString::number(main_min));
    e_qzto->setText(QString::number(main_max));
}

void Tf_hmtj::Button1Click() {
    std::vector<std::string> lines;
    // Splitting gives at least one entry: "1 2" plus a line break becomes "1 2" and "", and an
    // empty field becomes a single "". The last empty entry is dropped below, so an empty field
    // leaves no lines at all.
    for (const QString& line : memo1->toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    // A trailing line break is no group of its own.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (!holds_numbers(lines)) {
        show_message(frequency_counter_no_numbers_text, program_title);
        return;
    }
    const auto show_lines = [](QPlainTextEdit* memo, const std::vector<std::string>& text) {
        QStringList list;
        for (const std::string& l : text) list << QString::fromStdString(l);
        memo->setPlainText(list.join(QLatin1Char('\n')));
    };
    // Kept for the error path, which compares it with the lines to see whether the count changed
    // them before it failed.
    const std::vector<std::string> typed = lines;
    try {
        // Looked up inside the try, so an exception from the lookup is shown like one from the
        // count.
        const bool lotto = lottery_types.at(cur_lottery_type).lotto_style == 1;
        const std::vector<std::string> result =
            count_frequencies(lines, e_qzfrom->text().toStdString(), e_qzto->text().toStdString(), lotto);
        show_lines(memo1, lines);
        show_lines(Memo2, result);
        Memo2->moveCursor(QTextCursor::Start);
    } catch (const std::exception& e) {
        // Refilling the field resets its cursor and undo history, so after a failure it is done
        // only when the text differs.
        if (lines != typed) show_lines(memo1, lines);
        show_message(e.what(), program_title);
    }
}

Tf_hmtj* f_hmtj() {
    static QPointer<Tf_hmtj> instance;
    // The pointer turns null if the window is ever destroyed, and the next call then makes a new
    // one.
    if (!instance) instance = new Tf_hmtj;
    return instance;
}

void show_frequency_counter() {
    Tf_hmtj* w = f_hmtj();
    w->show();
    w->raise();
    w->activateWindow();
}

void register_frequency_counter() {
    register_menu_command("n_pltjq", [](Tf_main&) { show_frequency_counter(); });
}
