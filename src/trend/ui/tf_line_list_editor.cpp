/*
 * Edits a list of replacement texts kept in a file and returns the one left in the edit line.
 * run_line_list_editor loads the shared dialog through start, shows it and reads chosen after OK.
 * The buttons change only the list widget; confirm writes it to the file, so cancelling leaves the
 * file as it was.
 */
#include "trend/ui/tf_line_list_editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/ui/named_widgets.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"
#include "trend/grid_editor_model.h"
#include "trend/ui/vertical_chart_dialogs.h"

Tf_wz_replace::Tf_wz_replace(QWidget* parent) : shared_dialog(parent) {
    setObjectName("f_wz_replace");
    setWindowTitle("替换文字编辑");
    auto* v = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("ListBox1");
    v->addWidget(list_, 1);
    auto* rule = new QLabel("编辑规则：每个要替换的字符或字符串之间以符号 \\ 进行间隔", this);
    rule->setObjectName("Label1");
    v->addWidget(rule);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Edit1");
    v->addWidget(edit_);
    auto* row = new QHBoxLayout;
    const char* names[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
    const char* texts[] = {"添加", "删除", "清空", "确定", "取消"};
    QPushButton* b[5];
    // Names, captions and the connections below all rely on the same button order.
    for (int i = 0; i < 5; ++i) {
        b[i] = new QPushButton(texts[i], this);
        b[i]->setObjectName(names[i]);
        row->addWidget(b[i]);
    }
    v->addLayout(row);
    resize(460, 380);
    connect(b[0], &QPushButton::clicked, this,
            [this] { list_->addItem(QString::fromStdString(trimmed(edit_->text().toStdString()))); });
    // Deleting an item also takes it out of the list; with no current item the pointer is null and
    // nothing happens.
    connect(b[1], &QPushButton::clicked, this, [this] { delete list_->currentItem(); });
    connect(b[2], &QPushButton::clicked, list_, &QListWidget::clear);
    connect(b[3], &QPushButton::clicked, this, &Tf_wz_replace::confirm);
    connect(b[4], &QPushButton::clicked, this, &Tf_wz_replace::reject);
    // Clicking a line copies it to the edit line, which makes it the text returned on OK.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { edit_->setText(item->text()); });
}

void Tf_wz_replace::start(const std::string& caption, const std::string& file, const std::string& text) {
    setWindowTitle(QString::fromStdString(caption));
    // Set before the early return, since confirm writes to this path even if no file exists yet.
    file_ = file;
    edit_->setText(QString::fromStdString(text));
    if (!file_exists(file)) return;
    try {
        // Reading finishes before the widget is touched, so a failed read leaves the list
        // unchanged.
        const std::vector<std::string> lines = read_line_list(file);
        fill_lines(list_, lines);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Returns the edit line untrimmed, whether or not it was added to the list.
std::string Tf_wz_replace::chosen() const { return edit_->text().toStdString(); }

void Tf_wz_replace::confirm() {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->count(); ++i) lines.push_back(list_->item(i)->text().toStdString());
    try {
        write_line_list(file_, lines);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        // A failed write keeps the dialog open with the list intact, so the user can retry or
        // cancel.
        return;
    }
    ok();
}

std::optional<std::string> run_line_list_editor(QWidget* /*parent*/, const std::string& caption,
                                                const std::string& file, const std::string& text) {
    // One editor for the program's run: a file that is not there shows the lines of the last use.
    Tf_wz_replace* d = shared_instance<Tf_wz_replace>();
    d->start(caption, file, text);
    // Cancelling gives nullopt, which the caller can tell apart from an empty text accepted with
    // OK.
    if (d->exec() != modal_result_ok) return std::nullopt;
    return d->chosen();
}
