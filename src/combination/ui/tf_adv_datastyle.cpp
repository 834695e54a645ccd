/*
 * Lets the user pick a family, tick some of its classes and choose whether matching bets are kept.
 * The adv_datastyle builder owned by the frame holds all three; show_controls() copies them back
 * to the widgets.
 */
#include "combination/ui/tf_adv_datastyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/ui/check_list_box.h"
#include "platform/ui/qt_text.h"

// The builder made here must be an adv_datastyle, the type this window works with through m().
Tf_adv_datastyle::Tf_adv_datastyle(QWidget* owner)
    : Tf_adv_frame(std::make_unique<adv_datastyle>(), "f_adv_datastyle", owner) {
    QWidget* page = value_page();
    combo_style = named(new QComboBox(page), "combo_style");
    // select_family() receives the item's index, so the items follow the order of adv_families().
    for (const adv_family& f : adv_families()) combo_style->addItem(q(f.name));
    clb_hm = named(new check_list_box(m().classes(), 2, page), "clb_hm");
    clb_hm->fit(240, 4);
    const tick_buttons_row tick_row = acting_tick_buttons(page, {"Button1", "Button2", "Button3"}, m().classes());

    auto* style_row = new QHBoxLayout;
    style_row->addWidget(named(new QLabel("1、选择类型", page), "Label1"));
    style_row->addWidget(combo_style, 1);
    auto* ticks = new QHBoxLayout;
    for (QPushButton* b : tick_row) ticks->addWidget(b);
    value_area()->addLayout(style_row);
    value_area()->addWidget(named(new QLabel("2、选择取值", page), "Label2"));
    value_area()->addWidget(clb_hm);
    value_area()->addLayout(ticks);
    value_area()->addWidget(keep_choice("3、过滤操作", m().retain));
    value_area()->addWidget(named(new QLabel("符合条件的投注", page), "Label4"));
    value_area()->addStretch(1);

    // Connected after filling, as the first added item already changes the index.
    connect(combo_style, &QComboBox::currentIndexChanged, this,
            [this](int i) { act([this, i] { m().select_family(i); }); });
    refresh();
}

std::optional<adv_condition> Tf_adv_datastyle::run(const adv_condition& handed_in) {
    return modal_call::run<Tf_adv_datastyle>(handed_in);
}

void Tf_adv_datastyle::show_controls() {
    {
        // The block keeps setCurrentIndex() from calling select_family() again; it ends before the
        // list is redrawn.
        const QSignalBlocker block(combo_style);
        combo_style->setCurrentIndex(m().family());
    }
    clb_hm->redraw();
    show_keep_choice(m().retain);
}
