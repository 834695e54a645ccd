/*
 * Shows the values of a series as a tickable list beside a panel of tests, and returns the ticked
 * values when the dialog is confirmed. The state lives in model_: edits and clicks are written to
 * it by signal handlers, and show_list, show_ticks and show_tests copy it back to the widgets with
 * signals blocked, so a refresh does not come back as user input. A run loads the request through
 * start, which refills the list and the tests, and the result is then read from the model and not
 * from the widgets. Whatever changes the model must call the matching show method afterwards,
 * since nothing observes the model.
 */
#include "combination/ui/tf_getchoiceextend_plus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/named_widgets.h"
#include "store/paint/screen_size.h"
#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/messages.h"
#include "shell/dialog_requests.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr const char* test_hint = "设置好条件后,请点击'按条件选择'按钮";
// Fixed outer width of the value list; show_list divides what is left inside the frame among the
// columns.
constexpr int list_width = 372;
constexpr int choice_item_height = 24;

QCheckBox* test_box(QWidget* parent, const char* name, const char* caption) {
    auto* b = named(new QCheckBox(QString::fromUtf8(caption), parent), name);
    b->setToolTip(QString::fromUtf8(test_hint));
    return b;
}

// Three digits, blanks shown as "_".
QLineEdit* masked_edit(QWidget* parent, const char* name) {
    // The mask admits digits only, three at most. text() leaves the blanks out, so a lone 7
    // reaches the model as "7" and not as "7__".
    auto* e = named(new QLineEdit(parent), name);
    e->setInputMask("999;_");
    e->setFixedWidth(48);
    return e;
}

// Offers 0 up to and including value_choice_widest, hence the + 1 in the reserve. The box is
// editable, so its text may also be empty or lie outside the list, and whoever reads it must cope
// with that.
QComboBox* bound_combo(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    QStringList values;
    values.reserve(value_choice_widest + 1);
    for (int v = 0; v <= value_choice_widest; ++v) values << QString::number(v);
    c->addItems(values);
    c->setFixedWidth(72);
    return c;
}

// Changes the box without emitting toggled, so a refresh from the model does not run the handler
// that writes to the model.
void set_checked(QAbstractButton* b, bool on) {
    const QSignalBlocker block(b);
    b->setChecked(on);
}

void set_text(QLineEdit* e, const std::string& text) {
    // An equal text is left alone, because setText would move the cursor to the end and drop the
    // undo history.
    if (e->text() == q(text)) return;
    const QSignalBlocker block(e);
    e->setText(q(text));
}

// The combo counterpart: it compares and sets the edit text, not the index, so a value missing
// from the list is shown as well.
void set_text(QComboBox* c, const std::string& text) {
    if (c->currentText() == q(text)) return;
    const QSignalBlocker block(c);
    c->setEditText(q(text));
}

}  // namespace

