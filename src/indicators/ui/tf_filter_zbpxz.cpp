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
constexpr const char* filter_range_mask = "!9999;1;_";

std::optional<bool> choice(const QCheckBox* box, const QRadioButton* first) {
    if (!box->isChecked()) return std::nullopt;
    return first->isChecked();
}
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
    cb_updown = check_box("升降", "cb_updown", this);
    rb_up = radio_button("升", "rb_up", this);
    rb_down = radio_button("降", "rb_down", this);
    cb_jo = check_box("奇偶", "cb_jo", this);
    rb_js = radio_button("奇数", "rb_js", this);
    rb_os = radio_button("偶数", "rb_os", this);
    cb_zh = check_box("质合", "cb_zh", this);
    rb_zs = radio_button("质数", "rb_zs", this);
    rb_hs = radio_button("合数", "rb_hs", this);
    cb_rc = check_box("是否容错", "cb_rc", this);
    b_zqgl = new QPushButton("确定", this);
    b_zqgl->setObjectName("b_zqgl");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    for (auto [a, b] : {std::pair{rb_up, rb_down}, std::pair{rb_js, rb_os}, std::pair{rb_zs, rb_hs}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(a);
        group->addButton(b);
        a->setChecked(true);
    }

    auto* grid = new QGridLayout(this);
    auto* range = new QHBoxLayout;
    range->addWidget(me_qzfwfrom);
    range->addWidget(new QLabel("<=取值范围<=", this));
    range->addWidget(me_qzfwto);
    grid->addLayout(range, 0, 0, 1, 3);
    int row = 1;
    for (auto [box, a, b] :
         {std::tuple{cb_updown, rb_up, rb_down}, std::tuple{cb_jo, rb_js, rb_os}, std::tuple{cb_zh, rb_zs, rb_hs}}) {
        grid->addWidget(box, row, 0);
        grid->addWidget(a, row, 1);
        grid->addWidget(b, row, 2);
        connect(box, &QCheckBox::toggled, this, &Tf_filter_zbpxz::enable_pairs);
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
    for (QCheckBox* box : {cb_updown, cb_jo, cb_zh, cb_rc}) box->setChecked(false);
    enable_pairs();
    b_zqgl->setText("确定");
}

analysis_filter_settings Tf_filter_zbpxz::read() const {
    return {.from_text = me_qzfwfrom->text().toStdString(),
            .to_text = me_qzfwto->text().toStdString(),
            .rising = choice(cb_updown, rb_up),
            .odd = choice(cb_jo, rb_js),
            .prime = choice(cb_zh, rb_zs),
            .tolerance = cb_rc->isChecked()};
}

void Tf_filter_zbpxz::enable_pairs() {
    for (auto [box, a, b] :
         {std::tuple{cb_updown, rb_up, rb_down}, std::tuple{cb_jo, rb_js, rb_os}, std::tuple{cb_zh, rb_zs, rb_hs}}) {
        a->setEnabled(box->isChecked());
        b->setEnabled(box->isChecked());
    }
}
