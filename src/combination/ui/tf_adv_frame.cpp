/*
 * Provides the common part of the builder dialogs: it builds the list, the range edits and the
 * buttons, and passes user actions to an adv_builder model. The model holds the state; a button
 * step runs through act(), after which refresh() redraws the widgets from the model. Edits and
 * check boxes write to the model directly, and the redraw blocks their signals so that nothing is
 * echoed back. A showing begins with start(), which fills the model and the controls, and ends in
 * done(), which closes the model; the result is kept in result_ in between.
 */
#include "combination/ui/tf_adv_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr int range_top = 100;  // the up-down buttons' range is 0..100

// An up-down pair beside an edit, as one small control.
QWidget* up_down(const char* name, QWidget* parent, const std::function<void(int)>& step) {
    auto* box = named(new QWidget(parent), name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The first pass makes the up arrow with step 1, the second the down arrow with step -1, so
    // the up arrow ends on top.
    for (const auto& [arrow, by] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(box);
        b->setArrowType(arrow);
        b->setFixedSize(16, 11);
        // While the button is held down, clicked is emitted again and again, so the value keeps
        // moving.
        b->setAutoRepeat(true);
        // The copy "by = by" is needed because before C++20 a lambda cannot capture a structured
        // binding by its plain name. The step function is copied too, since the parameter ends
        // with this call.
        QObject::connect(b, &QToolButton::clicked, box, [step, by = by] { step(by); });
        layout->addWidget(b);
    }
    return box;
}

}  // namespace