Tf_getchoiceextend_plus::Tf_getchoiceextend_plus(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_getchoiceextend_plus");
    setWindowTitle("取值选择");

    e_zbmm = named(new QLineEdit(this), "e_zbmm");
    GroupBox15 = named(new QGroupBox("取值结果", this), "GroupBox15");
    CheckListBox1 = named(new QListWidget(GroupBox15), "CheckListBox1");
    // Columns of values, filled top to bottom and scrolled sideways, as a check list with columns.
    CheckListBox1->setFlow(QListView::TopToBottom);
    // Wrapping makes a full column continue in the next one; Adjust lays the items out again when
    // the list is resized.
    CheckListBox1->setWrapping(true);
    CheckListBox1->setResizeMode(QListView::Adjust);
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setFixedWidth(list_width);
    cb_selfzbrc = named(new QCheckBox("是否容错", this), "cb_selfzbrc");
    b_reset = named_button("重置", "b_reset", this);
    b_allsel = named_button("全选", "b_allsel", this);
    b_allnotsel = named_button("全不选", "b_allnotsel", this);
    b_reverse = named_button("反选", "b_reverse", this);
    b_extend_field = named_button("扩展可选范围", "b_extend_field", this);
    b_filterzs = named_button("过滤助手", "b_filterzs", this);
    b_ok = named_button("确定", "b_ok", this);
    b_cancel = named_button("取消", "b_cancel", this);

    auto* list_box = new QVBoxLayout(GroupBox15);
    list_box->addWidget(CheckListBox1);
    auto* list_buttons = new QGridLayout;
    list_buttons->addWidget(cb_selfzbrc, 0, 0);
    list_buttons->addWidget(b_allsel, 0, 1);
    list_buttons->addWidget(b_allnotsel, 0, 2);
    list_buttons->addWidget(b_reverse, 0, 3);
    list_buttons->addWidget(b_reset, 1, 1);
    list_buttons->addWidget(b_extend_field, 1, 2, 1, 2);
    list_box->addLayout(list_buttons);

    // Must run before the layout below and before the connections: it creates gb_conditions, which
    // is looked up by name further down, and b_tjxz, whose clicked signal is connected in this
    // constructor.
    build_tests();

    auto* name_row = new QHBoxLayout;
    name_row->addWidget(named(new QLabel("条件名称：", this), "Label1"));
    name_row->addWidget(e_zbmm, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(b_filterzs);
    bottom->addStretch(1);
    bottom->addWidget(b_ok);
    bottom->addWidget(b_cancel);

    // build_tests keeps no member for its group box, so it is fetched by object name; renaming it
    // there without changing this line would yield a null pointer.
    auto* tests = findChild<QGroupBox*>("gb_conditions");
    auto* middle = new QHBoxLayout;
    middle->addWidget(GroupBox15);
    middle->addWidget(tests, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name_row);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(1016, 506);

    connect(CheckListBox1, &QListWidget::itemChanged, this, &Tf_getchoiceextend_plus::item_changed);
    connect(e_zbmm, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_name(t.toStdString()); });
    connect(cb_selfzbrc, &QCheckBox::toggled, this, [this](bool on) { model_.set_tolerance(on); });
    // No test values are passed, because the handlers set in connect_tests have already stored
    // each edit in the model. Only ticks change, so the list is not rebuilt.
    connect(b_tjxz, &QPushButton::clicked, this, [this] {
        guarded([this] { model_.select_automatically(); });
        show_ticks();
    });
    connect(b_reset, &QPushButton::clicked, this, [this] {
        model_.reset();
        // The box is cleared silently, so this line does not itself write the tolerance to the
        // model.
        set_checked(cb_selfzbrc, false);
        show_ticks();
        show_tests();
    });
    connect(b_allsel, &QPushButton::clicked, this, [this] {
        model_.tick_all();
        show_ticks();
    });
    connect(b_allnotsel, &QPushButton::clicked, this, [this] {
        model_.untick_all();
        show_ticks();
    });
    connect(b_reverse, &QPushButton::clicked, this, [this] {
        model_.invert();
        show_ticks();
    });
    // Extending the range can change the number of items, so the list is rebuilt; show_ticks alone
    // would only revisit the rows that already exist.
    connect(b_extend_field, &QPushButton::clicked, this, [this] {
        model_.extend_range();
        show_list();
        show_tests();
    });
    connect(b_filterzs, &QPushButton::clicked, this,
            [this] { guarded([this] { ask<series_analysis_request>(model_.filter_assistant_request()); }); });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
    // The handlers go in before the first fill, which is harmless because the show methods block
    // the signals of the widgets they set.
    connect_tests();
    show_list();
    show_tests();
}

