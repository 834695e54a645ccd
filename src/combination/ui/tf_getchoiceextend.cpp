/*
 * Shows a row of clickable value labels with a box of conditions and a box of operations, and lets
 * the user pick values singly or by condition. The number_chooser_model holds the chosen values,
 * the conditions and the computed layout. A condition or operation handler first stores the typed
 * bounds with read_conditions(), then changes the model, and refresh() shows the outcome.
 * place_controls() is separate from refresh(), as positions are set only when the model is
 * started.
 */
#include "combination/ui/tf_getchoiceextend.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/ui/qt_text.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/ui/edit_mask.h"

namespace {

constexpr int button_size = 25;
// Comes to 610 pixels. place_controls() puts both boxes at left 5 with a width of 610 - 10 = 600,
// which leaves the same margin of 5 on the right.
constexpr int client_width = 5 + 30 * 20 + 5;
// The property under which a label carries its value; eventFilter() recognises a value label by
// it.
const char* const value_property = "chooser_value";

// The text is black on any background, so the colours the model gives have to be light enough to
// read it on.
QString style_of(tcolor c) {
    return QString("background-color: rgb(%1, %2, %3); color: black;").arg(red_of(c)).arg(green_of(c)).arg(blue_of(c));
}

// The width is that of four zeros in the edit's own font plus 14 pixels, so it follows the font;
// the longest mask used here has three digits.
QLineEdit* bound_edit(const char* name, const char* mask, QWidget* parent) {
    auto* e = named(new QLineEdit(parent), name);
    set_edit_mask(e, mask);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("0000") + 14);
    return e;
}

}  // namespace

// The order matters: the widgets must exist before they are connected, and the boxes must be
// filled before sizeHint() can tell their heights. Those heights go into the layout ahead of
// model_.start(), and place_controls() then reads them with the positions.
Tf_getchoiceextend::Tf_getchoiceextend(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_getchoiceextend");
    setWindowTitle("取值选择");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    make_value_labels();
    make_conditions_box();
    make_operations_box();

    // The draw-relative conditions need a current value that no caller of this chooser has.
    cb_change->setEnabled(false);
    cb_twojz->setEnabled(false);
    b_filterzs->setEnabled(false);

    connect_conditions();
    connect_operations();

    model_.layout().groupbox_height = GroupBox1->sizeHint().height();
    model_.layout().oper_height = gb_oper->sizeHint().height();
    model_.start({});
    place_controls();
    refresh();
}

// Each condition box and value box: the conditions read, the change applied, the values shown again.
void Tf_getchoiceextend::connect_conditions() {
    // The handlers below keep this reference; it stays valid because model_ is a member of the
    // dialog that receives the signals.
    chooser_conditions& c = model_.conditions();
    // Uses clicked, which a setChecked() call from refresh() does not emit, so the redraw cannot
    // start a handler again. read_conditions() comes first because refresh() rewrites the bounds
    // edits from the model, and text typed since the last read would be lost.
    const auto on_click = [this](QCheckBox* b, auto apply) {
        connect(b, &QCheckBox::clicked, this, [this, apply](bool on) {
            read_conditions();
            apply(on);
            refresh();
        });
    };
    on_click(odd_even.box(), [&c](bool on) { c.classes.set_odd_even(on); });
    on_click(prime_composite.box(), [&c](bool on) { c.classes.set_prime_composite(on); });
    on_click(cb_change, [&c](bool on) { c.set_change(on); });
    on_click(cb_twojz, [&c](bool on) { c.set_two_mean(on); });
    on_click(cb_qzfw, [&c](bool on) { c.set_range(on); });
    for (int d = 3; d <= 5; ++d) {
        // Divisors 3, 4 and 5 go to indexes 0, 1 and 2. Divisor d has the remainders 0 to d - 1,
        // so the three passes connect 3 + 4 + 5 = 12 remainder boxes.
        const auto i = static_cast<std::size_t>(d - 3);
        on_click(cb_remainder[i], [&c, d](bool on) { c.classes.set_remainder(d, on); });
        for (int r = 0; r < d; ++r)
            on_click(cb_remainders[i][static_cast<std::size_t>(r)],
                     [&c, d, r](bool on) { c.set_remainder_value(d, r, on); });
    }
    // Choosing between the two classes only needs storing: the radio button already shows its new
    // state and no other control depends on it.
    for (QRadioButton* rb : {odd_even.first(), odd_even.second(), prime_composite.first(), prime_composite.second()})
        connect(rb, &QRadioButton::clicked, this, [this] { read_conditions(); });
}