// The model must be in place before the body runs, because the title comes from its kind(). The
// derived part does not exist yet at this point, so show_controls() cannot be called here; a
// derived constructor calls refresh() itself once its controls are made.
Tf_adv_frame::Tf_adv_frame(std::unique_ptr<adv_builder> model, const char* object_name, QWidget* owner)
    : shared_dialog(owner), model_(std::move(model)) {
    setObjectName(object_name);
    setWindowTitle(q(model_->kind()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    build_frame();
}

void Tf_adv_frame::build_frame() {
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, "高级条件设置");

    ListBox1 = named(new QListWidget(TabSheet1), "ListBox1");
    ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox1->setMinimumWidth(300);
    b_add = button("添加=>", "b_add", TabSheet1);
    b_replace = button("替换>=", "b_replace", TabSheet1);
    b_delete = button("删除<=", "b_delete", TabSheet1);
    b_clear = button("全删<<", "b_clear", TabSheet1);
    l_total = named(new QLabel("0/0", TabSheet1), "l_total");

    // Created without a parent and left empty for the derived constructor to fill; sheet takes
    // ownership when it is added below.
    value_area_ = new QVBoxLayout;
    auto* list_buttons = new QVBoxLayout;
    list_buttons->addStretch(1);
    for (QPushButton* b : {b_add, b_replace, b_delete, b_clear}) list_buttons->addWidget(b);
    list_buttons->addStretch(1);
    auto* position = new QHBoxLayout;
    position->addWidget(named(new QLabel("当前序号/总数：", TabSheet1), "label7"));
    position->addWidget(l_total);
    position->addStretch(1);
    auto* list_column = new QVBoxLayout;
    list_column->addWidget(ListBox1, 1);
    list_column->addLayout(position);
    auto* sheet = new QHBoxLayout(TabSheet1);
    sheet->addLayout(value_area_);
    sheet->addLayout(list_buttons);
    sheet->addLayout(list_column, 1);

    cb_rc = named(new QCheckBox("容错", this), "cb_rc");
    e_rc_from = named(new QLineEdit("0", this), "e_rc_from");
    e_rc_to = named(new QLineEdit("0", this), "e_rc_to");
    for (QLineEdit* e : {e_rc_from, e_rc_to}) e->setFixedWidth(40);
    b_advance = button("高级", "b_advance", this);
    pm1 = named(new QMenu(b_advance), "pm1");
    QAction* N1 = pm1->addAction("过滤助手");
    N1->setObjectName("N1");
    b_advance->setMenu(pm1);  // pops up at the button's lower-left corner when pressed
    b_save = button("保存", "b_save", this);
    b_load = button("调出", "b_load", this);
    b_ok = button("确定", "b_ok", this);
    b_cancel = button("关闭", "b_cancel", this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cb_rc);
    bottom->addWidget(e_rc_from);
    bottom->addWidget(up_down("UpDown1", this, [this](int by) { step_range(e_rc_from, by); }));
    bottom->addWidget(new QLabel("<=本级容错<=", this));
    bottom->addWidget(e_rc_to);
    bottom->addWidget(up_down("UpDown2", this, [this](int by) { step_range(e_rc_to, by); }));
    bottom->addStretch(1);
    for (QPushButton* b : {b_advance, b_save, b_load, b_ok, b_cancel}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a single border: the size is the form's

    // A line is loaded into the controls when clicked, or reached with the keys.
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([this, row = ListBox1->row(item)] { model_->click_line(row); }); });
    // Row -1 means that no line is current and loads nothing. A row the model already has selected
    // is skipped, so a line is not loaded twice for one move. Clicking the line that is already
    // current changes no row, which is why itemClicked is connected as well.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != model_->selected()) act([this, row] { model_->click_line(row); });
    });
    connect(b_add, &QPushButton::clicked, this, [this] { act([this] { model_->add(); }); });
    connect(b_replace, &QPushButton::clicked, this, [this] { act([this] { model_->replace(); }); });
    connect(b_delete, &QPushButton::clicked, this, [this] { act([this] { model_->delete_line(); }); });
    connect(b_clear, &QPushButton::clicked, this, [this] { act([this] { model_->clear_lines(); }); });
    connect(N1, &QAction::triggered, this, [this] { act([this] { model_->filter_assistant(); }); });
    connect(b_save, &QPushButton::clicked, this, [this] { act([this] { model_->save_file(); }); });
    connect(b_load, &QPushButton::clicked, this, [this] { act([this] { model_->load_file(); }); });
    // The range controls call their setters without act(), so typing does not cause a redraw of
    // the whole dialog.
    connect(cb_rc, &QCheckBox::toggled, this, [this](bool on) { model_->set_rc(on); });
    connect(e_rc_from, &QLineEdit::textChanged, this,
            [this](const QString& t) { model_->set_rc_from(t.toStdString()); });
    connect(e_rc_to, &QLineEdit::textChanged, this, [this](const QString& t) { model_->set_rc_to(t.toStdString()); });
    // The result is taken from the model before ok() is called, because done() closes the model.
    // The later read() returns this stored copy.
    connect(b_ok, &QPushButton::clicked, this, [this] {
        result_ = model_->ok();
        ok();
    });
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

// Builds the pair with its own button group and returns the box for the caller to place. The
// lambda keeps a reference to retain, so that variable must live as long as the radio buttons; the
// builders pass a field of the model the frame owns.
QWidget* Tf_adv_frame::keep_choice(const char* caption, bool& retain) {
    auto* box = new QWidget(TabSheet1);
    rb_retain = named(new QRadioButton("保留", box), "rb_retain");
    rb_delete = named(new QRadioButton("滤除", box), "rb_delete");
    // Set before the connection is made, so this initial state does not write to retain;
    // show_keep_choice() later sets the model's value.
    rb_retain->setChecked(true);
    auto* group = new QButtonGroup(box);
    group->addButton(rb_retain);
    group->addButton(rb_delete);
    // One connection serves both buttons: the group is exclusive, so picking rb_delete switches
    // rb_retain off, and its toggled signal writes false.
    connect(rb_retain, &QRadioButton::toggled, this, [&retain](bool on) { retain = on; });
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(named(new QLabel(q(caption), box), "Label3"));
    row->addWidget(rb_retain);
    row->addWidget(rb_delete);
    row->addStretch(1);
    return box;
}

