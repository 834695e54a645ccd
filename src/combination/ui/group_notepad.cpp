/*
 * Provides a one-line text prompt that returns an answer and a memo editor for number groups that
 * stays open beside the window. The prompt is filled by start and read out by read, both on behalf
 * of modal_call. The editor keeps no list of its own: an operation takes the lines out of the
 * memo, changes them and puts them back. Writing back calls the opener's callback and hides the
 * editor only after the groups were accepted.
 */
#include "combination/ui/group_notepad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "combination/group_text_files.h"
#include "combination/zh_desktop.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/memo_lines.h"
#include "platform/ui/qt_text.h"

namespace {

void centre_on(QWidget* w, const QWidget* owner) {
    // rect().center() is half the dialog's size: with the owner's centre at x 500 and a dialog 321
    // wide, x becomes 500 - 160 = 340. Without an owner the position is left alone.
    if (owner) w->move(owner->geometry().center() - w->rect().center());
}

}  // namespace

// ---- 文本 ----

Tf_text::Tf_text(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_text");
    l_text = named(new QLabel("文本内容", this), "l_text");
    e_text = named(new QLineEdit(this), "e_text");
    auto* b_ok = button("确定", "b_ok", this);
    auto* b_cancel = button("取消", "b_cancel", this);
    b_ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(l_text);
    row->addWidget(e_text, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    layout->addLayout(buttons);
    resize(320, 100);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<text_result> Tf_text::run(const text_request& request) { return modal_call::run<Tf_text>(request); }

void Tf_text::start(const text_request& request) {
    setWindowTitle(q(request.caption));
    l_text->setText(q(request.label));
    e_text->setText(q(request.text));
    // The button is found by its object name, which must match the constructor's: a failed search
    // gives a null pointer that is used at once.
    findChild<QPushButton*>("b_ok")->setText(q(request.ok_caption));
    centre_on(this, parentWidget());
    e_text->setFocus();
}

text_result Tf_text::read() const { return {e_text->text().toStdString()}; }

// ---- 出号设置(记事版) ----

Tf_chset_jsb::Tf_chset_jsb(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName("f_chset_jsb");
    setWindowTitle("出号设置(记事版)");
    setModal(false);
    m_chset = named(new QPlainTextEdit(this), "m_chset");
    m_chset->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_chset->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_chset->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* b_ok = button("写回", "b_ok", this, "将左边列表的内容替换vava中的出号设置列表中的内容");
    auto* b_cancel = button("取消", "b_cancel", this);
    auto* save_button = button("保存记事本  ", "Button1", this);
    auto* load_button = button("载入记事本  ", "Button2", this);
    auto* swap = button("前后倒置", "Button3", this, "将号码与出现个数前后换位");
    auto* none = button("全部不容错  ", "Button4", this);
    auto* all = button("全部容错", "Button5", this);
    auto* unify = button("统一出号个数", "Button6", this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_chset, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {b_ok, b_cancel, save_button, load_button, swap, none, all, unify}) buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(560, 420);

    connect(b_ok, &QPushButton::clicked, this, [this] { write_back(); });
    // Cancelling just hides the editor; its text and callback stay until the next open replaces
    // both.
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(save_button, &QPushButton::clicked, this, [this] { save(); });
    connect(load_button, &QPushButton::clicked, this, [this] { load(); });
    connect(swap, &QPushButton::clicked, this, [this] {
        // An error is shown, yet edit still puts the lines back as swap_sides left them.
        edit([](std::vector<std::string>& lines) {
            if (const auto error = swap_sides(lines)) show_message(*error);
        });
    });
    connect(none, &QPushButton::clicked, this, [this] { edit(drop_tolerance); });
    connect(all, &QPushButton::clicked, this, [this] { edit(add_tolerance); });
    connect(unify, &QPushButton::clicked, this, [this] {
        const auto typed = Tf_text::run({.caption = "统一设置出号个数", .label = "出号个数", .text = ""});
        // Cancelling the prompt leaves the memo alone, but an empty answer is passed on like any
        // other.
        if (typed) edit([&](std::vector<std::string>& lines) { unify_hit_counts(lines, typed->text); });
    });
}

void Tf_chset_jsb::open(const chset_notepad_request& request) {
    // The editor is shared, so opening it again replaces the text being edited. The callback is
    // kept after open returns, so what it captures must still exist when 写回 is pressed.
    Tf_chset_jsb* editor = shared_instance<Tf_chset_jsb>();
    editor->set_lines(request.lines);
    editor->written_back_ = request.written_back;
    centre_on(editor, editor->parentWidget());
    editor->show();
    editor->raise();
}

std::vector<std::string> Tf_chset_jsb::lines() const { return memo_lines(m_chset->toPlainText().toStdString()); }

// Replacing the whole text also clears the memo's undo history, so an operation cannot be undone
// there.
void Tf_chset_jsb::set_lines(const std::vector<std::string>& lines) { m_chset->setPlainText(q(memo_text(lines))); }

void Tf_chset_jsb::edit(const std::function<void(std::vector<std::string>&)>& op) {
    std::vector<std::string> text = lines();
    op(text);
    set_lines(text);
}

void Tf_chset_jsb::write_back() {
    std::vector<std::string> text = lines();
    const auto error = write_back_groups(text);
    // Done before the error check, so that the user sees the lines as write_back_groups left them
    // even when it failed and the editor stays open.
    set_lines(text);
    if (error) {
        show_message(*error);
        return;
    }
    if (written_back_) written_back_();
    hide();
}

void Tf_chset_jsb::save() {
    // Empty lines go before the file is chosen, so they are gone from the memo even if the choice
    // is cancelled.
    edit(remove_empty_lines);
    const auto chosen =
        messages().choose_save_file(group_file_texts::save_title, group_file_texts::notepad_filter, working_folder());
    if (!chosen) return;
    try {
        save_notepad_file(group_file_name(*chosen, ".txt", ".chs"), lines());
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_chset_jsb::load() {
    const auto chosen =
        messages().choose_open_file(group_file_texts::load_title, group_file_texts::notepad_filter, working_folder());
    if (!chosen) return;
    try {
        // The file is read before set_lines runs, so a failed read leaves the memo as it was.
        set_lines(read_notepad_file(*chosen));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}
