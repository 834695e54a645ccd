/*
 * Edits one alarm condition in a dialog with a row for each kind of alarm and turns it into texts.
 * fields_ stands between widgets and texts: start takes over what the widgets still hold, lays the
 * alarm to be modified over it and shows the result; Button1Click reads the widgets back, has the
 * texts built and checks their formulas. Only when that succeeds is result_ set and the dialog
 * closed. All rows must be built before show_fields or read_fields runs, as both go through every
 * kind. The pickers write into the edits, from where their choice is read like typed text.
 */
#include "shell/ui/tf_alarm_set.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "shell/indicator_picker.h"
#include "shell/number_picker.h"
#include "shell/ui/tf_selectwh.h"
#include "shell/ui/tf_zbchoose.h"

namespace {

// The largest count of issues or occurrences an alarm condition takes.
constexpr int alarm_count_limit = 10000;

// The order of the items matters: for most lists the chosen index is what goes into fields_, while
// the comparison lists are stored and found again by their text.
QComboBox* combo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    for (const std::string& item : items) c->addItem(QString::fromStdString(item));
    return c;
}

// A read-only edit is meant to be filled by a picker on a click. This function only gives it the
// look; the click itself arrives through eventFilter, which the constructor installs on the edits
// concerned.
QLineEdit* line(QWidget* parent, const char* name, bool read_only) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(read_only);
    if (read_only) {
        e->setCursor(Qt::PointingHandCursor);
        e->setToolTip("单击选择");
    }
    return e;
}

// One kind's fields in a frame, in a row.
QHBoxLayout* kind_row(QWidget*& frame, QWidget* parent) {
    // The new frame is handed back through the reference, and the row layout belongs to it.
    // Widgets put into the row should be created with this frame as their parent.
    frame = new QFrame(parent);
    static_cast<QFrame*>(frame)->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 4, 8, 4);
    return row;
}

// A text that is no integer leaves the spin box at its earlier value, and a number outside the
// range is pulled to the nearest end by QSpinBox. With an upper end of 10000, "20000" is shown as
// 10000 and read back as such.
void set_count(QSpinBox* spin, const std::string& text) {
    int32_t v = 0;
    if (parse_ini_integer(text, v)) spin->setValue(v);
}

std::string count_text(const QSpinBox* spin) { return std::to_string(spin->value()); }

// An index from outside the list lands on its nearest end: in a list of three, 7 becomes 2 and -1
// becomes 0. The list must have at least one item, since clamp needs its lower bound not above the
// upper one.
void set_index(QComboBox* c, int index) { c->setCurrentIndex(std::clamp(index, 0, c->count() - 1)); }

// A text that is not among the items leaves the present choice standing rather than clearing it.
void set_text_item(QComboBox* c, const std::string& text) {
    const int i = c->findText(QString::fromStdString(text));
    if (i >= 0) c->setCurrentIndex(i);
}

// The widgets of a group kind (number group or tail group), named after its short name.
struct group_widgets {
    // These are references to the dialog's pointer members, not copies of the pointers. group_row
    // can therefore create the widgets and store them in the members, and show_group and
    // read_group reach the same widgets later. The order here must match the braced lists at each
    // use.
    QLineEdit*& hm;
    QComboBox*& style;
    QSpinBox*& qs;
    QComboBox*& compare;
    QLabel*& l_cs;
    QSpinBox*& cs;
};

