/*
 * Edits a group of conditions: its member list, name, tolerance range, keep or exclude choice and
 * total tolerance flag. All of these live in model_; input handlers write the settings straight
 * into it, while buttons and menu entries that change or study the members run a model step
 * through act(), which then brings the list in line. start() loads a request and show_state()
 * draws it with signals blocked, so drawing does not write back into the settings. On closing,
 * read() takes the result from the model.
 */
#include "combination/ui/tf_tjfz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <charconv>

#include "combination/ui/condition_list_box.h"
#include "platform/errors_shown.h"
#include "shell/text_numbers.h"
#include "shell/ui/tf_hint.h"
#include "platform/ui/qt_text.h"

namespace {

// QSpinBox pulls a value set outside its range to the nearer end, so 2500 would show as 2000.
QSpinBox* range_edit(const char* name, QWidget* parent) {
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(0, 2000);
    s->setFixedWidth(64);
    return s;
}

// The range text as the spin box shows it; a text that is no number leaves the box as it is.
void show_range(QSpinBox* box, const std::string& text) {
    // from_chars() skips no leading spaces, hence the trimming. The end check refuses a partial
    // match: "12a" parses as 12 but stops before the "a", so the box is left alone, as it is for
    // an empty text.
    const std::string t = trimmed(text);
    int v = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (error != std::errc() || end != t.data() + t.size()) return;
    // Without the block, valueChanged would write the shown number back into the settings.
    const QSignalBlocker block(box);
    box->setValue(v);
}

}  // namespace

Tf_tjfz* f_tjfz() { return shared_instance<Tf_tjfz>(); }

std::optional<group_settings> Tf_tjfz::run(const group_dialog_request& request) {
    return modal_call::run<Tf_tjfz>(request);
}

Tf_tjfz::Tf_tjfz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_tjfz");
    setWindowTitle(group_dialog_caption);

    e_fzcaption = named(new QLineEdit(this), "e_fzcaption");
    lb_tjfz = named(new QListWidget(this), "lb_tjfz");
    lb_tjfz->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_tjfz->setToolTip(QString::fromUtf8(group_list_hint));
    lb_tjfz->setMinimumSize(440, 260);
    l_count_pre = named(new QLabel("总条件数：", this), "l_count_pre");
    l_count = named(new QLabel("0", this), "l_count");
    b_add = button("添加条件", "b_add", this);
    b_modify = button("修改条件", "b_modify", this);
    b_delete = button("删除条件", "b_delete", this);
    b_clear = button("全部清除", "b_clear", this);
    b_allrc = button("全部容错", "b_allrc", this);
    b_allnorc = button("全部不容错", "b_allnorc", this);
    b_allrc->hide();
    b_allnorc->hide();
    b_advance = button("高级", "b_advance", this);
    pm1 = named(new QMenu(this), "pm1");
    // Each menu entry gets the same handling as the buttons by going through act(). The step is
    // captured by value because it is called long after this constructor has returned.
    const auto study = [this](const char* name, const char* caption, auto step) {
        QAction* a = pm1->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, step] { act(step); });
    };
    study("n_zbpx", "过滤助手", [this] { model_.filter_assistant(selected_lines()); });
    study("n_selectrczs", "所选条件容错助手", [this] { model_.error_count_assistant(selected_lines()); });
    study("n_allrczs", "全部条件容错助手", [this] { model_.all_error_count_assistant(); });
    pop_up_below(b_advance, pm1);

    e_rcfrom = range_edit("e_rcfrom", this);
    e_rcto = range_edit("e_rcto", this);
    b_historyrorw = button("历史对错  ", "b_historyrorw", this);
    rb_retain = named(new QRadioButton("保留", this), "rb_retain");
    rb_exclude = named(new QRadioButton("滤除", this), "rb_exclude");
    rb_retain->setChecked(true);
    cb_rc = named(new QCheckBox("是否参与总容错", this), "cb_rc");
    b_save = button("保存", "b_save", this);
    b_load = button("载入", "b_load", this);
    Button1 = button("提示", "Button1", this);
    b_ok = button("确定", "b_ok", this);
    b_cancel = button("取消", "b_cancel", this);

    // textEdited fires for typing only, not for setText().
    connect(e_fzcaption, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.settings().name = t.toStdString(); });
    // The model keeps both bounds as text, so a spin box value of 5 is stored as "5" and
    // show_range() parses it again.
    connect(e_rcfrom, &QSpinBox::valueChanged, this, [this](int v) { model_.settings().from = std::to_string(v); });
    connect(e_rcto, &QSpinBox::valueChanged, this, [this](int v) { model_.settings().to = std::to_string(v); });
    // Watching rb_retain is enough: the two radio buttons share a parent, so Qt makes them
    // exclusive and checking rb_exclude switches rb_retain off.
    connect(rb_retain, &QRadioButton::toggled, this, [this](bool on) { model_.settings().retain = on; });
    connect(cb_rc, &QCheckBox::toggled, this, [this](bool on) { model_.settings().total_tolerance = on; });
    connect(b_add, &QPushButton::clicked, this, [this] { act([this] { model_.add_member(); }); });
    connect(b_modify, &QPushButton::clicked, this, [this] { act([this] { model_.modify_member(selected_lines()); }); });
    connect(b_delete, &QPushButton::clicked, this, [this] { act([this] { model_.delete_member(selected_lines()); }); });
    connect(b_clear, &QPushButton::clicked, this, [this] { act([this] { model_.clear_members(); }); });
    connect(b_historyrorw, &QPushButton::clicked, this, [this] { act([this] { model_.history(); }); });
    connect(b_save, &QPushButton::clicked, this, [this] { act([this] { model_.save(); }); });
    connect(b_load, &QPushButton::clicked, this, [this] {
        act([this] {
            // act() redraws only the members, so the name, range and options that come with a
            // loaded group need show_state() as well. If load() throws, the redraw is skipped.
            model_.load();
            show_state();
        });
    });
    connect(Button1, &QPushButton::clicked, this, [] { Tf_hint::run({.lines = {group_dialog_hint_text}}); });
    // When the model does not accept, the dialog still closes, but as a cancel, so the caller gets
    // nothing.
    connect(b_ok, &QPushButton::clicked, this,
            [this] { done(model_.accepts() ? modal_result_ok : modal_result_cancel); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });

    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new QLabel("条件分组命名", this));
    name_row->addWidget(e_fzcaption, 1);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {b_add, b_modify, b_delete, b_clear, b_allrc, b_allnorc, b_advance}) side->addWidget(b);
    side->addStretch();
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(l_count_pre);
    count_row->addWidget(l_count);
    count_row->addStretch();
    side->addLayout(count_row);
    auto* members = new QHBoxLayout;
    members->addWidget(lb_tjfz, 1);
    members->addLayout(side);

    auto* range_row = new QHBoxLayout;
    range_row->addWidget(e_rcfrom);
    range_row->addWidget(new QLabel("<=本级容错<=", this));
    range_row->addWidget(e_rcto);
    range_row->addWidget(b_historyrorw);
    range_row->addSpacing(16);
    range_row->addWidget(rb_retain);
    range_row->addWidget(rb_exclude);
    range_row->addSpacing(16);
    range_row->addWidget(cb_rc);
    range_row->addStretch();

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {b_save, b_load, Button1}) bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(b_ok);
    bottom->addWidget(b_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name_row);
    layout->addLayout(members, 1);
    layout->addLayout(range_row);
    layout->addLayout(bottom);
}

