/*
 * Builds three modal dialogs that collect lines of text for the bet-list transforms. Each static
 * run hands its request to modal_call, which reaches the private start and read members as a
 * friend; start prepares the reused instance and read supplies the lines to return. Two of the
 * dialogs keep their content in a memo. Tf_jqys instead works on the state behind jqys_state():
 * its buttons change that state first and then redraw the widgets from it.
 */
#include "combination/ui/bet_transform_dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "combination/bet_transforms.h"
#include "combination/line_sets.h"
#include "combination/zh_desktop.h"
#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/memo_lines.h"
#include "shell/ui/tf_hint.h"
#include "platform/ui/qt_text.h"

namespace {

std::vector<std::string> lines_of(const QPlainTextEdit* memo) { return memo_lines(memo->toPlainText().toStdString()); }

void set_lines(QPlainTextEdit* memo, const std::vector<std::string>& lines) { memo->setPlainText(q(memo_text(lines))); }

}  // namespace

// ---- 滤除组号 ----

Tf_zq_lczh::Tf_zq_lczh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zq_lczh");
    setWindowTitle("滤除组号");
    m_delete = named(new QPlainTextEdit(this), "m_delete");
    m_delete->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, one line on the screen is one entry of the list that lines_of returns.
    m_delete->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* b_ok = button("确定", "b_ok", this);
    auto* b_cancel = button("取消", "b_cancel", this);
    auto* b_load = button("载入", "b_load", this);
    auto* b_save = button("保存", "b_save", this);
    auto* clear = button("清空", "Button1", this);
    auto* hint = button("提示", "Button2", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel("要滤除的组号列表：", this), "l_hint"));
    layout->addWidget(m_delete);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {b_load, b_save, clear, hint}) row->addWidget(b);
    row->addStretch();
    row->addWidget(b_ok);
    row->addWidget(b_cancel);
    layout->addLayout(row);
    resize(460, 380);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
    connect(b_load, &QPushButton::clicked, this, [this] { load(); });
    connect(b_save, &QPushButton::clicked, this, [this] { save(); });
    connect(clear, &QPushButton::clicked, m_delete, &QPlainTextEdit::clear);
    // k_ is read at the click, not when the button is connected, so the hint follows the count
    // given to the latest run.
    connect(hint, &QPushButton::clicked, this,
            [this] { Tf_hint::run({.caption = removal_file_texts::hint_caption, .lines = {removal_hint_line(k_)}}); });
}

std::optional<memo_lines_result> Tf_zq_lczh::run(const removal_request& request) {
    return modal_call::run<Tf_zq_lczh>(request);
}

// Reads the shared instance's memo as it stands, without opening the dialog, and passes it through
// digit_lines, unlike run, which returns the lines as typed.
std::vector<std::string> Tf_zq_lczh::get_digit_lines() {
    return digit_lines(shared_instance<Tf_zq_lczh>()->read().lines);
}

memo_lines_result Tf_zq_lczh::read() const { return {lines_of(m_delete)}; }

// A cancelled file choice leaves the memo alone. The file is read before set_lines is entered, so
// a read that throws also leaves the old text in place.
void Tf_zq_lczh::load() {
    const auto chosen =
        messages().choose_open_file(removal_file_texts::load_title, removal_file_texts::load_filter, working_folder());
    if (chosen) guarded([&] { set_lines(m_delete, read_removal_file(*chosen)); });
}

// Saves the memo's current lines as typed, so the user can save without pressing OK first.
void Tf_zq_lczh::save() {
    const auto chosen =
        messages().choose_save_file(removal_file_texts::save_title, removal_file_texts::save_filter, working_folder());
    if (chosen) guarded([&] { save_removal_file(*chosen, lines_of(m_delete)); });
}

// ---- 滤除操作 ----