// Builds the row shared by the number group and the tail group. The kind becomes part of the
// object names: "fs" gives e_fs_hm, combo_fs_style and so on. With picked set the group's edit is
// read-only and waits for a picker, otherwise it is typed into. Although w is passed by value, its
// references carry the new widgets out to the members.
QWidget* group_row(QWidget* parent, const std::string& kind, const char* caption, bool picked, group_widgets w) {
    QWidget* frame = nullptr;
    QHBoxLayout* row = kind_row(frame, parent);
    w.hm = line(frame, ("e_" + kind + "_hm").c_str(), picked);
    w.style = combo(frame, ("combo_" + kind + "_style").c_str(), alarm_style_items());
    w.qs = spin_box(frame, ("e_" + kind + "_qs").c_str(), 1, alarm_count_limit, 1);
    w.compare = combo(frame, ("combo_" + kind + "_compare").c_str(), alarm_compare_items());
    // This label is kept, unlike the others in the row, because show_counts has to hide it
    // together with the comparison and the count.
    w.l_cs = caption_label("出现次数", frame);
    w.cs = spin_box(frame, ("e_" + kind + "_cs").c_str(), 0, alarm_count_limit, 0);
    row->addWidget(caption_label(caption, frame));
    row->addWidget(w.hm, 1);
    row->addWidget(w.style);
    row->addWidget(caption_label("统计期数", frame));
    row->addWidget(w.qs);
    row->addWidget(w.l_cs);
    row->addWidget(w.compare);
    row->addWidget(w.cs);
    return frame;
}

void show_group(const group_widgets& w, const std::string& hm, int style, const std::string& qs,
                const std::string& compare, const std::string& cs) {
    w.hm->setText(QString::fromStdString(hm));
    set_index(w.style, style);
    set_count(w.qs, qs);
    set_text_item(w.compare, compare);
    set_count(w.cs, cs);
}

// The counterpart of show_group. The style is taken as an index and the comparison as its text,
// the same forms show_group expects, so a value read here can be shown again unchanged.
void read_group(const group_widgets& w, std::string& hm, int& style, std::string& qs, std::string& compare,
                std::string& cs) {
    hm = text_of(w.hm);
    style = w.style->currentIndex();
    qs = count_text(w.qs);
    compare = w.compare->currentText().toStdString();
    cs = count_text(w.cs);
}

// The comparison and count of a kind show only with the style "出现次数".
void show_counts(QComboBox* style, std::initializer_list<QWidget*> count_widgets) {
    // Index 0 of the style hides the widgets, any other index shows them. Hidden widgets keep
    // their values, and read_fields still reads them.
    for (QWidget* w : count_widgets) w->setVisible(style->currentIndex() != 0);
}

// The indicator picker, filled with the name and code of the edit's text.
std::optional<std::string> pick_indicator(const std::string& current) {
    // Blanks and control characters are cut from both ends first, or a leading blank would make
    // the name empty. Comparing as unsigned char keeps the bytes of UTF-8 characters, which may be
    // negative as plain char, from being cut as well.
    std::string text = current;
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.erase(text.begin());
    // The text is split at its first blank: "AB 12" gives the name "AB" and the code "12". Without
    // a blank the whole text serves as both name and code. The result below is joined with one
    // blank again, so it can be split the same way next time.
    const std::size_t blank = text.find(' ');
    indicator_pick_request request;
    request.caption = indicator_picker_caption;
    request.choose_mode = 0;
    request.name = blank == std::string::npos ? text : text.substr(0, blank);
    request.code = blank == std::string::npos ? text : text.substr(blank + 1);
    const auto picked = Tf_zbchoose::run(request);
    if (!picked) return std::nullopt;
    return picked->name + " " + picked->code;
}

}  // namespace

