/*
 * Two modal dialogs: one edits the properties of a chart, the other asks for a number of records
 * per page. Each run() goes through modal_call; for the chart properties start() fills the
 * controls from the request and read() turns them back into a value. In both, the OK button leads
 * to b_okClick(), which checks the typed number and calls ok() only when it passes; otherwise a
 * message appears and the dialog stays open.
 */
#include "trend/ui/tf_zsdset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "trend/chart_options.h"
#include "trend/indicator_trend.h"

namespace {
constexpr const char* y_max_refused_text = "y轴最大值必须是整数";
constexpr const char* records_refused_text = "记录数必须是1以上的整数";
}  // namespace

Tf_zsdset::Tf_zsdset(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zsdset");
    setWindowTitle(QString::fromUtf8("图表属性设置"));
    cb_web = named(new QCheckBox(QString::fromUtf8("网格"), this), "cb_web");
    cb_mousecatch = named(new QCheckBox(QString::fromUtf8("鼠标跟踪"), this), "cb_mousecatch");
    // Hidden, yet start() still sets it and read() still reads it, so the caller's mouse_track
    // comes back unchanged.
    cb_mousecatch->hide();
    cb_signal = named(new QCheckBox(QString::fromUtf8("标识"), this), "cb_signal");
    auto* chart = new QGroupBox(QString::fromUtf8("图表属性"), this);
    auto* chart_row = new QHBoxLayout(chart);
    chart_row->addWidget(cb_web);
    chart_row->addWidget(cb_mousecatch);
    chart_row->addWidget(cb_signal);
    chart_row->addStretch();

    auto* range = new QGroupBox(QString::fromUtf8("统计范围"), this);
    // Radio buttons exclude each other among siblings of one parent. The parent `range` keeps
    // these three apart from the three display modes, whose parent is `mode`.
    rb_all = named(new QRadioButton(QString::fromUtf8("全部记录"), range), "rb_all");
    rb_show = named(new QRadioButton(QString::fromUtf8("当前显示的记录"), range), "rb_show");
    rb_setfw = named(new QRadioButton(QString::fromUtf8("设定范围"), range), "rb_setfw");
    rb_all->setChecked(true);
    cb_fxtj_from = named(new QComboBox(range), "cb_fxtj_from");
    cb_fxtj_to = named(new QComboBox(range), "cb_fxtj_to");
    auto* range_grid = new QGridLayout(range);
    range_grid->addWidget(rb_all, 0, 0);
    range_grid->addWidget(rb_show, 0, 1);
    range_grid->addWidget(rb_setfw, 0, 2);
    auto* between = new QHBoxLayout;
    between->addWidget(cb_fxtj_from);
    between->addWidget(new QLabel(QString::fromUtf8("<=统计区域<="), range));
    between->addWidget(cb_fxtj_to);
    range_grid->addLayout(between, 1, 0, 1, 3);

    auto* mode = new QGroupBox(QString::fromUtf8("显示模式"), this);
    rb_cgxs = named(new QRadioButton(QString::fromUtf8("常规显示"), mode), "rb_cgxs");
    rb_jcxs = named(new QRadioButton(QString::fromUtf8("紧凑显示"), mode), "rb_jcxs");
    rb_y_max = named(new QRadioButton(QString::fromUtf8("限制y轴最大值"), mode), "rb_y_max");
    rb_cgxs->setChecked(true);
    cb_y_max = named(new QComboBox(mode), "cb_y_max");
    cb_y_max->setEditable(true);
    for (const char* v : y_max_choices) cb_y_max->addItem(v);
    cb_y_max->setEditText("100");
    cb_y_max->setEnabled(false);
    auto* mode_row = new QHBoxLayout(mode);
    mode_row->addWidget(rb_cgxs);
    mode_row->addWidget(rb_jcxs);
    mode_row->addWidget(rb_y_max);
    mode_row->addWidget(cb_y_max);
    // A change of mode toggles two buttons, one off and one on. Each of the three handlers acts
    // only on its "on", so the box follows the newly chosen mode whichever signal comes first.
    connect(rb_y_max, &QRadioButton::toggled, this, [this](bool on) {
        if (on) cb_y_max->setEnabled(true);
    });
    connect(rb_jcxs, &QRadioButton::toggled, this, [this](bool on) {
        if (on) cb_y_max->setEnabled(false);
    });
    connect(rb_cgxs, &QRadioButton::toggled, this, [this](bool on) {
        if (on) cb_y_max->setEnabled(false);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart);
    layout->addWidget(range);
    layout->addWidget(mode);
    layout->addLayout(standard_button_row(button_row_kind::ok_cancel, [this] { b_okClick(); }));
}

std::optional<zsd_properties> Tf_zsdset::run(const zsd_properties_request& request) {
    return modal_call::run<Tf_zsdset>(request);
}

// Both lists are emptied first, because a dialog shown again would otherwise collect the issues
// twice. Both get the same items in the same order, so from_index and to_index count in
// request.issues.
void Tf_zsdset::start(const zsd_properties_request& request) {
    const zsd_properties& p = request.properties;
    cb_fxtj_from->clear();
    cb_fxtj_to->clear();
    for (const std::string& issue : request.issues) {
        cb_fxtj_from->addItem(QString::fromStdString(issue));
        cb_fxtj_to->addItem(QString::fromStdString(issue));
    }
    cb_web->setChecked(p.show_grid);
    cb_mousecatch->setChecked(p.mouse_track);
    cb_signal->setChecked(p.show_values);
    // The indexes can be set only once the items are in; on an empty list there is nothing to
    // select.
    cb_fxtj_from->setCurrentIndex(p.from_index);
    cb_fxtj_to->setCurrentIndex(p.to_index);
    // Without show_y_max the box keeps its text: "100" from the constructor, or what was last
    // typed.
    if (request.show_y_max) cb_y_max->setEditText(QString::number(p.y_fixed_max));
}

zsd_properties Tf_zsdset::read() const {
    zsd_properties p;
    p.show_grid = cb_web->isChecked();
    p.mouse_track = cb_mousecatch->isChecked();
    p.show_values = cb_signal->isChecked();
    // With neither of the two tested buttons checked the answer is 0, the mode of rb_all.
    // y_range_mode below falls back to rb_cgxs in the same way.
    p.stat_mode = rb_show->isChecked() ? 1 : rb_setfw->isChecked() ? 2 : 0;
    p.from_index = cb_fxtj_from->currentIndex();
    p.to_index = cb_fxtj_to->currentIndex();
    p.y_range_mode = rb_jcxs->isChecked() ? 1 : rb_y_max->isChecked() ? 2 : 0;
    // The box is read in every display mode, but b_okClick() checks it only for the limited one.
    // In the other modes a text such as "abc" therefore gives 100, while "0" is taken as 0.
    p.y_fixed_max = whole_number_at_least(cb_y_max->currentText().trimmed().toStdString(), 0).value_or(100);
    return p;
}

// The maximum matters only when the y axis is limited, so a bad text in the disabled box does not
// hold up OK. When it counts, it must be 1 or more: "0" is refused here although read() would take
// it.
void Tf_zsdset::b_okClick() {
    if (rb_y_max->isChecked() && !whole_number_at_least(cb_y_max->currentText().trimmed().toStdString(), 1)) {
        show_message(y_max_refused_text);
        return;
    }
    ok();
}

Tf_largerset::Tf_largerset(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_largerset");
    setWindowTitle(QString::fromUtf8("设置"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    add_numbers(ComboBox1, 1, 500);
    ComboBox1->setEditText("60");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("一页最多显示的记录数："), this));
    row->addWidget(ComboBox1);
    layout->addLayout(row);
    layout->addLayout(standard_button_row(button_row_kind::ok_cancel, [this] { b_okClick(); }));
}

std::optional<int> Tf_largerset::run() { return modal_call::run<Tf_largerset>(0); }

// Applies the same test to the same text as b_okClick(), so the fallback 0 does not come out of an
// accepted dialog.
int Tf_largerset::read() const {
    return whole_number_at_least(ComboBox1->currentText().trimmed().toStdString(), 1).value_or(0);
}

// Only the lower limit is checked. The list ends at 500, but a typed "750" is accepted.
void Tf_largerset::b_okClick() {
    if (!whole_number_at_least(ComboBox1->currentText().trimmed().toStdString(), 1)) {
        show_message(records_refused_text);
        return;
    }
    ok();
}