// Builds the test panel on one grid, with row counting downwards: the paired choices take row 0,
// the tail digits row 1, the divisors 3 to 9 rows 2 to 8, then change, range, typed list and the
// button rows 9 to 12. Column 0 holds the switch of a test and the columns to its right its
// operands. The widgets are only created here; connect_tests wires them and show_tests fills them.
void Tf_getchoiceextend_plus::build_tests() {
    auto* box = named(new QGroupBox(this), "gb_conditions");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    int row = 0;

    odd_even = make_switched_choice(box, {"奇偶", "奇数", "偶数"}, {"cb_jo", "rb_js", "rb_os"});
    prime_composite = make_switched_choice(box, {"质合", "质数", "合数"}, {"cb_zh", "rb_zs", "rb_hs"});
    rise_fall = make_switched_choice(box, {"升降", "升", "降"}, {"cb_sj", "rb_sj_s", "rb_sj_j"});
    auto* choices = new QHBoxLayout;
    for (const switched_choice& c : {odd_even, prime_composite, rise_fall}) {
        c.box()->setToolTip(QString::fromUtf8(test_hint));
        for (QWidget* w : std::initializer_list<QWidget*>{c.box(), c.first(), c.second()}) choices->addWidget(w);
        // The gap separates neighbouring pairs, so it is left out after the last one.
        if (c.box() != rise_fall.box()) choices->addSpacing(24);
    }
    choices->addStretch(1);
    // Ten columns are spanned because the widest row below, divisor 9, uses column 0 for its
    // switch and columns 1 to 9 for its remainders.
    grid->addLayout(choices, row++, 0, 1, 10);

    cb_ws = test_box(box, "cb_ws", "尾数");
    e_ws = named(new QLineEdit(box), "e_ws");
    grid->addWidget(cb_ws, row, 0);
    grid->addWidget(e_ws, row++, 1, 1, 5);

    for (int d = 3; d <= 9; ++d, ++row) {
        // Divisor d is stored at index d - 3, so 3 maps to 0 and 9 to 6. connect_tests uses the
        // same mapping, and show_tests walks the same indexes.
        const auto i = static_cast<std::size_t>(d - 3);
        const QString n = QString::number(d);
        // Created with an empty name and caption since both depend on d; the next two lines supply
        // them, for d = 3 the name "cb_c3ys".
        cb_ys[i] = test_box(box, "", "");
        cb_ys[i]->setObjectName("cb_c" + n + "ys");
        cb_ys[i]->setText("除" + n + "余数");
        grid->addWidget(cb_ys[i], row, 0);
        // A divisor d has the remainders 0 to d - 1, so just d boxes are made. The rest of the row
        // in cb_ys_r stays null: for d = 3 entries 3 to 8 are empty, and show_tests relies on that
        // to stop.
        for (int r = 0; r < d; ++r) {
            auto* b =
                named(new QCheckBox("除" + n + "余" + QString::number(r), box), "cb_c" + n + "y" + QString::number(r));
            cb_ys_r[i][static_cast<std::size_t>(r)] = b;
            grid->addWidget(b, row, r + 1);
        }
    }

    cb_change = test_box(box, "cb_change", "振幅");
    me_changefrom = masked_edit(box, "me_changefrom");
    me_changeto = masked_edit(box, "me_changeto");
    auto* change = new QHBoxLayout;
    change->addWidget(me_changefrom);
    change->addWidget(new QLabel("<=振幅<=", box));
    change->addWidget(me_changeto);
    change->addStretch(1);
    grid->addWidget(cb_change, row, 0);
    grid->addLayout(change, row++, 1, 1, 5);

    cb_qzfw = test_box(box, "cb_qzfw", "取值范围");
    me_qzfwfrom = bound_combo(box, "me_qzfwfrom");
    me_qzfwto = bound_combo(box, "me_qzfwto");
    auto* range = new QHBoxLayout;
    range->addWidget(me_qzfwfrom);
    range->addWidget(new QLabel("<=取值范围<=", box));
    range->addWidget(me_qzfwto);
    range->addStretch(1);
    grid->addWidget(cb_qzfw, row, 0);
    grid->addLayout(range, row++, 1, 1, 5);

    // The two-draw mean test is part of the form but never shown, and no test reads it.
    GroupBox7 = named(new QGroupBox(box), "GroupBox7");
    auto* twojz = new QHBoxLayout(GroupBox7);
    twojz->addWidget(test_box(GroupBox7, "cb_twojz", "二期均值"));
    twojz->addWidget(named(new QLineEdit(GroupBox7), "me_twojzfrom"));
    twojz->addWidget(new QLabel("<=二期均期<=", GroupBox7));
    twojz->addWidget(named(new QLineEdit(GroupBox7), "me_twojzto"));
    GroupBox7->hide();

    cb_textsr = named(new QCheckBox("文本方式输入", box), "cb_textsr");
    e_textsr = named(new QLineEdit(box), "e_textsr");
    b_textsr_load = named_button("载入", "b_textsr_load", box);
    b_textsr_save = named_button("保存", "b_textsr_save", box);
    auto* typed = new QHBoxLayout;
    typed->addWidget(e_textsr, 1);
    typed->addWidget(b_textsr_load);
    typed->addWidget(b_textsr_save);
    grid->addWidget(cb_textsr, row, 0);
    grid->addLayout(typed, row++, 1, 1, 9);

    b_tjxz = named_button(" 按以上条件设置取值        ", "b_tjxz", box);
    b_tjxz->setToolTip("上面的条件设置好后,点击此按钮,左边列表中符合条件的取值会自动勾选上");
    grid->addWidget(b_tjxz, row++, 0, 1, 4);
    // row now points past the last used row, at 13. Giving that empty row the stretch keeps the
    // tests packed at the top when the dialog grows.
    grid->setRowStretch(row, 1);
}