// Wraps the three steps in act(), so a click also redraws the dialog. The steps are moved into the
// lambdas, which then own them for as long as the connections last.
tick_buttons_row Tf_adv_frame::acting_tick_buttons(QWidget* parent, const std::array<const char*, 3>& names,
                                                   tick_steps steps) {
    return tick_buttons(
        parent, names,
        {[this, all = std::move(steps.all)] { act(all); }, [this, none = std::move(steps.none)] { act(none); },
         [this, invert = std::move(steps.invert)] { act(invert); }});
}

// Keeps a reference to items, so the list must outlive the buttons.
tick_buttons_row Tf_adv_frame::acting_tick_buttons(QWidget* parent, const std::array<const char*, 3>& names,
                                                   check_items& items) {
    return acting_tick_buttons(
        parent, names,
        {[&items] { items.tick_all(); }, [&items] { items.untick_all(); }, [&items] { items.invert(); }});
}

void Tf_adv_frame::show_keep_choice(bool retain) {
    // Both are blocked because checking one button makes the group uncheck the other, and a
    // toggled signal from rb_retain would write to the model.
    const QSignalBlocker a(rb_retain);
    const QSignalBlocker b(rb_delete);
    (retain ? rb_retain : rb_delete)->setChecked(true);
}

// The model is filled first, as refresh() only reads from it. Clearing result_ drops what an
// earlier showing left there, and shown() comes last so that the focus goes to controls already
// filled.
void Tf_adv_frame::start(const adv_condition& handed_in) {
    model_->show(handed_in);
    result_ = {};
    refresh();
    shown();
}

// QDialog's accept() and reject() both end in done(), so closing the model here covers leaving
// with a result and leaving without one.
void Tf_adv_frame::done(int result) {
    model_->close();
    shared_dialog::done(result);
}

void Tf_adv_frame::refresh() {
    show_list();
    show_range();
    l_total->setText(q(model_->position_label()));
    show_controls();
}

void Tf_adv_frame::show_list() {
    // A change of the current row would otherwise call click_line() through act(), which refreshes
    // and comes back here.
    const QSignalBlocker block(ListBox1);
    const std::vector<std::string>& lines = model_->lines();
    // The list is refilled only if its count or a text differs, so an unchanged list keeps its
    // items. With 3 rows shown and 2 lines in the model, same starts as false, the loop does not
    // run, and lines[2] is never read.
    bool same = static_cast<std::size_t>(ListBox1->count()) == lines.size();
    for (int i = 0; same && i < ListBox1->count(); ++i)
        same = ListBox1->item(i)->text() == q(lines[static_cast<std::size_t>(i)]);
    if (!same) {
        ListBox1->clear();
        QStringList items;
        items.reserve(static_cast<qsizetype>(lines.size()));
        for (const std::string& line : lines) items << q(line);
        ListBox1->addItems(items);
    }
    ListBox1->setCurrentRow(model_->selected());
}

void Tf_adv_frame::show_range() {
    // Blocked so that setting the controls does not call the model's setters. The edits are also
    // rewritten only on a difference, which leaves the cursor where the user is typing.
    const QSignalBlocker a(cb_rc);
    const QSignalBlocker b(e_rc_from);
    const QSignalBlocker c(e_rc_to);
    cb_rc->setChecked(model_->rc());
    if (e_rc_from->text() != q(model_->rc_from())) e_rc_from->setText(q(model_->rc_from()));
    if (e_rc_to->text() != q(model_->rc_to())) e_rc_to->setText(q(model_->rc_to()));
}

// Text that is not a whole number counts as 0, so "abc" with step 1 becomes "1". The sum is held
// to 0..range_top: "100" up stays "100", "0" down stays "0", and "250" down gives 249, which
// becomes "100". Signals are not blocked here, since textChanged is what carries the new value to
// the model.
void Tf_adv_frame::step_range(QLineEdit* edit, int by) {
    bool ok = false;
    const int now = edit->text().trimmed().toInt(&ok);
    edit->setText(QString::number(std::clamp((ok ? now : 0) + by, 0, range_top)));
}