// The order of the steps counts: the radio buttons come first because the grid takes them in, the
// rows create the widgets that the filters and connections need, and show_fields comes last
// because it writes to all of them.
Tf_alarm_set::Tf_alarm_set(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_alarm_set");
    setWindowTitle(alarm_editor_caption);
    make_kind_buttons();

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // 0: one number.
    grid->addWidget(rb_dm, 0, 0);
    grid->addWidget(make_number_row(), 0, 1);
    // 1: a number group (picked); 2: a tail group (typed).
    grid->addWidget(rb_fs, 1, 0);
    grid->addWidget(
        group_row(this, "fs", "号码组", true, {e_fs_hm, combo_fs_style, e_fs_qs, combo_fs_compare, l_fs_cs, e_fs_cs}),
        1, 1);
    e_fs_hm->setMinimumWidth(170);
    grid->addWidget(rb_whz, 2, 0);
    grid->addWidget(group_row(this, "whz", "尾号组", false,
                              {e_whz_hm, combo_whz_style, e_whz_qs, combo_whz_compare, l_whz_cs, e_whz_cs}),
                    2, 1);
    e_whz_hm->setMinimumWidth(110);
    e_whz_hm->setToolTip("尾号连写，如012");
    // 3: the shape of a position's tail.
    grid->addWidget(rb_xt, 3, 0);
    grid->addWidget(make_tail_shape_row(), 3, 1);
    // 4: an indicator's values.
    grid->addWidget(rb_zb, 4, 0, Qt::AlignTop);
    grid->addWidget(make_indicator_frame(), 4, 1);
    // 5: a base of tickets; offered only when an alarm of this kind is modified.
    grid->addWidget(rb_dd, 5, 0, Qt::AlignTop);
    grid->addWidget(make_base_frame(), 5, 1);
    QHBoxLayout* buttons = make_buttons_row();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Only these three edits open a picker when clicked. The indicator edit is read-only too, but
    // is filled through its own button.
    for (QLineEdit* e : {e_fs_hm, e_zb_yl_z, e_zb_cs_z}) e->installEventFilter(this);
    connect(combo_dm_style, &QComboBox::currentIndexChanged, this, &Tf_alarm_set::combo_dm_styleChange);
    connect(combo_fs_style, &QComboBox::currentIndexChanged, this, &Tf_alarm_set::combo_fs_styleChange);
    connect(combo_whz_style, &QComboBox::currentIndexChanged, this, &Tf_alarm_set::combo_whz_styleChange);
    connect(b_zb_sel, &QPushButton::clicked, this, &Tf_alarm_set::b_zb_selClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_alarm_set::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });

    // Brings the widgets in line with the initial fields_. The first start reads the widgets
    // before anything else, so they must already hold these values.
    show_fields();
}

// One radio button per kind of alarm, in one group.
void Tf_alarm_set::make_kind_buttons() {
    kinds_ = new QButtonGroup(this);
    rb_dm = radio_button("单码报警", "rb_dm", this);
    rb_fs = radio_button("号码组报警", "rb_fs", this);
    rb_whz = radio_button("尾号组报警", "rb_whz", this);
    rb_xt = radio_button("尾形态报警", "rb_xt", this);
    rb_zb = radio_button("指标报警", "rb_zb", this);
    rb_dd = radio_button("大底报警", "rb_dd", this);
    int id = 0;
    // The ids run from 0 to 5 in this order and are what fields_.kind holds. Adding or moving a
    // button here changes the meaning of that number for show_fields and read_fields.
    for (QRadioButton* r : {rb_dm, rb_fs, rb_whz, rb_xt, rb_zb, rb_dd}) kinds_->addButton(r, id++);
    rb_dm->setChecked(true);
}

QWidget* Tf_alarm_set::make_number_row() {
    QWidget* frame = nullptr;
    QHBoxLayout* row = kind_row(frame, this);
    combo_dm_hm = combo(frame, "combo_dm_hm", alarm_number_items());
    combo_dm_style = combo(frame, "combo_dm_style", alarm_style_items());
    e_dm_qs = spin_box(frame, "e_dm_qs", 1, alarm_count_limit, 1);
    combo_dm_compare = combo(frame, "combo_dm_compare", alarm_compare_items());
    l_dm_cs = caption_label("出现次数", frame);
    e_dm_cs = spin_box(frame, "e_dm_cs", 0, alarm_count_limit, 0);
    cb_dm_onlyone = new QCheckBox("重复号码不累加", frame);
    cb_dm_onlyone->setObjectName("cb_dm_onlyone");
    row->addWidget(caption_label("号码", frame));
    row->addWidget(combo_dm_hm);
    row->addWidget(combo_dm_style);
    row->addWidget(caption_label("统计期数", frame));
    row->addWidget(e_dm_qs);
    row->addWidget(l_dm_cs);
    row->addWidget(combo_dm_compare);
    row->addWidget(e_dm_cs);
    row->addWidget(cb_dm_onlyone);
    row->addStretch();
    return frame;
}

