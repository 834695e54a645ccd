/*
 * Edits a list of indicator combinations, one text line of code and name each, that is kept in a
 * file. A run reads the file, shows its lines, and from then on the list widget is the working
 * copy; OK writes it back. The two edits are a staging place: clicking a row splits it into them,
 * and adding, inserting or modifying puts their text into the list and empties them. Saving and
 * loading exchange the list with a file the user chooses, while the dialog stays open. File errors
 * are shown as messages.
 */
#include "trend/ui/tf_zbzh_set.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/app_dir.h"
#include "platform/ui/named_widgets.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "trend/trend_page_files.h"

namespace {

QPushButton* zbzh_button(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

Tf_zbzh_set::Tf_zbzh_set(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbzh_set");
    setWindowTitle("指标组合设置");
    auto* v = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("指标代码：", this), 0, 0);
    e_zbcode = new QLineEdit(this);
    e_zbcode->setObjectName("e_zbcode");
    fields->addWidget(e_zbcode, 0, 1);
    QPushButton* fzsr = zbzh_button("辅助输入", "b_fzsr", this);
    fields->addWidget(fzsr, 0, 2);
    fields->addWidget(new QLabel("指标命名：", this), 1, 0);
    e_zbmm = new QLineEdit(this);
    e_zbmm->setObjectName("e_zbmm");
    fields->addWidget(e_zbmm, 1, 1, 1, 2);
    fields->setColumnStretch(1, 1);
    v->addLayout(fields);

    auto* body = new QHBoxLayout;
    lb_zbzh_set = new QListWidget(this);
    lb_zbzh_set->setObjectName("lb_zbzh_set");
    body->addWidget(lb_zbzh_set, 1);
    auto* buttons = new QVBoxLayout;
    QPushButton* add = zbzh_button("添加", "b_add", this);
    QPushButton* insert = zbzh_button("插入", "b_insert", this);
    QPushButton* modify = zbzh_button("修改", "b_modify", this);
    QPushButton* del = zbzh_button("删除", "b_delete", this);
    QPushButton* clear = zbzh_button("清空", "b_clear", this);
    QPushButton* save = zbzh_button("保存指标组合", "b_save", this);
    QPushButton* load = zbzh_button("载入指标组合", "b_load", this);
    for (QPushButton* b : {add, insert, modify, del, clear, save, load}) buttons->addWidget(b);
    buttons->addStretch(1);
    body->addLayout(buttons);
    v->addLayout(body, 1);
    // OK runs confirm() and so closes the dialog only after the file has been written.
    v->addLayout(standard_button_row(button_row_kind::ok_cancel, [this] { confirm(); }));
    resize(560, 400);

    connect(fzsr, &QPushButton::clicked, this, &Tf_zbzh_set::b_fzsrClick);
    connect(add, &QPushButton::clicked, this, &Tf_zbzh_set::b_addClick);
    connect(insert, &QPushButton::clicked, this, &Tf_zbzh_set::b_insertClick);
    connect(modify, &QPushButton::clicked, this, &Tf_zbzh_set::b_modifyClick);
    connect(del, &QPushButton::clicked, this, &Tf_zbzh_set::b_deleteClick);
    connect(clear, &QPushButton::clicked, this, &Tf_zbzh_set::b_clearClick);
    connect(save, &QPushButton::clicked, this, &Tf_zbzh_set::b_saveClick);
    connect(load, &QPushButton::clicked, this, &Tf_zbzh_set::b_loadClick);
    // itemClicked comes from the mouse, so a row made current by code, as in b_deleteClick, does
    // not fill the edits.
    connect(lb_zbzh_set, &QListWidget::itemClicked, this, &Tf_zbzh_set::lb_zbzh_setClick);
}

// A missing file is normal and opens an empty list. A file that cannot be loaded ends the run
// before the dialog opens; otherwise OK could replace its content with an empty list. The caller
// gets an empty optional in that case as well as after cancelling.
std::optional<std::vector<std::string>> Tf_zbzh_set::run() {
    const std::string file = combination_list_file_name();
    std::vector<std::string> lines;
    try {
        if (file_exists(file)) lines = load_combination_file(file);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return std::nullopt;
    }
    return modal_call::run<Tf_zbzh_set>(lines);
}

void Tf_zbzh_set::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    e_zbcode->setFocus();
}

// The edits are emptied too, so nothing typed in an earlier run is left beside the new lines.
void Tf_zbzh_set::start(const std::vector<std::string>& lines) {
    clear_edits();
    show_lines(lines);
}

// Rows from top to bottom; the same text goes to the caller, to the list's own file and to a file
// chosen for saving.
std::vector<std::string> Tf_zbzh_set::read() const {
    std::vector<std::string> lines;
    for (int i = 0; i < lb_zbzh_set->count(); ++i) lines.push_back(lb_zbzh_set->item(i)->text().toStdString());
    return lines;
}