void Tf_getchoiceextend::connect_operations() {
    connect(b_reset, &QPushButton::clicked, this, [this] { run_guarded(&number_chooser_model::reset); });
    connect(b_allnotsel, &QPushButton::clicked, this, [this] { run_guarded(&number_chooser_model::choose_none); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { run_guarded(&number_chooser_model::reverse); });
    connect(b_allsel, &QPushButton::clicked, this, [this] { run_guarded(&number_chooser_model::choose_all); });
    // Has its own handler because select_by_conditions() can throw an orvanta_error, whose text is
    // shown to the user. The refresh stands after the catch, so the dialog shows the model's state
    // in both cases.
    connect(b_tjxz, &QPushButton::clicked, this, [this] {
        read_conditions();
        try {
            model_.select_by_conditions();
        } catch (const orvanta_error& e) {
            show_message(e.what());
        }
        refresh();
    });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

// One label per value, placed by place_controls(); a click toggles the value.
void Tf_getchoiceextend::make_value_labels() {
    for (int v = 0; v < number_chooser_model::button_count; ++v) {
        auto* l = new QLabel(QString::fromStdString(format_ball_number(v)), this);
        l->setObjectName(QString("Label%1").arg(v));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(button_size, button_size);
        l->setStyleSheet(style_of(chooser_free_color));
        l->setProperty(value_property, v);
        // A QLabel has no clicked signal, so the dialog watches its events and handles the press
        // in eventFilter().
        l->installEventFilter(this);
        // Stays hidden until place_controls() shows the labels that the layout marks as visible.
        l->hide();
        value_labels[static_cast<std::size_t>(v)] = l;
    }
}

// The conditions box: 奇偶 and 质合, the remainders by 3, 4 and 5, the bounds, "按条件选择".
void Tf_getchoiceextend::make_conditions_box() {
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    const QString hint = chooser_condition_hint;
    const auto box = [&](const char* caption, const char* name) {
        auto* b = named(new QCheckBox(QString::fromUtf8(caption), GroupBox1), name);
        b->setToolTip(hint);
        return b;
    };
    odd_even = make_switched_choice(GroupBox1, {"奇偶", "奇数", "偶数"}, {"cb_jo", "rb_js", "rb_os"});
    prime_composite = make_switched_choice(GroupBox1, {"质合", "质数", "合数"}, {"cb_zh", "rb_zs", "rb_hs"});
    // These two boxes are made by make_switched_choice() and not by the local helper, so they need
    // their hint set here.
    odd_even.box()->setToolTip(hint);
    prime_composite.box()->setToolTip(hint);
    cb_change = box("振幅", "cb_change");
    me_changefrom = bound_edit("me_changefrom", "!99;1;_", GroupBox1);
    me_changeto = bound_edit("me_changeto", "!99;1;_", GroupBox1);
    cb_twojz = box("二期均值", "cb_twojz");
    me_twojzfrom = bound_edit("me_twojzfrom", "!99;1;_", GroupBox1);
    me_twojzto = bound_edit("me_twojzto", "!99;1;_", GroupBox1);
    cb_qzfw = box("取值范围", "cb_qzfw");
    me_qzfwfrom = bound_edit("me_qzfwfrom", "!999;1;_", GroupBox1);
    me_qzfwto = bound_edit("me_qzfwto", "!999;1;_", GroupBox1);
    b_tjxz = named(new QPushButton(" 按条件选择  ", GroupBox1), "b_tjxz");
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter in one
    // of the bounds edits could then press it.
    b_tjxz->setAutoDefault(false);

    auto* grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(8);
    auto* jo_row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{odd_even.box(), odd_even.first(), odd_even.second()})
        jo_row->addWidget(w);
    jo_row->addSpacing(24);
    for (QWidget* w :
         std::initializer_list<QWidget*>{prime_composite.box(), prime_composite.first(), prime_composite.second()})
        jo_row->addWidget(w);
    jo_row->addStretch();
    grid->addLayout(jo_row, 0, 0, 1, 2);
    // One row per divisor. For d = 4, i is 1, the main box is named cb_c4ys, its remainder boxes
    // cb_c4y0 to cb_c4y3, and the row goes to grid row 2. Divisors 3 to 5 thus fill rows 1 to 3,
    // and the bounds follow in rows 4 and 5.
    for (int d = 3; d <= 5; ++d) {
        const auto i = static_cast<std::size_t>(d - 3);
        const std::string name = "cb_c" + std::to_string(d) + "ys";
        // The caption is a temporary string that lives until the end of this statement; box()
        // copies it into a QString before then.
        cb_remainder[i] = box(("除" + std::to_string(d) + "余数").c_str(), name.c_str());
        auto* row = new QHBoxLayout;
        row->addWidget(cb_remainder[i]);
        for (int r = 0; r < d; ++r) {
            const std::string n = "cb_c" + std::to_string(d) + "y" + std::to_string(r);
            auto* c = named(
                new QCheckBox(QString::fromStdString("除" + std::to_string(d) + "余" + std::to_string(r)), GroupBox1),
                n.c_str());
            cb_remainders[i][static_cast<std::size_t>(r)] = c;
            row->addWidget(c);
        }
        row->addStretch();
        grid->addLayout(row, 1 + static_cast<int>(i), 0, 1, 2);
    }
    // The row is returned without a parent, and the grid takes ownership when it is added.
    const auto bounds_row = [&](QCheckBox* b, QLineEdit* from, const char* between, QLineEdit* to) {
        auto* row = new QHBoxLayout;
        row->addWidget(b);
        row->addWidget(from);
        row->addWidget(new QLabel(QString::fromUtf8(between), GroupBox1));
        row->addWidget(to);
        row->addStretch();
        return row;
    };
    grid->addLayout(bounds_row(cb_change, me_changefrom, "<=振幅<=", me_changeto), 4, 0);
    grid->addLayout(bounds_row(cb_twojz, me_twojzfrom, "<=二期均期<=", me_twojzto), 4, 1);
    auto* range_row = bounds_row(cb_qzfw, me_qzfwfrom, "<=取值范围<=", me_qzfwto);
    grid->addLayout(range_row, 5, 0);
    grid->addWidget(b_tjxz, 5, 1, Qt::AlignRight);
}

// The operations row: 重置, 全不选, 反选, 全选, then 确定 and 取消.
void Tf_getchoiceextend::make_operations_box() {
    gb_oper = named(new QGroupBox(this), "gb_oper");
    // Turns auto-default off for all the operation buttons, 确定 included, so Enter in an edit does
    // not press one of them.
    const auto op = [this](const char* caption, const char* name) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), gb_oper), name);
        b->setAutoDefault(false);
        return b;
    };
    b_reset = op("重置", "b_reset");
    b_allnotsel = op("全不选", "b_allnotsel");
    b_reverse = op("反选", "b_reverse");
    b_allsel = op("全选", "b_allsel");
    b_filterzs = op("过滤助手", "b_filterzs");
    b_filterzs->hide();  // never shown
    b_ok = op("确定", "b_ok");
    b_cancel = op("取消", "b_cancel");
    auto* oper_row = new QHBoxLayout(gb_oper);
    for (QPushButton* b : {b_reset, b_allnotsel, b_reverse, b_allsel}) oper_row->addWidget(b);
    oper_row->addStretch();
    oper_row->addWidget(b_ok);
    oper_row->addWidget(b_cancel);
}