QWidget* Tf_alarm_set::make_tail_shape_row() {
    QWidget* frame = nullptr;
    QHBoxLayout* row = kind_row(frame, this);
    combo_xt_w = combo(frame, "combo_xt_w", alarm_tail_position_items());
    combo_xt_xt = combo(frame, "combo_xt_xt", alarm_shape_items());
    e_xt_qs = spin_box(frame, "e_xt_qs", 1, alarm_count_limit, 1);
    row->addWidget(caption_label("位置", frame));
    row->addWidget(combo_xt_w);
    row->addWidget(caption_label("形态", frame));
    row->addWidget(combo_xt_xt);
    row->addWidget(caption_label("遗漏期数>=", frame));
    row->addWidget(e_xt_qs);
    row->addStretch();
    return frame;
}

// The indicator and which of its counts: value omission, value count or repeat.
QWidget* Tf_alarm_set::make_indicator_frame() {
    auto* zb_frame = new QFrame(this);
    zb_frame->setFrameShape(QFrame::StyledPanel);
    auto* zb = new QGridLayout(zb_frame);
    zb->setContentsMargins(8, 4, 8, 4);
    e_zb_sel = line(zb_frame, "e_zb_sel", true);
    // Takes back the click hint and the pointing hand that line gives to read-only edits, since a
    // click on this one opens nothing.
    e_zb_sel->setToolTip(QString());
    e_zb_sel->setCursor(Qt::ArrowCursor);
    b_zb_sel = new QPushButton("选择指标", zb_frame);
    b_zb_sel->setObjectName("b_zb_sel");
    // A group of its own, so choosing one of the three counts does not clear the choice of the
    // alarm kind. Its ids are the named constants rather than a running number, because the
    // buttons appear on screen in another order than they are added.
    zb_subkinds_ = new QButtonGroup(this);
    rb_zb_yl = radio_button("值遗漏", "rb_zb_yl", zb_frame);
    rb_zb_yc = radio_button("遗传", "rb_zb_yc", zb_frame);
    rb_zb_cs = radio_button("值出现次数", "rb_zb_cs", zb_frame);
    zb_subkinds_->addButton(rb_zb_yl, indicator_value_omission);
    zb_subkinds_->addButton(rb_zb_yc, indicator_repeat);
    zb_subkinds_->addButton(rb_zb_cs, indicator_value_count);
    rb_zb_yl->setChecked(true);
    e_zb_yl_z = line(zb_frame, "e_zb_yl_z", true);
    e_zb_yl_qs = spin_box(zb_frame, "e_zb_yl_qs", 1, alarm_count_limit, 1);
    e_zb_cs_z = line(zb_frame, "e_zb_cs_z", true);
    e_zb_yl_z->setMinimumWidth(140);
    e_zb_cs_z->setMinimumWidth(140);
    e_zb_cs_qs = spin_box(zb_frame, "e_zb_cs_qs", 1, alarm_count_limit, 1);
    combo_zb_cs_compare = combo(zb_frame, "combo_zb_cs_compare", alarm_compare_items());
    e_zb_cs_cs = spin_box(zb_frame, "e_zb_cs_cs", 0, alarm_count_limit, 0);
    e_zb_yc_qs = spin_box(zb_frame, "e_zb_yc_qs", 1, alarm_count_limit, 1);
    auto* pick_row = new QHBoxLayout;
    pick_row->addWidget(caption_label("指标", zb_frame));
    pick_row->addWidget(e_zb_sel, 1);
    pick_row->addWidget(b_zb_sel);
    zb->addLayout(pick_row, 0, 0, 1, 7);
    zb->addWidget(rb_zb_yl, 1, 0);
    zb->addWidget(caption_label("指标值", zb_frame), 1, 1);
    zb->addWidget(e_zb_yl_z, 1, 2);
    zb->addWidget(caption_label("遗漏期数>=", zb_frame), 1, 3);
    zb->addWidget(e_zb_yl_qs, 1, 4);
    zb->addWidget(rb_zb_cs, 2, 0);
    zb->addWidget(caption_label("指标值", zb_frame), 2, 1);
    zb->addWidget(e_zb_cs_z, 2, 2);
    zb->addWidget(caption_label("统计期数", zb_frame), 2, 3);
    zb->addWidget(e_zb_cs_qs, 2, 4);
    auto* cs_row = new QHBoxLayout;
    cs_row->addWidget(caption_label("出现次数", zb_frame));
    cs_row->addWidget(combo_zb_cs_compare);
    cs_row->addWidget(e_zb_cs_cs);
    cs_row->addStretch();
    // The count fields go into one nested row over columns 5 and 6, so their widths do not spread
    // the columns that the omission and repeat rows share with this one.
    zb->addLayout(cs_row, 2, 5, 1, 2);
    zb->addWidget(rb_zb_yc, 3, 0);
    zb->addWidget(caption_label("当前遗传>=", zb_frame), 3, 3);
    zb->addWidget(e_zb_yc_qs, 3, 4);
    zb->setColumnStretch(2, 1);
    zb->setColumnStretch(6, 1);
    return zb_frame;
}