void Tf_tjfz::start(const group_dialog_request& request) {
    model_.start(request);
    show_state();
}

void Tf_tjfz::show_state() {
    setWindowTitle(q(model_.caption()));
    const group_settings& s = model_.settings();
    // The radio buttons and the check box would otherwise fire toggled while being set, and their
    // handlers write into the same settings that s refers to.
    const QSignalBlocker b1(e_fzcaption), b2(rb_retain), b3(rb_exclude), b4(cb_rc);
    e_fzcaption->setText(q(s.name));
    show_range(e_rcfrom, s.from);
    show_range(e_rcto, s.to);
    // An exclusive radio button ignores setChecked(false) while it is the checked one. With retain
    // false it is the next line, checking rb_exclude, that really switches rb_retain off, so both
    // lines are needed.
    rb_retain->setChecked(s.retain);
    rb_exclude->setChecked(!s.retain);
    cb_rc->setChecked(s.total_tolerance);
    show_members();
}

// clear() drops the selection along with the rows; act() puts it back after calling this.
void Tf_tjfz::show_members() {
    lb_tjfz->clear();
    for (const std::string& line : model_.lines()) lb_tjfz->addItem(q(line));
    l_count->setText(q(model_.count_text()));
}

// Gives 0-based rows in ascending order whatever order the user selected them in, since the list
// is walked from the top.
std::vector<int> Tf_tjfz::selected_lines() const {
    std::vector<int> lines;
    for (int i = 0; i < lb_tjfz->count(); ++i)
        if (lb_tjfz->item(i)->isSelected()) lines.push_back(i);
    return lines;
}

// Runs one step, then matches the list to the model. With an unchanged row count the texts are
// replaced in place, which keeps the selection; otherwise the rows are rebuilt and selected again
// by index. Example: rows 1 and 4 of 5 are selected and the step leaves 4 rows; row 1 is selected
// again, and 4 is dropped because 4 < 4 fails.
template <class Step>
void Tf_tjfz::act(Step step) {
    guarded(step);
    // The member list may have changed; the selection stays where the lines stay.
    const std::vector<int> selected = selected_lines();
    if (static_cast<int>(model_.lines().size()) == lb_tjfz->count()) {
        for (int i = 0; i < lb_tjfz->count(); ++i)
            lb_tjfz->item(i)->setText(q(model_.lines()[static_cast<std::size_t>(i)]));
        l_count->setText(q(model_.count_text()));
        return;
    }
    show_members();
    for (const int i : selected)
        if (i < lb_tjfz->count()) lb_tjfz->item(i)->setSelected(true);
}