std::optional<number_choice_result> Tf_getchoiceextend::run(const number_choice_request& request) {
    return modal_call::run<Tf_getchoiceextend>(request);
}

// The controls are placed again on each start, since the visible labels, the box positions and the
// window height all come from the layout of the model just started.
void Tf_getchoiceextend::start(const number_choice_request& request) {
    model_.start(request);
    place_controls();
    refresh();
}

void Tf_getchoiceextend::place_controls() {
    const tchoice_picker_layout& l = model_.layout();
    for (int v = 0; v < number_chooser_model::button_count; ++v) {
        QLabel* label = value_labels[static_cast<std::size_t>(v)];
        const auto i = static_cast<std::size_t>(v);
        label->setVisible(l.button_visible[i]);
        // Only visible labels have a position to take; a hidden one stays where it was.
        if (l.button_visible[i]) label->move(l.button_left[i], l.button_top[i]);
    }
    GroupBox1->setGeometry(5, l.groupbox_top, client_width - 10, l.groupbox_height);
    gb_oper->setGeometry(5, l.oper_top, client_width - 10, l.oper_height);
    // The width is constant and the height comes from the layout, so the user cannot resize the
    // window but a new start can.
    setFixedSize(client_width, l.client_height);
}

void Tf_getchoiceextend::refresh() {
    // Only labels from low() to high() are recoloured. The second test keeps the index inside
    // value_labels if high() lies beyond the last label.
    for (int v = model_.low(); v <= model_.high() && v < number_chooser_model::button_count; ++v)
        value_labels[static_cast<std::size_t>(v)]->setStyleSheet(style_of(model_.color(v)));
    const chooser_conditions& c = model_.conditions();
    // The blockers last until the end of the method, so they also cover the bounds() calls at the
    // bottom.
    const QSignalBlocker blocks[] = {QSignalBlocker(cb_qzfw), QSignalBlocker(cb_change), QSignalBlocker(cb_twojz)};
    const value_tests& t = c.classes;
    odd_even.show(t.odd_even, t.odd);
    prime_composite.show(t.prime_composite, t.prime);
    // Index i stands for divisor 3 + i, so i = 2 covers the remainders 0 to 4 of divisor 5. A
    // remainder box can be used only while the box of its divisor is on, but it shows its stored
    // tick either way.
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker block(cb_remainder[i]);
        cb_remainder[i]->setChecked(t.remainder[i]);
        for (std::size_t r = 0; r < 3 + i; ++r) {
            QCheckBox* b = cb_remainders[i][r];
            const QSignalBlocker block_r(b);
            b->setEnabled(t.remainder[i]);
            b->setChecked(t.remainders[i][r]);
        }
    }
    // The edits can be used only while their condition is on, yet they show the stored bounds even
    // when it is off. Inside this lambda t is the text of the upper bound, not the value_tests
    // reference of the same name above.
    const auto bounds = [](QCheckBox* box, bool on, QLineEdit* from, const std::string& f, QLineEdit* to,
                           const std::string& t) {
        box->setChecked(on);
        from->setEnabled(on);
        to->setEnabled(on);
        from->setText(QString::fromStdString(f));
        to->setText(QString::fromStdString(t));
    };
    bounds(cb_change, c.change, me_changefrom, c.change_from, me_changeto, c.change_to);
    bounds(cb_twojz, c.two_mean, me_twojzfrom, c.two_mean_from, me_twojzto, c.two_mean_to);
    bounds(cb_qzfw, c.range, me_qzfwfrom, c.range_from, me_qzfwto, c.range_to);
}