// Wires the test widgets to the model's tests object. The lambdas keep a reference to that object
// beyond this call, so the model must hold it at the same address for as long as the dialog lives.
void Tf_getchoiceextend_plus::connect_tests() {
    value_tests& t = model_.tests();
    // Uses clicked and not toggled, since clicked is not emitted by setChecked. The refresh
    // afterwards is needed because a switch also decides which of its operands are enabled, and a
    // setter may alter more than one field.
    const auto on_click = [this](QCheckBox* box, auto change) {
        connect(box, &QCheckBox::clicked, this, [this, change](bool on) {
            change(on);
            show_tests();
        });
    };
    on_click(odd_even.box(), [&t](bool on) { t.set_odd_even(on); });
    on_click(prime_composite.box(), [&t](bool on) { t.set_prime_composite(on); });
    on_click(rise_fall.box(), [&t](bool on) { t.set_rise_fall(on); });
    on_click(cb_ws, [&t](bool on) { t.tail = on; });
    on_click(cb_change, [&t](bool on) { t.set_change(on); });
    on_click(cb_qzfw, [&t](bool on) { t.range = on; });
    on_click(cb_textsr, [&t](bool on) { t.set_typed(on); });
    for (int d = 3; d <= 9; ++d) {
        const auto i = static_cast<std::size_t>(d - 3);
        on_click(cb_ys[i], [&t, d](bool on) { t.set_remainder(d, on); });
        for (int r = 0; r < d; ++r) {
            const auto j = static_cast<std::size_t>(r);
            // toggled is enough here: show_tests sets these boxes with signals blocked, and no
            // other widget depends on them, so no refresh follows. i and j are copied because the
            // loop variables are gone when the signal arrives.
            connect(cb_ys_r[i][j], &QCheckBox::toggled, this, [&t, i, j](bool on) { t.remainders[i][j] = on; });
        }
    }
    // Just the first button of each pair is connected. Choosing the second one switches the first
    // off, which arrives here as false, so for the even choice t.odd becomes false. This needs the
    // two buttons to be exclusive.
    connect(odd_even.first(), &QRadioButton::toggled, this, [&t](bool on) { t.odd = on; });
    connect(prime_composite.first(), &QRadioButton::toggled, this, [&t](bool on) { t.prime = on; });
    connect(rise_fall.first(), &QRadioButton::toggled, this, [&t](bool on) { t.rise = on; });
    // Texts are stored as typed, also when empty or half filled; no number is parsed in this
    // class.
    connect(e_ws, &QLineEdit::textChanged, this, [&t](const QString& s) { t.tail_digits = s.toStdString(); });
    connect(me_changefrom, &QLineEdit::textChanged, this, [&t](const QString& s) { t.change_from = s.toStdString(); });
    connect(me_changeto, &QLineEdit::textChanged, this, [&t](const QString& s) { t.change_to = s.toStdString(); });
    // currentTextChanged covers both a picked entry and text typed into the editable box.
    connect(me_qzfwfrom, &QComboBox::currentTextChanged, this,
            [&t](const QString& s) { t.range_from = s.toStdString(); });
    connect(me_qzfwto, &QComboBox::currentTextChanged, this, [&t](const QString& s) { t.range_to = s.toStdString(); });
    connect(e_textsr, &QLineEdit::textChanged, this, [&t](const QString& s) { t.typed_text = s.toStdString(); });
    // Loading changes the tests in the model, so they are shown again; saving leaves them as they
    // are and needs no refresh.
    connect(b_textsr_load, &QPushButton::clicked, this, [this] {
        guarded([this] { model_.load_typed_list(); });
        show_tests();
    });
    connect(b_textsr_save, &QPushButton::clicked, this, [this] { guarded([this] { model_.save_typed_list(); }); });
}

std::optional<value_choice_result> Tf_getchoiceextend_plus::run(const value_choice_request& request) {
    return modal_call::run<Tf_getchoiceextend_plus>(request);
}

// Prepares the shared dialog for one request. The model must be started first, because each later
// line reads from it. Name and tolerance are set silently, so they are not written back.
void Tf_getchoiceextend_plus::start(const value_choice_request& request) {
    model_.start(request);
    setWindowTitle(q(model_.caption()));
    set_text(e_zbmm, model_.name());
    set_checked(cb_selfzbrc, model_.tolerance());
    cb_selfzbrc->setVisible(model_.tolerance_shown());
    b_filterzs->setVisible(model_.filter_assistant_shown());
    show_list();
    show_tests();
    // show_tests enables the two change edits but not this switch, so what is set here holds until
    // the next start.
    cb_change->setEnabled(model_.series_options());
    rise_fall.box()->setEnabled(model_.series_options());
}