QWidget* Tf_alarm_set::make_base_frame() {
    // This row is created without a parent and gets its owner when it is added to dd_layout at the
    // end. The widgets in it already belong to gb_dd, so hiding gb_dd hides them all.
    auto* dd = new QHBoxLayout;
    gb_dd = new QFrame(this);
    gb_dd->setObjectName("gb_dd");
    static_cast<QFrame*>(gb_dd)->setFrameShape(QFrame::StyledPanel);
    auto* dd_layout = new QVBoxLayout(gb_dd);
    dd_layout->setContentsMargins(8, 4, 8, 4);
    m_dd_content = new QPlainTextEdit(gb_dd);
    m_dd_content->setObjectName("m_dd_content");
    m_dd_content->setMaximumHeight(70);
    combo_dd_style = combo(gb_dd, "combo_dd_style", alarm_base_style_items());
    e_dd_qs = spin_box(gb_dd, "e_dd_qs", 1, alarm_count_limit, 1);
    combo_dd_compare = combo(gb_dd, "combo_dd_compare", alarm_compare_items());
    e_dd_cs = spin_box(gb_dd, "e_dd_cs", 0, alarm_count_limit, 0);
    dd_layout->addWidget(m_dd_content);
    dd->addWidget(combo_dd_style);
    dd->addWidget(caption_label("统计期数", gb_dd));
    dd->addWidget(e_dd_qs);
    dd->addWidget(caption_label("出现次数", gb_dd));
    dd->addWidget(combo_dd_compare);
    dd->addWidget(e_dd_cs);
    dd->addStretch();
    dd_layout->addLayout(dd);
    return gb_dd;
}