// Stores only what the click handlers do not pass on: the radio choices and the texts of the
// bounds. One flag is enough for each pair, as false stands for the second button, so odd = false
// means even. The texts are stored as typed, with no check of their content.
void Tf_getchoiceextend::read_conditions() {
    chooser_conditions& c = model_.conditions();
    c.classes.odd = odd_even.first()->isChecked();
    c.classes.prime = prime_composite.first()->isChecked();
    c.range_from = me_qzfwfrom->text().toStdString();
    c.range_to = me_qzfwto->text().toStdString();
    c.change_from = me_changefrom->text().toStdString();
    c.change_to = me_changeto->text().toStdString();
    c.two_mean_from = me_twojzfrom->text().toStdString();
    c.two_mean_to = me_twojzto->text().toStdString();
}

// Takes a pointer to a model method without arguments, so four buttons can share the sequence of
// storing the conditions, running the step and redrawing.
void Tf_getchoiceextend::run_guarded(void (number_chooser_model::*op)()) {
    read_conditions();
    (model_.*op)();
    refresh();
}

bool Tf_getchoiceextend::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant v = watched->property(value_property);
        // An object without the property gives an invalid QVariant and its event goes on to the
        // base class. The test is on validity and not on the number, because value 0 belongs to a
        // label as well.
        if (v.isValid()) {
            model_.toggle(v.toInt());
            refresh();
            // Returning true ends the handling of the press, so the label itself does not receive
            // it.
            return true;
        }
    }
    return shared_dialog::eventFilter(watched, event);
}

void Tf_getchoiceextend::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        // Centres the window in the free area of the primary screen. With an area 1920 wide
        // starting at 0, the left edge is (1920 - 610) / 2 = 655. The area's own left and top are
        // added because a task bar can move its start away from 0.
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
}

Tf_getchoiceextend* f_getchoiceextend() { return shared_instance<Tf_getchoiceextend>(); }
