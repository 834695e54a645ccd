/*
 * Three modal dialogs around indicator formulas: an editor for one named combination, the list of
 * combinations that opens this editor, and a small box that wraps a formula according to a chosen
 * item. In the list dialog the widget itself is the working copy: its buttons change the rows in
 * place, and the caller gets the rows back on OK. A row is one text line; common_combination_line
 * joins name and codes into it, and split_common_combination takes them apart again for editing.
 * start() fills a dialog and read() collects its answer, both reached through the friend
 * modal_call.
 */
#include "trend/ui/tf_regularzbzhset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "trend/combination_dialogs.h"
#include "trend/extension_series.h"

// ---- 常用指标组合设置: one combination ----

Tf_regularzbzh::Tf_regularzbzh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_regularzbzh");
    setWindowTitle("常用指标组合设置");
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel("指标组合命名：", this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    v->addWidget(Edit1);
    v->addWidget(new QLabel("指标组合代码设置(多个指标间请以一个或多个空格隔开)：", this));
    auto* row = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    row->addWidget(Edit2, 1);
    QPushButton* fzsr = named_button("辅助输入", "b_fzsr", this);
    row->addWidget(fzsr);
    v->addLayout(row);
    v->addLayout(standard_button_row());
    resize(520, 180);
    connect(fzsr, &QPushButton::clicked, this, &Tf_regularzbzh::b_fzsrClick);
}

std::optional<std::pair<std::string, std::string>> Tf_regularzbzh::run(const std::string& caption,
                                                                       const std::string& name,
                                                                       const std::string& codes) {
    // The caption and both edits are set on every run, so no text from an earlier run can show
    // through.
    Tf_regularzbzh* d = shared_instance<Tf_regularzbzh>();
    d->setWindowTitle(QString::fromStdString(caption));
    d->Edit1->setText(QString::fromStdString(name));
    d->Edit2->setText(QString::fromStdString(codes));
    d->Edit1->setFocus();
    // An empty optional means the dialog was left without OK. OK with two empty edits still
    // returns a pair, holding two empty strings.
    if (d->exec() != modal_result_ok) return std::nullopt;
    return std::pair{d->Edit1->text().toStdString(), d->Edit2->text().toStdString()};
}

// When the formula request brings no answer, Edit2 keeps its text.
void Tf_regularzbzh::b_fzsrClick() {
    // The codes are replaced by the formula, not extended.
    if (const auto f = ask(formula_input_request{})) Edit2->setText(QString::fromStdString(extend_trim(f->formula)));
}

// ---- 常用指标组合设置: the list ----