Tf_lcfslh::Tf_lcfslh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_lcfslh");
    setWindowTitle("滤除操作");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    // One memo line is one compound, as the label above asks, so long lines must not appear broken
    // in two.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* ok = button("确定", "Button1", this);
    auto* cancel = button("取消", "Button2", this);
    auto* clear = button("清空", "Button3", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("输入要滤除的复式邻号（不同的复式请按回连键换行）", this));
    layout->addWidget(Memo1);
    auto* row = new QHBoxLayout;
    row->addWidget(clear);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    resize(420, 320);
    connect(ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(cancel, &QPushButton::clicked, this, &shared_dialog::reject);
    connect(clear, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
}

std::optional<memo_lines_result> Tf_lcfslh::run(const compound_request& request) {
    return modal_call::run<Tf_lcfslh>(request);
}

// Returns the lines unfiltered, blank ones included as far as memo_lines keeps them; checking them
// is left to the caller.
memo_lines_result Tf_lcfslh::read() const { return {lines_of(Memo1)}; }

// ---- 交集运算 ----

Tf_jqys::Tf_jqys(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_jqys");
    setWindowTitle("交集运算");
    ListBox1 = named(new QListWidget(this), "ListBox1");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    // The memo only displays the result. read takes the lines from jqys_state(), so text typed
    // here would never reach the caller.
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l_result_count = named(new QLabel(this), "l_result_count");

    auto* file_buttons = new QVBoxLayout;
    // The order matters: the connections below address these buttons as b[0] to b[5].
    const std::pair<const char*, const char*> file_button_names[] = {{"添加", "b_add"},   {"删除", "b_delete"},
                                                                     {"清空", "b_clear"}, {"上移", "b_up"},
                                                                     {"下移", "b_down"},  {"修改", "b_modify"}};
    QPushButton* b[6];
    for (int i = 0; i < 6; ++i) {
        b[i] = button(file_button_names[i].first, file_button_names[i].second, this);
        file_buttons->addWidget(b[i]);
    }
    file_buttons->addStretch();

    auto* group = new QGroupBox("运算方式", this);
    modes = new QButtonGroup(this);
    auto* group_layout = new QHBoxLayout(group);
    // The position in this table becomes the button's id, which is cast to line_set_mode. The
    // order must therefore match that enum's values, or a button would select another operation
    // than its caption says.
    const std::pair<const char*, const char*> mode_names[] = {
        {"交集", "rb_jq"}, {"并集", "rb_pq"}, {"差集（从上往下减）", "rb_cq"}, {"加集", "rb_ja"}};
    for (int i = 0; i < 4; ++i) {
        auto* rb = named(new QRadioButton(QString::fromUtf8(mode_names[i].first), group), mode_names[i].second);
        modes->addButton(rb, i);
        group_layout->addWidget(rb);
    }
    auto* b_start = button("开始运算", "b_start", this);
    auto* b_ok = button("结果转至投注   ", "b_ok", this);
    auto* b_cancel = button("取消", "b_cancel", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("需要运算的文件（文件格式请与vava中保存组号的格式一样）", this), 0, 0, 1, 2);
    grid->addWidget(ListBox1, 1, 0);
    grid->addLayout(file_buttons, 1, 1);
    auto* run_row = new QHBoxLayout;
    run_row->addWidget(group, 1);
    run_row->addWidget(b_start);
    grid->addLayout(run_row, 2, 0, 1, 2);
    grid->addWidget(new QLabel("运算后的结果", this), 3, 0, 1, 2);
    grid->addWidget(Memo1, 4, 0, 1, 2);
    auto* end_row = new QHBoxLayout;
    end_row->addWidget(l_result_count);
    end_row->addStretch();
    end_row->addWidget(b_ok);
    end_row->addWidget(b_cancel);
    grid->addLayout(end_row, 5, 0, 1, 2);
    resize(620, 560);

    // Captures nothing and is copied into the two slots that use it; a reference would dangle once
    // the constructor returns.
    const auto open = [] {
        return messages().choose_open_file(line_set_texts::open_title, line_set_texts::file_filter, working_folder());
    };
    connect(b[0], &QPushButton::clicked, this, [this, open] {
        if (const auto file = open()) {
            // The selection moves to the last entry: with 4 files after the call, row 3 is
            // selected.
            jqys_state().add(*file);
            show_files(static_cast<int>(jqys_state().files.size()) - 1);
        }
    });
    connect(b[1], &QPushButton::clicked, this, [this] {
        const int at = selected();
        jqys_state().remove(at);
        // The row number is kept, so the next file moves under the selection, but it is capped at
        // the new end. Deleting row 2 of 3 files gives min(2, 1) = 1; deleting the only file gives
        // min(0, -1) = -1, which selects nothing.
        show_files(std::min(at, static_cast<int>(jqys_state().files.size()) - 1));
    });
    connect(b[2], &QPushButton::clicked, this, [this] {
        jqys_state().clear();
        show_files(-1);
    });
    connect(b[3], &QPushButton::clicked, this, [this] {
        int at = selected();
        jqys_state().move_up(at);
        show_files(at);
    });
    connect(b[4], &QPushButton::clicked, this, [this] {
        int at = selected();
        jqys_state().move_down(at);
        show_files(at);
    });
    connect(b[5], &QPushButton::clicked, this, [this, open] {
        const int at = selected();
        // Checked before the file chooser opens, so the user is not asked for a file that has no
        // entry to replace.
        if (at < 0) return;
        if (const auto file = open()) {
            jqys_state().modify(at, *file);
            show_files(at);
        }
    });
    // idClicked comes from a user's click and not from setChecked, so start can check the button
    // for the kept mode without writing it back. Choosing a mode takes effect at the next press of
    // b_start; the shown result stays until then.
    connect(modes, &QButtonGroup::idClicked, this, [](int id) { jqys_state().mode = static_cast<line_set_mode>(id); });
    connect(b_start, &QPushButton::clicked, this, [this] {
        jqys_state().start();
        show_result();
    });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<memo_lines_result> Tf_jqys::run(const line_set_request& request) {
    return modal_call::run<Tf_jqys>(request);
}

// Brings the widgets in line with the kept state at each opening. selected() is evaluated before
// show_files clears the list, so the selection from the last use survives.
void Tf_jqys::start(const line_set_request&) {
    show_files(selected());
    modes->button(static_cast<int>(jqys_state().mode))->setChecked(true);
    show_result();
}

memo_lines_result Tf_jqys::read() const { return {jqys_state().result}; }

int Tf_jqys::selected() const { return ListBox1->currentRow(); }

// Clearing the list also loses its current row, so callers fetch the row they want beforehand and
// pass it in. An index outside the list, such as -1, sets no current row.
void Tf_jqys::show_files(int at) {
    ListBox1->clear();
    for (const std::string& file : jqys_state().files) ListBox1->addItem(q(file));
    if (at >= 0 && at < ListBox1->count()) ListBox1->setCurrentRow(at);
}

void Tf_jqys::show_result() {
    Memo1->setPlainText(q(memo_text(jqys_state().result)));
    // Shows a long result from its first line.
    Memo1->moveCursor(QTextCursor::Start);
    l_result_count->setText(q(jqys_state().count_label));
}
