/*
 * Collects the settings of a filter: two bounds, three pairs of opposites that are each switched
 * on by a check box, and a tolerance flag. The constructor lays the pairs out in one loop and ties
 * each box to enable_pairs, which decides when their radio buttons can be used. start puts a
 * request's bounds in and clears the boxes, and read gathers the widgets' state into the settings.
 */
#include "indicators/ui/tf_filter_zbpxz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/named_widgets.h"
#include "shell/ui/edit_mask.h"

namespace {
// Both bound edits share this mask, so the lower and the upper bound take input of the same shape.
constexpr const char* filter_range_mask = "!9999;1;_";

}  // namespace

Tf_filter_zbpxz::Tf_filter_zbpxz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_filter_zbpxz");
    setWindowTitle("过滤设置");
    me_qzfwfrom = new QLineEdit(this);
    me_qzfwfrom->setObjectName("me_qzfwfrom");
    set_edit_mask(me_qzfwfrom, filter_range_mask);
    me_qzfwto = new QLineEdit(this);
    me_qzfwto->setObjectName("me_qzfwto");
    set_edit_mask(me_qzfwto, filter_range_mask);
    updown = make_switched_choice(this, {"升降", "升", "降"}, {"cb_updown", "rb_up", "rb_down"});
    odd_even = make_switched_choice(this, {"奇偶", "奇数", "偶数"}, {"cb_jo", "rb_js", "rb_os"});
    prime_composite = make_switched_choice(this, {"质合", "质数", "合数"}, {"cb_zh", "rb_zs", "rb_hs"});
    cb_rc = check_box("是否容错", "cb_rc", this);
    b_zqgl = new QPushButton("确定", this);
    b_zqgl->setObjectName("b_zqgl");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    // Gives each pair a choice from the beginning. start clears only the boxes, so the radio
    // choice standing here, or made later by the user, is left as it is.
    for (const switched_choice& c : {updown, odd_even, prime_composite}) c.first()->setChecked(true);

    auto* grid = new QGridLayout(this);
    auto* range = new QHBoxLayout;
    range->addWidget(me_qzfwfrom);
    range->addWidget(new QLabel("<=取值范围<=", this));
    range->addWidget(me_qzfwto);
    grid->addLayout(range, 0, 0, 1, 3);
    // Row 0 holds the range, the three pairs take rows 1 to 3, cb_rc takes row 4 and the buttons
    // row 5; another pair in the list moves the last two down by itself.
    int row = 1;
    for (const switched_choice& c : {updown, odd_even, prime_composite}) {
        grid->addWidget(c.box(), row, 0);
        grid->addWidget(c.first(), row, 1);
        grid->addWidget(c.second(), row, 2);
        connect(c.box(), &QCheckBox::toggled, this, &Tf_filter_zbpxz::enable_pairs);
        ++row;
    }
    grid->addWidget(cb_rc, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_zqgl);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, row, 0, 1, 3);
    connect(b_zqgl, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

std::optional<analysis_filter_settings> Tf_filter_zbpxz::run(const filter_options_request& request) {
    return modal_call::run<Tf_filter_zbpxz>(request);
}

void Tf_filter_zbpxz::start(const filter_options_request& request) {
    me_qzfwfrom->setText(QString::fromStdString(request.from_text));
    me_qzfwto->setText(QString::fromStdString(request.to_text));
    // toggled fires only for a box that really changes, so with all boxes already clear no signal
    // comes; that is why enable_pairs is called directly afterwards.
    for (QCheckBox* box : {updown.box(), odd_even.box(), prime_composite.box(), cb_rc}) box->setChecked(false);
    enable_pairs();
    b_zqgl->setText("确定");
}

analysis_filter_settings Tf_filter_zbpxz::read() const {
    // The bounds go back as text and are not parsed or compared here, so an empty or reversed
    // range reaches the caller.
    return {.from_text = me_qzfwfrom->text().toStdString(),
            .to_text = me_qzfwto->text().toStdString(),
            .rising = updown.chosen(),
            .odd = odd_even.chosen(),
            .prime = prime_composite.chosen(),
            .tolerance = cb_rc->isChecked()};
}

void Tf_filter_zbpxz::enable_pairs() {
    for (const switched_choice& c : {updown, odd_even, prime_composite}) c.enable_choice();
}