Tf_regularzbzhset::Tf_regularzbzhset(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_regularzbzhset");
    setWindowTitle("常用指标组合设置");
    auto* g = new QGridLayout(this);
    lb_zbzhfx_style = new QListWidget(this);
    lb_zbzhfx_style->setObjectName("lb_zbzhfx_style");
    // The row span of 7 matches the seven buttons stacked in column 1; another button needs a
    // larger span for the list to reach beside it.
    g->addWidget(lb_zbzhfx_style, 0, 0, 7, 1);
    QPushButton* add = named_button("添加", "b_zbzhfx_add", this);
    QPushButton* del = named_button("删除", "b_zbzhfx_delete", this);
    QPushButton* modify = named_button("修改", "b_zbzhfx_modify", this);
    QPushButton* up = named_button("上移", "Button3", this);
    QPushButton* down = named_button("下移", "Button4", this);
    QPushButton* ok = named_button("确定", "Button1", this);
    QPushButton* cancel = named_button("取消", "Button2", this);
    int row = 0;
    // The order in the braces is the order on screen, from row 0 at the top to row 6.
    for (QPushButton* b : {add, del, modify, up, down, ok, cancel}) g->addWidget(b, row++, 1);
    resize(560, 320);
    connect(add, &QPushButton::clicked, this, &Tf_regularzbzhset::b_zbzhfx_addClick);
    connect(del, &QPushButton::clicked, this, &Tf_regularzbzhset::b_zbzhfx_deleteClick);
    connect(modify, &QPushButton::clicked, this, &Tf_regularzbzhset::b_zbzhfx_modifyClick);
    connect(up, &QPushButton::clicked, this, [this] { move_click(true); });
    connect(down, &QPushButton::clicked, this, [this] { move_click(false); });
    connect(ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<std::vector<std::string>> Tf_regularzbzhset::run(const std::vector<std::string>& lines) {
    return modal_call::run<Tf_regularzbzhset>(lines);
}

// Used when the dialog opens and again by move_click, which refills the list after a reordering.
void Tf_regularzbzhset::start(const std::vector<std::string>& lines) { fill_lines(lb_zbzhfx_style, lines); }

// The place of a line in the result equals its row in the widget; move_click relies on this when
// it uses currentRow() as an index into the lines.
std::vector<std::string> Tf_regularzbzhset::read() const {
    std::vector<std::string> lines;
    for (int i = 0; i < lb_zbzhfx_style->count(); ++i) lines.push_back(lb_zbzhfx_style->item(i)->text().toStdString());
    return lines;
}

void Tf_regularzbzhset::b_zbzhfx_addClick() {
    if (const auto entry = Tf_regularzbzh::run("添加常用指标组合", "", ""))
        lb_zbzhfx_style->addItem(QString::fromStdString(common_combination_line(entry->first, entry->second)));
}

void Tf_regularzbzhset::b_zbzhfx_modifyClick() {
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    // In Qt the current item and the selection are separate, so a row can be current without being
    // selected; both are tested before the row is changed.
    if (!item || !item->isSelected()) {
        show_message(common_combination_modify_unselected_text);
        return;
    }
    // The parts come out as name, then codes, the order in which run() takes them and
    // common_combination_line joins them again.
    const auto [name, codes] = split_common_combination(item->text().toStdString());
    if (const auto entry = Tf_regularzbzh::run("修改常用指标组合", name, codes))
        item->setText(QString::fromStdString(common_combination_line(entry->first, entry->second)));
}

void Tf_regularzbzhset::b_zbzhfx_deleteClick() {
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    if (!item || !item->isSelected()) {
        show_message(common_combination_delete_unselected_text);
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list, so no takeItem() is needed first.
    delete item;
}

void Tf_regularzbzhset::move_click(bool up) {
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    if (!item || !item->isSelected()) {
        show_message(up ? common_combination_up_unselected_text : common_combination_down_unselected_text);
        return;
    }
    // The move is made on a copy of the rows, and the widget is refilled only when the move gives
    // a new place.
    std::vector<std::string> lines = read();
    const auto place = move_line(lines, static_cast<std::size_t>(lb_zbzhfx_style->currentRow()), up);
    // Without a new place the widget is not touched, so the row and its selection stay as they
    // are.
    if (!place) return;
    start(lines);
    // Refilling loses the old selection. Selecting the line at its new place lets a further click
    // on the same button move the same line again.
    lb_zbzhfx_style->setCurrentRow(static_cast<int>(*place));
}

// ---- 指标加工 ----

Tf_zbcook::Tf_zbcook(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbcook");
    setWindowTitle("指标加工");
    auto* v = new QVBoxLayout(this);
    cb_style = new QComboBox(this);
    cb_style->setObjectName("cb_style");
    // Being editable, the box can hold a text that matches none of its items; read() has to deal
    // with that.
    cb_style->setEditable(true);
    for (const char* item : zbcook_items) cb_style->addItem(item);
    v->addWidget(cb_style);
    v->addLayout(standard_button_row());
    resize(300, 110);
}

std::optional<std::pair<std::string, std::string>> Tf_zbcook::run(const std::string& formula) {
    return modal_call::run<Tf_zbcook>(formula);
}

// The formula is shown in no control, so it is kept in the member until read() wraps it.
void Tf_zbcook::start(const std::string& formula) {
    formula_ = formula;
    cb_style->setCurrentIndex(0);
}

// Looks up the visible text instead of taking currentIndex(), which can still name the earlier
// item after the user has typed something else. An unknown text gives index -1. The second value
// returned is the text as it stands in the box, chosen or typed.
std::pair<std::string, std::string> Tf_zbcook::read() const {
    // A typed text that is no item leaves the formula as it was.
    const int index = cb_style->findText(cb_style->currentText());
    return {zbcook_wrap(index, formula_), cb_style->currentText().toStdString()};
}
