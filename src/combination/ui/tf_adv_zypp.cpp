/*
 * Lays out a check list of digits, a check list of match counts, the counting mode for repeated
 * digits and the keep-or-remove choice, all bound to the adv_zypp model that the frame owns. The
 * tick buttons and the file import change the model through act(), and the redraw that follows
 * brings the change to the screen through show_controls().
 */
#include "combination/ui/tf_adv_zypp.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "combination/ui/check_list_box.h"

Tf_adv_zypp::Tf_adv_zypp(QWidget* owner) : Tf_adv_frame(std::make_unique<adv_zypp>(), "f_adv_zypp", owner) {
    QWidget* page = value_page();
    auto* GroupBox1 = named(new QGroupBox("选择组选复式", page), "GroupBox1");
    clb_hm = named(new check_list_box(m().digits(), 2, GroupBox1), "clb_hm");
    clb_hm->fit(200, 5);
    const tick_buttons_row ticks = acting_tick_buttons(GroupBox1, {"Button1", "Button2", "Button3"}, m().digits());
    auto* digit_buttons = new QVBoxLayout;
    for (QPushButton* b : ticks) digit_buttons->addWidget(b);
    digit_buttons->addStretch(1);
    auto* group = new QHBoxLayout(GroupBox1);
    group->addWidget(clb_hm);
    group->addLayout(digit_buttons);

    clb_gs = named(new check_list_box(m().counts(), 4, page), "clb_gs");
    clb_gs->fit(240, 1);
    rb_lj = named(new QRadioButton("累加", page), "rb_lj");
    rb_notlj = named(new QRadioButton("不累加", page), "rb_notlj");
    // The two counting buttons get their own group, so they exclude each other and stay
    // independent of the pair made by keep_choice().
    auto* counting = new QButtonGroup(page);
    counting->addButton(rb_lj);
    counting->addButton(rb_notlj);
    auto* counting_row = new QHBoxLayout;
    counting_row->addWidget(named(new QLabel("重复号码匹配计数方式：", page), "Label1"));
    counting_row->addWidget(rb_lj);
    counting_row->addWidget(rb_notlj);
    counting_row->addStretch(1);
    auto* b_dr = button("导入文件  ", "b_dr", page);

    value_area()->addWidget(GroupBox1);
    value_area()->addWidget(named(new QLabel("［匹配个数］", page), "Label8"));
    value_area()->addWidget(clb_gs);
    value_area()->addLayout(counting_row);
    value_area()->addWidget(keep_choice("［过滤操作］", m().retain));
    value_area()->addWidget(b_dr, 0, Qt::AlignLeft);
    value_area()->addStretch(1);

    // Only rb_lj is connected: picking rb_notlj makes the group switch rb_lj off, which writes
    // false.
    connect(rb_lj, &QRadioButton::toggled, this, [this](bool on) { m().accumulate = on; });
    connect(b_dr, &QPushButton::clicked, this, [this] { act([this] { m().import_bets(); }); });
    // Comes after all controls are made, as show_controls() uses them. It also checks one of the
    // two counting buttons, which is not done above.
    refresh();
}

std::optional<adv_condition> Tf_adv_zypp::run(const adv_condition& handed_in) {
    return modal_call::run<Tf_adv_zypp>(handed_in);
}

void Tf_adv_zypp::show_controls() {
    clb_hm->redraw();
    clb_gs->redraw();
    {
        // Both are blocked, because checking one unchecks the other and rb_lj would write to the
        // model on either change.
        const QSignalBlocker a(rb_lj);
        const QSignalBlocker b(rb_notlj);
        (m().accumulate ? rb_lj : rb_notlj)->setChecked(true);
    }
    show_keep_choice(m().retain);
}
