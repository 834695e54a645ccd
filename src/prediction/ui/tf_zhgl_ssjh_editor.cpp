/*
 * Lets the user edit a list of plan items, one text line per item, and hands the lines back when
 * the window is confirmed. The list widget is the sole store: start fills it, the buttons change
 * its rows in place, and read collects them for both the result and the save button. The edits on
 * the right are a scratch area. A click on a row copies its line into them, and their content gets
 * into the list through the add and modify buttons, which both build the line in line_from_edits.
 */
#include "prediction/ui/tf_zhgl_ssjh_editor.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/search_plan_page.h"
#include "shell/ui/tf_zbchoose.h"

namespace {

// Shared by the save and the load dialog, so a list saved under this filter is offered again when
// loading.
constexpr const char* editor_file_filter = "文件(*.txt)|*.txt";

}  // namespace

// The signals are connected at the very end, after the boxes have been filled, so building the
// window runs none of the handlers.
Tf_zhgl_ssjh_editor::Tf_zhgl_ssjh_editor(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zhgl_ssjh_editor");
    setWindowTitle(QStringLiteral("编辑计划项目"));
    lb_jhxm = new QListWidget(this);
    lb_jhxm->setObjectName("lb_jhxm");
    lb_jhxm->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lb_jhxm->addItem(QStringLiteral("不定位胆码|不定位胆码"));
    e_jhmm = new QLineEdit(QStringLiteral("不定位胆码"), this);
    e_jhmm->setObjectName("e_jhmm");
    combo_jhlx = new QComboBox(this);
    combo_jhlx->setObjectName("combo_jhlx");
    // The indicator type takes its name from the shared constant because show_fields and
    // combo_jhlxChange compare the box's text with that same constant. A separate literal that
    // differed would keep the indicator group hidden.
    combo_jhlx->addItems({QStringLiteral("不定位胆码"), QStringLiteral("不定位杀码"), QStringLiteral("尾胆"),
                          QStringLiteral("杀尾"), QString::fromUtf8(plan_indicator_type_name)});
    gb_zb = new QGroupBox(this);
    gb_zb->setObjectName("gb_zb");
    e_zb_caption = new QLineEdit(gb_zb);
    e_zb_caption->setObjectName("e_zb_caption");
    e_zb_code = new QLineEdit(gb_zb);
    e_zb_code->setObjectName("e_zb_code");
    b_sel = named_button("选择指标", "b_sel", gb_zb);
    auto* zb = new QFormLayout(gb_zb);
    zb->addRow(QStringLiteral("指标名称"), e_zb_caption);
    zb->addRow(QStringLiteral("指标代码"), e_zb_code);
    zb->addRow(QString(), b_sel);
    // The box starts on its first entry, which is not the indicator type, so the group starts
    // hidden.
    gb_zb->setVisible(false);

    auto* b_add = named_button("添加", "b_add", this);
    auto* b_modify = named_button("修改", "b_modify", this);
    auto* b_up = named_button("上移", "b_up", this);
    auto* b_down = named_button("下移", "b_down", this);
    auto* b_delete = named_button("删除", "b_delete", this);
    auto* b_clear = named_button("清空", "b_clear", this);
    auto* b_save = named_button("保存列表", "b_save", this);
    auto* b_load = named_button("载入列表", "b_load", this);
    auto* b_ok = named_button("确定", "b_ok", this);
    auto* b_cancel = named_button("取消", "b_cancel", this);

    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("计划命名"), e_jhmm);
    edits->addRow(QStringLiteral("计划类型"), combo_jhlx);
    auto* grid = new QGridLayout;
    const QList<QPushButton*> list_buttons{b_add, b_modify, b_up, b_down, b_delete, b_clear, b_save, b_load};
    // Two rows of four: index 5, the clear button, lands in row 5 / 4 = 1, column 5 % 4 = 1.
    for (int i = 0; i < list_buttons.size(); ++i) grid->addWidget(list_buttons[i], i / 4, i % 4);
    auto* right = new QVBoxLayout;
    right->addLayout(edits);
    right->addWidget(gb_zb);
    right->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("注：对项目的移动或删除可能会影响到其他项目的原有公式。"), this);
    note->setWordWrap(true);
    right->addWidget(note);
    right->addStretch(1);
    auto* ok_row = new QHBoxLayout;
    ok_row->addStretch(1);
    ok_row->addWidget(b_ok);
    ok_row->addWidget(b_cancel);
    right->addLayout(ok_row);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("计划项目列表（最多容纳50个项目）"), this));
    left->addWidget(lb_jhxm, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    resize(763, 356);

    connect(b_sel, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_selClick);
    // activated fires for a choice by the user, not for setCurrentIndex. With currentIndexChanged
    // instead, show_fields would trigger combo_jhlxChange and the name could be replaced by the
    // type.
    connect(combo_jhlx, &QComboBox::activated, this, &Tf_zhgl_ssjh_editor::combo_jhlxChange);
    connect(lb_jhxm, &QListWidget::itemClicked, this, &Tf_zhgl_ssjh_editor::lb_jhxmClick);
    connect(b_add, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_modifyClick);
    connect(b_up, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_upClick);
    connect(b_down, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_downClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_clearClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_saveClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_loadClick);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<std::vector<std::string>> Tf_zhgl_ssjh_editor::run(const plan_item_editor_request& request) {
    return modal_call::run<Tf_zhgl_ssjh_editor>(request);
}

void Tf_zhgl_ssjh_editor::start(const plan_item_editor_request& request) { fill_lines(lb_jhxm, request.lines); }

// Gives the rows in the order shown, so moves made by the user carry over. An empty list yields an
// empty vector, which is not the same as the empty optional that run returns on cancel.
std::vector<std::string> Tf_zhgl_ssjh_editor::read() const {
    std::vector<std::string> lines;
    for (int i = 0; i < lb_jhxm->count(); ++i) lines.push_back(lb_jhxm->item(i)->text().toStdString());
    return lines;
}

// The values are filled in by position, so their order here has to match the members of
// plan_item_fields. The texts are taken as typed.
plan_item_fields Tf_zhgl_ssjh_editor::fields() const {
    return {e_jhmm->text().toStdString(), combo_jhlx->currentText().toStdString(), e_zb_caption->text().toStdString(),
            e_zb_code->text().toStdString()};
}

void Tf_zhgl_ssjh_editor::show_fields(const plan_item_fields& f) {
    e_jhmm->setText(QString::fromStdString(f.name));
    // A type that is not among the box's names still shows as its text.
    const int index = combo_jhlx->findText(QString::fromStdString(f.type));
    if (index >= 0) {
        combo_jhlx->setCurrentIndex(index);
    } else {
        // A box that is not editable cannot show a text outside its entries. It stays editable
        // until the user picks an entry and combo_jhlxChange switches it back.
        combo_jhlx->setEditable(true);
        combo_jhlx->setEditText(QString::fromStdString(f.type));
    }
    e_zb_caption->setText(QString::fromStdString(f.caption));
    e_zb_code->setText(QString::fromStdString(f.code));
    // currentText returns the edit text while the box is editable and the selected entry
    // otherwise, so this test fits both branches above.
    gb_zb->setVisible(combo_jhlx->currentText() == QString::fromUtf8(plan_indicator_type_name));
}

// Takes the picked indicator's name and code into the edits and uses the trimmed name as the plan
// name too. Cancelling the picker leaves the edits as they are.
void Tf_zhgl_ssjh_editor::b_selClick() {
    const auto picked = Tf_zbchoose::run({.caption = "指标选择", .choose_mode = 0});
    if (!picked) return;
    e_zb_caption->setText(QString::fromStdString(picked->name).trimmed());
    e_zb_code->setText(QString::fromStdString(picked->code).trimmed());
    e_jhmm->setText(e_zb_caption->text());
}

void Tf_zhgl_ssjh_editor::combo_jhlxChange() {
    if (combo_jhlx->isEditable()) combo_jhlx->setEditable(false);
    const bool indicator = combo_jhlx->currentText() == QString::fromUtf8(plan_indicator_type_name);
    gb_zb->setVisible(indicator);
    // The name follows the type: choosing 尾胆 writes 尾胆 into the name edit, replacing what was
    // typed. For the indicator type it is emptied, since b_selClick fills it from the picked
    // indicator.
    e_jhmm->setText(indicator ? QString() : combo_jhlx->currentText());
}

void Tf_zhgl_ssjh_editor::lb_jhxmClick() {
    if (lb_jhxm->currentRow() < 0) return;
    // Starting from the current edits means that a field load_plan_item_line does not set keeps
    // what it shows now.
    plan_item_fields f = fields();
    load_plan_item_line(lb_jhxm->currentItem()->text().toStdString(), f);
    show_fields(f);
}

// Turns the edits into one list line. A refusal is reported here and comes back as nothing, so the
// callers need no message of their own and simply leave the list alone.
std::optional<std::string> Tf_zhgl_ssjh_editor::line_from_edits() {
    plan_item_fields f = fields();
    std::string refusal;
    const std::optional<std::string> line = build_plan_item_line(f, refusal);
    // The name is written back from f even after a refusal, so the edit shows the name as
    // build_plan_item_line left it.
    e_jhmm->setText(QString::fromStdString(f.name));
    if (!line) show_message(refusal);
    return line;
}

void Tf_zhgl_ssjh_editor::b_addClick() {
    if (const auto line = line_from_edits()) lb_jhxm->addItem(QString::fromStdString(*line));
}

void Tf_zhgl_ssjh_editor::b_modifyClick() {
    // Tested before the line is built, so a missing selection gives this one message and no
    // refusal about the edits.
    if (lb_jhxm->currentRow() < 0) {
        show_message("请先在左边列表中选择要修改的计划项目。");
        return;
    }
    if (const auto line = line_from_edits()) lb_jhxm->currentItem()->setText(QString::fromStdString(*line));
}

// Exchanges the texts of two rows and leaves the items in place. With row 2 and offset -1, the
// texts of rows 1 and 2 change places and row 1 becomes current, so repeated clicks keep moving
// the same line.
void Tf_zhgl_ssjh_editor::swap_with(int offset) {
    const int row = lb_jhxm->currentRow();
    const int other = row + offset;
    // The top row moved up gives -1 and the last of five moved down gives 5; both stop here. The
    // test of row itself is needed because without a selection -1 + 1 = 0 would pass as a valid
    // target.
    if (row < 0 || other < 0 || other >= lb_jhxm->count()) return;
    const QString text = lb_jhxm->item(row)->text();
    lb_jhxm->item(row)->setText(lb_jhxm->item(other)->text());
    lb_jhxm->item(other)->setText(text);
    lb_jhxm->setCurrentRow(other);
}

void Tf_zhgl_ssjh_editor::b_upClick() { swap_with(-1); }
void Tf_zhgl_ssjh_editor::b_downClick() { swap_with(1); }

void Tf_zhgl_ssjh_editor::b_deleteClick() {
    // takeItem detaches the item and passes its ownership to the caller, so it has to be deleted
    // here.
    if (lb_jhxm->currentRow() >= 0) delete lb_jhxm->takeItem(lb_jhxm->currentRow());
}

void Tf_zhgl_ssjh_editor::b_clearClick() { lb_jhxm->clear(); }

void Tf_zhgl_ssjh_editor::b_saveClick() {
    const auto file = messages().choose_save_file("保存计划项目列表", editor_file_filter, working_folder());
    if (!file) return;
    try {
        // A failed write ends in a message, and the window stays open with the list unchanged.
        write_plan_text_file(*file, read());
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_zhgl_ssjh_editor::b_loadClick() {
    const auto file = messages().choose_open_file(" 打开计划项目列表文件", editor_file_filter, working_folder());
    if (!file) return;
    try {
        // The file is read completely before the list is touched, so a read error leaves the
        // current lines standing.
        const std::vector<std::string> lines = read_plan_text_file(*file);
        fill_lines(lb_jhxm, lines);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}