QHBoxLayout* Tf_alarm_set::make_buttons_row() {
    Button1 = new QPushButton("确定", this);
    Button1->setObjectName("Button1");
    // Enter triggers this button, except in the ticket text, where QPlainTextEdit takes the key
    // for a new line.
    Button1->setDefault(true);
    Button2 = new QPushButton("取消", this);
    Button2->setObjectName("Button2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    return buttons;
}

std::optional<alarm_texts> Tf_alarm_set::run(const alarm_edit_request& request) {
    return modal_call::run<Tf_alarm_set>(request);
}

void Tf_alarm_set::start(const alarm_edit_request& request) {
    // Must come before fill_alarm_fields: read afterwards, the widgets' old contents would
    // overwrite the alarm to be modified. Without a param these contents are simply shown again,
    // including what was entered before a cancelled use.
    read_fields();  // the choices of the last use stay
    if (request.param) fill_alarm_fields(*request.param, fields_);
    show_fields();
    // The base row may just have been shown or hidden, which changes the height the dialog needs.
    adjustSize();
}

void Tf_alarm_set::show_fields() {
    const alarm_editor_fields& f = fields_;
    // The base kind is hidden unless an alarm of that kind is being modified.
    rb_dd->setVisible(f.kind == alarm_base);
    gb_dd->setVisible(f.kind == alarm_base);
    // An id without a button gives null, and the button checked before then stays checked.
    if (QAbstractButton* kind = kinds_->button(f.kind)) kind->setChecked(true);

    set_index(combo_dm_hm, f.dm_hm);
    set_index(combo_dm_style, f.dm_style);
    set_count(e_dm_qs, f.dm_qs);
    set_text_item(combo_dm_compare, f.dm_compare);
    set_count(e_dm_cs, f.dm_cs);
    cb_dm_onlyone->setChecked(f.dm_onlyone);

    show_group({e_fs_hm, combo_fs_style, e_fs_qs, combo_fs_compare, l_fs_cs, e_fs_cs}, f.fs_hm, f.fs_style, f.fs_qs,
               f.fs_compare, f.fs_cs);
    show_group({e_whz_hm, combo_whz_style, e_whz_qs, combo_whz_compare, l_whz_cs, e_whz_cs}, f.whz_hm, f.whz_style,
               f.whz_qs, f.whz_compare, f.whz_cs);

    set_index(combo_xt_w, f.xt_w);
    set_index(combo_xt_xt, f.xt_xt);
    set_count(e_xt_qs, f.xt_qs);

    e_zb_sel->setText(QString::fromStdString(f.zb_sel));
    if (QAbstractButton* sub = zb_subkinds_->button(f.zb_subkind)) sub->setChecked(true);
    e_zb_yl_z->setText(QString::fromStdString(f.zb_yl_z));
    set_count(e_zb_yl_qs, f.zb_yl_qs);
    e_zb_cs_z->setText(QString::fromStdString(f.zb_cs_z));
    set_count(e_zb_cs_qs, f.zb_cs_qs);
    set_text_item(combo_zb_cs_compare, f.zb_cs_compare);
    set_count(e_zb_cs_cs, f.zb_cs_cs);
    set_count(e_zb_yc_qs, f.zb_yc_qs);

    m_dd_content->setPlainText(QString::fromStdString(f.dd_content));
    set_index(combo_dd_style, f.dd_style);
    set_count(e_dd_qs, f.dd_qs);
    set_text_item(combo_dd_compare, f.dd_compare);
    set_count(e_dd_cs, f.dd_cs);

    // Called directly because currentIndexChanged is sent only when the index really changes. If a
    // combo box already stands at 0 and 0 is set again, no signal comes, and the count widgets
    // would stay visible on the first showing.
    combo_dm_styleChange();
    combo_fs_styleChange();
    combo_whz_styleChange();
}

// Reads the rows of all kinds, not just the chosen one, so what was entered for another kind is
// still there after a change of kind or at the next use.
void Tf_alarm_set::read_fields() {
    alarm_editor_fields& f = fields_;
    // checkedId is -1 when no button is checked; that is taken as the first kind. The indicator's
    // sub-kind below is treated the same way.
    f.kind = std::max(0, kinds_->checkedId());
    f.dm_hm = combo_dm_hm->currentIndex();
    f.dm_style = combo_dm_style->currentIndex();
    f.dm_qs = count_text(e_dm_qs);
    f.dm_compare = combo_dm_compare->currentText().toStdString();
    f.dm_cs = count_text(e_dm_cs);
    f.dm_onlyone = cb_dm_onlyone->isChecked();
    read_group({e_fs_hm, combo_fs_style, e_fs_qs, combo_fs_compare, l_fs_cs, e_fs_cs}, f.fs_hm, f.fs_style, f.fs_qs,
               f.fs_compare, f.fs_cs);
    read_group({e_whz_hm, combo_whz_style, e_whz_qs, combo_whz_compare, l_whz_cs, e_whz_cs}, f.whz_hm, f.whz_style,
               f.whz_qs, f.whz_compare, f.whz_cs);
    f.xt_w = combo_xt_w->currentIndex();
    f.xt_xt = combo_xt_xt->currentIndex();
    f.xt_qs = count_text(e_xt_qs);
    f.zb_sel = text_of(e_zb_sel);
    f.zb_subkind = std::max(0, zb_subkinds_->checkedId());
    f.zb_yl_z = text_of(e_zb_yl_z);
    f.zb_yl_qs = count_text(e_zb_yl_qs);
    f.zb_cs_z = text_of(e_zb_cs_z);
    f.zb_cs_qs = count_text(e_zb_cs_qs);
    f.zb_cs_compare = combo_zb_cs_compare->currentText().toStdString();
    f.zb_cs_cs = count_text(e_zb_cs_cs);
    f.zb_yc_qs = count_text(e_zb_yc_qs);
    f.dd_content = m_dd_content->toPlainText().toStdString();
    f.dd_style = combo_dd_style->currentIndex();
    f.dd_qs = count_text(e_dd_qs);
    f.dd_compare = combo_dd_compare->currentText().toStdString();
    f.dd_cs = count_text(e_dd_cs);
}

void Tf_alarm_set::Button1Click() {
    read_fields();
    const alarm_build built = build_alarm_texts(fields_);
    // Done before the error check, so the user sees the cleaned texts also when building failed
    // and the dialog stays open.
    show_fields();  // the trimmed texts
    if (!built.texts) {
        show_message(built.message);
        return;
    }
    // Each part of the built formula is checked by itself. The first error is shown and leaves the
    // dialog open with result_ untouched.
    for (const std::string& formula : alarm_text_parts(built.texts->formula)) {
        if (const auto error = alarm_formula_error(formula)) {
            show_message(*error);
            return;
        }
    }
    // The result has to be in place before ok ends the dialog.
    result_ = *built.texts;
    ok();
}

void Tf_alarm_set::combo_dm_styleChange() {
    // The single number has one more widget that depends on the style: the box for repeated
    // numbers goes with the counts.
    show_counts(combo_dm_style, {combo_dm_compare, l_dm_cs, e_dm_cs, cb_dm_onlyone});
}

void Tf_alarm_set::combo_fs_styleChange() { show_counts(combo_fs_style, {combo_fs_compare, l_fs_cs, e_fs_cs}); }

void Tf_alarm_set::combo_whz_styleChange() { show_counts(combo_whz_style, {combo_whz_compare, l_whz_cs, e_whz_cs}); }

bool Tf_alarm_set::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the release rather than the press, so the click is over before a modal picker
    // opens. The event is then passed on to the base class in either case.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == e_fs_hm)
            e_fs_hmClick();
        else if (watched == e_zb_yl_z)
            e_zb_yl_zClick();
        else if (watched == e_zb_cs_z)
            e_zb_cs_zClick();
    }
    return shared_dialog::eventFilter(watched, event);
}

