/*
 * Shows how a value range splits into zones and returns the range the model holds when the dialog
 * closes. b_applyClick is the centre: it copies the edits and the zone choice into model_, lets
 * the model work them out and prints its memo lines. start runs it once for the requested range,
 * and afterwards each button or combo change runs it again.
 */
#include "indicators/ui/tf_fqfw.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

namespace {
// The edits hold three digits, or as many as the window's range needs, with room for a sign when
// the range reaches below 0 (a mask that dropped it would change the range on closing).
QString fqfw_range_mask(int32_t low, int32_t high) {
    // The bounds are widened to 64 bits before abs, because the lowest int32_t has no positive
    // counterpart in 32 bits. For -1200 and 50 the lengths are 4 and 2, so with the minimum of 3
    // the mask gets 4 digits.
    const auto digits = static_cast<qsizetype>(std::max({std::size_t{3}, std::to_string(std::abs(int64_t{low})).size(),
                                                         std::to_string(std::abs(int64_t{high})).size()}));
    // In a Qt input mask "0" is an optional digit, "#" an optional digit or sign, and the
    // character after the semicolon fills empty places, here a space. -1200 to 50 gives "#0000; "
    // for both edits, 0 to 28 gives "000; ".
    return QString(low < 0 ? "#" : "") + QString(digits, '0') + "; ";
}
}  // namespace

Tf_fqfw::Tf_fqfw(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_fqfw");
    setWindowTitle("取值范围及分区");
    me_zbqzfrom = named(new QLineEdit(this), "me_zbqzfrom");
    me_zbqzto = named(new QLineEdit(this), "me_zbqzto");
    b_apply = named(new QPushButton("应用", this), "b_apply");
    rb_regu_fq = named(new QRadioButton("显示常用分区", this), "rb_regu_fq");
    rb_zd_fq = named(new QRadioButton("显示指定分区", this), "rb_zd_fq");
    // The combo gets its "20" before its signal is connected below, so building the dialog does
    // not start a calculation.
    cb_zd_fq = item_combo(this, "cb_zd_fq", specified_zone_choices(), "20");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    // One line per partition, scrolled sideways, so no zone's bounds break across lines.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    b_close = named(new QPushButton("关闭", this), "b_close");
    rb_regu_fq->setChecked(true);
    for (QLineEdit* e : {me_zbqzfrom, me_zbqzto}) {
        e->setInputMask(fqfw_range_mask(0, 0));
        e->setMaximumWidth(70);
    }

    auto* range = new QHBoxLayout;
    range->addWidget(me_zbqzfrom);
    range->addWidget(caption_label("<=指标取值范围<=", this));
    range->addWidget(me_zbqzto);
    range->addWidget(b_apply);
    range->addStretch(1);
    auto* zones = new QHBoxLayout;
    zones->addWidget(rb_regu_fq);
    zones->addWidget(rb_zd_fq);
    zones->addWidget(cb_zd_fq);
    zones->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(zones);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(640, 460);

    connect(b_apply, &QPushButton::clicked, this, [this] { b_applyClick(); });
    // clicked comes only from the user, unlike toggled, so the setChecked in start does not run
    // the calculation an extra time.
    connect(rb_regu_fq, &QRadioButton::clicked, this, [this] { b_applyClick(); });
    connect(rb_zd_fq, &QRadioButton::clicked, this, [this] { b_applyClick(); });
    connect(cb_zd_fq, &QComboBox::currentIndexChanged, this, [this] { b_applyClick(); });
    connect(b_close, &QPushButton::clicked, this, &shared_dialog::ok);
}

analysis_range Tf_fqfw::run(const analysis_range& request) {
    Tf_fqfw* d = shared_instance<Tf_fqfw>();
    d->start(request);
    // The result of exec is not looked at: closing by the button or by the window frame gives the
    // same answer.
    d->exec();
    return d->read();
}

void Tf_fqfw::start(const analysis_range& request) {
    // The mask has to be in place before the text, since a mask left from a narrower range would
    // cut off digits or the sign of the new bounds.
    const QString mask = fqfw_range_mask(request.from, request.to);
    me_zbqzfrom->setInputMask(mask);
    me_zbqzto->setInputMask(mask);
    me_zbqzfrom->setText(QString::number(request.from));
    me_zbqzto->setText(QString::number(request.to));
    rb_regu_fq->setChecked(true);
    // Neither setText nor setChecked triggers it, so without this call the memo and the range that
    // read returns would not belong to this request.
    b_applyClick();
}

void Tf_fqfw::b_applyClick() {
    model_.from_text = ss(me_zbqzfrom->text());
    model_.to_text = ss(me_zbqzto->text());
    model_.regular = rb_regu_fq->isChecked();
    model_.zone_text = ss(cb_zd_fq->currentText());
    // When the model refuses the input, the memo keeps the lines of the last range that worked.
    if (!model_.apply()) return;
    QStringList lines;
    for (const std::string& line : model_.memo) lines << q(line);
    Memo1->setPlainText(lines.join('\n'));
}