void Tf_getchoiceextend_plus::showEvent(QShowEvent* event) {
    // Evaluated at each showing, because a provider for the analysis may be registered after the
    // dialog was built. Both a series with options and a provider are required.
    b_filterzs->setEnabled(model_.series_options() && is_provided<series_analysis_request>());
    // Centred on the screen.
    QSize screen(screen_width(), screen_height());
    // isEmpty is true when either side is zero or less; the primary screen's size is then used
    // instead.
    if (screen.isEmpty()) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
    }
    // Half of the spare room goes on each side: a 1016 x 506 dialog on a 1920 x 1080 screen lands
    // at (452, 287).
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    shared_dialog::showEvent(event);
}

// Rebuilds the list from the model, adding items in model order so that row i stands for model
// item i; show_ticks and item_changed depend on this. Signals are blocked because setting check
// states would otherwise call item_changed for rows still being built.
void Tf_getchoiceextend_plus::show_list() {
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    QFont font = CheckListBox1->font();
    // Font size and column count come from the model and can differ between requests, so both are
    // applied at each rebuild. The cell width is an integer division, e.g. 370 pixels inside and 4
    // columns give 92; the column count must not be zero.
    font.setPointSize(model_.font_size());
    CheckListBox1->setFont(font);
    // The columns share the inside of the list: no sliver of the next column shows at its edge.
    CheckListBox1->setGridSize(QSize(CheckListBox1->contentsRect().width() / model_.columns(), choice_item_height));
    for (std::size_t i = 0; i < model_.item_count(); ++i) {
        auto* item = new QListWidgetItem(q(model_.label(i)), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(model_.ticked(i) ? Qt::Checked : Qt::Unchecked);
    }
}

// Updates the check marks in place, which keeps the items and the scroll position. It is valid
// only while the list has the same items as the model; after a change of range call show_list.
void Tf_getchoiceextend_plus::show_ticks() {
    const QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(model_.ticked(static_cast<std::size_t>(i)) ? Qt::Checked : Qt::Unchecked);
}

// Copies the tests to the widgets and enables the operands of a test only while its switch is on.
// Texts of a switched-off test stay visible and stored, so switching it on again brings them back.
void Tf_getchoiceextend_plus::show_tests() {
    const value_tests& t = model_.tests();
    odd_even.show(t.odd_even, t.odd);
    prime_composite.show(t.prime_composite, t.prime);
    rise_fall.show(t.rise_fall, t.rise);
    set_checked(cb_ws, t.tail);
    set_text(e_ws, t.tail_digits);
    e_ws->setEnabled(t.tail);
    for (std::size_t i = 0; i < cb_ys.size(); ++i) {
        set_checked(cb_ys[i], t.remainder[i]);
        // Stops at the first null entry, because a row has only as many boxes as its divisor: 3 in
        // row 0, 9 in row 6.
        for (std::size_t r = 0; r < cb_ys_r[i].size() && cb_ys_r[i][r]; ++r) {
            set_checked(cb_ys_r[i][r], t.remainders[i][r]);
            cb_ys_r[i][r]->setEnabled(t.remainder[i]);
        }
    }
    set_checked(cb_change, t.change);
    set_text(me_changefrom, t.change_from);
    set_text(me_changeto, t.change_to);
    me_changefrom->setEnabled(t.change);
    me_changeto->setEnabled(t.change);
    set_checked(cb_qzfw, t.range);
    set_text(me_qzfwfrom, t.range_from);
    set_text(me_qzfwto, t.range_to);
    me_qzfwfrom->setEnabled(t.range);
    me_qzfwto->setEnabled(t.range);
    set_checked(cb_textsr, t.typed);
    set_text(e_textsr, t.typed_text);
    e_textsr->setEnabled(t.typed);
    b_textsr_load->setEnabled(t.typed);
    b_textsr_save->setEnabled(t.typed);
}

// Receives ticks made by the user, as the programmatic ones are blocked. The row number is used
// directly as the model index, which holds because items are neither sorted nor moved here.
void Tf_getchoiceextend_plus::item_changed(QListWidgetItem* item) {
    model_.tick(static_cast<std::size_t>(CheckListBox1->row(item)), item->checkState() == Qt::Checked);
}

Tf_getchoiceextend_plus* f_getchoiceextend_plus() { return shared_instance<Tf_getchoiceextend_plus>(); }