void Tf_zbzh_set::show_lines(const std::vector<std::string>& lines) { fill_lines(lb_zbzh_set, lines); }

// The way in for lines that make the list longer. b_modifyClick goes to entry_of_edits directly,
// because replacing a row must still work in a full list.
std::optional<std::string> Tf_zbzh_set::new_entry() const {
    // The file holds 50 combinations; a line more would be lost the next time it is read.
    if (lb_zbzh_set->count() >= static_cast<int>(max_combination_lines)) {
        show_message(combination_list_full_text());
        return std::nullopt;
    }
    return entry_of_edits();
}

// A code is required, and one of blanks counts as empty; the name is not tested. Trimming here
// serves the test alone, and the texts are passed on untrimmed.
std::optional<std::string> Tf_zbzh_set::entry_of_edits() const {
    if (e_zbcode->text().trimmed().isEmpty()) {
        show_message(combination_code_empty_text);
        return std::nullopt;
    }
    return combination_entry_line(e_zbcode->text().toStdString(), e_zbmm->text().toStdString());
}

void Tf_zbzh_set::clear_edits() {
    e_zbcode->clear();
    e_zbmm->clear();
}

// The formula replaces the code edit, and without an answer the edit keeps its text. The list
// changes only with a later button.
void Tf_zbzh_set::b_fzsrClick() {
    if (const auto f = ask(formula_input_request{})) e_zbcode->setText(QString::fromStdString(f->formula));
}

void Tf_zbzh_set::b_addClick() {
    const auto line = new_entry();
    if (!line) return;
    lb_zbzh_set->addItem(QString::fromStdString(*line));
    clear_edits();
}

void Tf_zbzh_set::b_insertClick() {
    const int row = lb_zbzh_set->currentRow();
    // With no selected row there is no place to insert at, so the line goes to the end as with
    // b_addClick.
    if (row < 0 || !lb_zbzh_set->item(row)->isSelected()) {
        b_addClick();
        return;
    }
    const auto line = new_entry();
    if (!line) return;
    // The new line takes the selected row and pushes the old one down: with row 2 selected, the
    // new line is row 2 and the old one row 3.
    lb_zbzh_set->insertItem(row, QString::fromStdString(*line));
    clear_edits();
}

void Tf_zbzh_set::b_modifyClick() {
    QListWidgetItem* item = lb_zbzh_set->currentItem();
    if (!item || !item->isSelected()) {
        show_message(combination_modify_unselected_text);
        return;
    }
    // Called for its test and message alone; the line it returns is dropped.
    if (!entry_of_edits()) return;
    // Written as typed: only 添加 and 插入 trim the code and the name.
    item->setText(e_zbcode->text() + " " + e_zbmm->text());
    clear_edits();
}

void Tf_zbzh_set::b_deleteClick() {
    QListWidgetItem* item = lb_zbzh_set->currentItem();
    if (!item || !item->isSelected()) return;
    // Deleting the item also removes its row from the widget.
    delete item;
    // The first row becomes current whichever row was deleted, so a second click on the button
    // deletes the top line.
    if (lb_zbzh_set->count() > 0) lb_zbzh_set->setCurrentRow(0);
}

// Empties the widget alone: the file keeps its lines until OK, and cancelling leaves them there.
void Tf_zbzh_set::b_clearClick() { lb_zbzh_set->clear(); }

// Copies the row into the edits without changing it; the list takes an edited text only through
// one of the buttons.
void Tf_zbzh_set::lb_zbzh_setClick() {
    const QListWidgetItem* item = lb_zbzh_set->currentItem();
    if (!item) return;
    const auto [code, name] = split_combination_entry(item->text().toStdString());
    e_zbcode->setText(QString::fromStdString(code));
    e_zbmm->setText(QString::fromStdString(name));
}

void Tf_zbzh_set::b_saveClick() {
    const auto file = messages().choose_save_file("保存指标组合", combination_file_filter, app_dir() + "save/");
    if (!file) return;
    try {
        // Writes the rows as they stand now, including changes not yet confirmed with OK. After an
        // error the dialog and its list remain.
        save_combination_file(with_extension(*file, ".zbz"), read());
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_zbzh_set::b_loadClick() {
    const auto file = messages().choose_open_file("载入指标组合", combination_file_filter, app_dir() + "save/");
    if (!file) return;
    try {
        // The file is loaded completely before show_lines is called, so an exception comes while
        // the old rows are still in place. Loaded lines replace the list, and reach its own file
        // only through OK.
        show_lines(load_combination_file(*file));
    } catch (const orvanta_error& e) {
        // The list stays as it was.
        show_message(e.what());
    }
}

void Tf_zbzh_set::confirm() {
    try {
        save_combination_file(combination_list_file_name(), read());
    } catch (const orvanta_error& e) {
        // The dialog stays open with the list, and the file as it was.
        show_message(e.what());
        return;
    }
    // Reached only after the file was written, so a caller that receives lines knows they have
    // been saved.
    ok();
}
