/*
 * A floating window that gathers values for one formula and hands them on as a filter condition. A
 * pick stores formula, caption and value; the plus button appends the stored value to an edit,
 * where values can also be typed, and the filter button builds the condition from the stored
 * formula and that text. Cancelling and a successful transfer both just hide the window, so the
 * text and check boxes are still there when the same formula is picked next.
 */
#include "trend/ui/tf_xhq_to_gl.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "combination/zh_inbox.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "trend/vertical_chart_forecast.h"

Tf_xhq_to_gl::Tf_xhq_to_gl(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("f_xhq_to_gl");
    setWindowTitle("提示");
    setAutoFillBackground(true);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    b_add = new QPushButton("+", this);
    b_add->setObjectName("b_add");
    QFont big = b_add->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    b_add->setFont(big);
    cb_lc = new QCheckBox("滤除", this);
    cb_lc->setObjectName("cb_lc");
    cb_rc = new QCheckBox("容错", this);
    cb_rc->setObjectName("cb_rc");
    e_qz = new QLineEdit(this);
    e_qz->setObjectName("e_qz");
    e_zb = new QLineEdit(this);
    e_zb->setObjectName("e_zb");
    // Display only: the condition is built from formula_ and caption_, not from this text.
    e_zb->setReadOnly(true);
    auto* to_filter = new QPushButton("转过滤", this);
    to_filter->setObjectName("Button1");
    to_filter->setToolTip("点击此按钮将快速形成过滤条件，并转至vava的自定义指标列表中");
    auto* cancel = new QPushButton("取消", this);
    cancel->setObjectName("Button2");
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(3);
    g->addWidget(b_add, 0, 0, 2, 1);
    g->addWidget(cb_lc, 0, 1);
    g->addWidget(cb_rc, 0, 2);
    g->addWidget(e_qz, 1, 1, 1, 2);
    g->addWidget(e_zb, 2, 0, 1, 3);
    g->addWidget(to_filter, 3, 1);
    g->addWidget(cancel, 3, 2);
    connect(b_add, &QPushButton::clicked, this, &Tf_xhq_to_gl::b_addClick);
    connect(to_filter, &QPushButton::clicked, this, &Tf_xhq_to_gl::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void Tf_xhq_to_gl::picked(const std::string& formula, const std::string& caption, int32_t value) {
    // Compared before formula_ is overwritten. Values gathered for one formula must not end up in
    // a condition on another; a further pick of the same formula keeps them.
    if (formula != formula_) e_qz->clear();
    formula_ = formula;
    caption_ = caption;
    value_ = value;
    const QString shown = QString::fromStdString(caption + "  " + formula);
    e_zb->setText(shown);
    // Shows a text longer than the box from its beginning instead of its end.
    e_zb->setCursorPosition(0);
    // The window widens to the caption and formula, up to half a screen.
    e_zb->setMinimumWidth(std::min(e_zb->fontMetrics().horizontalAdvance(shown) + 16, 640));
    adjustSize();
}

void Tf_xhq_to_gl::show_at(QPoint global) {
    adjustSize();
    move(global.x() + 10, global.y() + 18);
    show();
    // show() does nothing for a window that is already visible, so raise() brings it to the front
    // on a further pick.
    raise();
}

// The trailing space separates the values: picking 3 and then 5, with a click after each, gives "3
// 5 ".
void Tf_xhq_to_gl::b_addClick() { e_qz->setText(e_qz->text() + QString::number(value_) + " "); }

void Tf_xhq_to_gl::Button1Click() {
    selection_condition c;
    // Input that cannot be built into a condition arrives here as an exception; the window stays
    // open with the text for correction.
    try {
        c = build_selection_condition(formula_, caption_, e_qz->text().toStdString(), cb_lc->isChecked(),
                                      cb_rc->isChecked());
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    // The main zone decides first; outside it, exactly one extra number selects the blue list and
    // any other count the extra list.
    const zh_list list = c.main_zone ? zh_list::custom : (work_extra_count == 1 ? zh_list::blue : zh_list::extra);
    // A full list refuses the condition and says so; the window stays for another try.
    if (!combination_inbox().add_indicator_entry(list, std::move(c.entry), c.line)) return;
    hide();
}