void Tf_alarm_set::e_fs_hmClick() {
    // The picker starts from the edit's present text. When it is cancelled nothing is returned and
    // the edit keeps that text.
    if (const auto picked = Tf_selectwh::run(number_group_request(text_of(e_fs_hm))))
        e_fs_hm->setText(QString::fromStdString(join_number_group(*picked)));
}

// Lets the user choose values for one of the two indicator edits. Both sources end in the same
// type, value_choice_result, so the joining below does not depend on which picker was used; a
// cancelled one leaves picked empty and the edit as it was.
void Tf_alarm_set::pick_values(QLineEdit* edit) {
    std::optional<value_choice_result> picked;
    if (is_provided<value_choice_request>()) {
        // Plain values: no formula (so no filter assistant) and no tolerance box.
        value_choice_request request;
        request.caption = value_choice_caption;
        request.value_min = alarm_value_min;
        request.value_max = alarm_value_max;
        request.tolerance_shown = false;
        picked = ask<value_choice_request>(request);
    } else if (const auto texts =
                   Tf_selectwh::run({value_choice_caption, alarm_value_min, alarm_value_max, false, {}})) {
        // Until the combination window provides its value picker, the number picker offers the values.
        picked = value_choice_result{};
        // The number picker returns texts, while join_values wants numbers. stoi throws on a text
        // that does not start with a number, so this relies on the picker returning plain numbers.
        for (const std::string& t : *texts) picked->values.push_back(std::stoi(t));
    }
    if (picked) edit->setText(QString::fromStdString(join_values(picked->values)));
}

void Tf_alarm_set::e_zb_yl_zClick() { pick_values(e_zb_yl_z); }

void Tf_alarm_set::e_zb_cs_zClick() { pick_values(e_zb_cs_z); }

void Tf_alarm_set::b_zb_selClick() {
    if (const auto picked = pick_indicator(text_of(e_zb_sel))) e_zb_sel->setText(QString::fromStdString(*picked));
}

Tf_alarm_set* f_alarm_set() { return shared_instance<Tf_alarm_set>(); }
