/*
 * Lets the user build a condition from a pair type, a ticked list of pairs and a ticked list of
 * hit counts. The adv_2mgl builder handed to Tf_adv_frame holds the values: the combos change it
 * through act(), and show_controls() writes its values back with the combos' signals blocked. The
 * match text and the tail class are further ways to work on the builder's choice of pairs.
 */
#include "combination/ui/tf_adv_2mgl.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/ui/check_list_box.h"
#include "platform/ui/qt_text.h"

// m() casts the frame's builder without a check, so the object passed here has to be an adv_2mgl.
Tf_adv_2mgl::Tf_adv_2mgl(QWidget* owner) : Tf_adv_frame(std::make_unique<adv_2mgl>(), "f_adv_2mgl", owner) {
    QWidget* page = value_page();
    combo_style = named(new QComboBox(page), "combo_style");
    // The item's index is what select_type() receives, so the items must keep the order of
    // adv_pair_types().
    for (const std::string_view t : adv_pair_types()) combo_style->addItem(q(t));
    auto* GroupBox1 = named(new QGroupBox(page), "GroupBox1");
    clb_hm = named(new check_list_box(m().pairs(), 5, GroupBox1), "clb_hm");
    clb_hm->fit(300, 20);
    combo_pp = named(new QComboBox(GroupBox1), "combo_pp");
    combo_pp->setEditable(true);
    combo_pp->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string_view t : adv_pair_matches()) combo_pp->addItem(q(t));
    combo_ws_sel = named(new QComboBox(GroupBox1), "combo_ws_sel");
    for (const std::string_view t : adv_pair_tail_classes()) combo_ws_sel->addItem(q(t));
    // The buttons are given the same pairs() as clb_hm above.
    const tick_buttons_row tick_row =
        acting_tick_buttons(GroupBox1, {"b_hm_all", "b_hm_clear", "b_hm_reverse"}, m().pairs());
    auto* quick = new QHBoxLayout;
    quick->addWidget(named(new QLabel("［匹配选择］", GroupBox1), "Label1"));
    quick->addWidget(combo_pp);
    quick->addWidget(named(new QLabel("尾数", GroupBox1), "Label3"));
    quick->addWidget(combo_ws_sel);
    quick->addStretch(1);
    auto* ticks = new QHBoxLayout;
    for (QPushButton* b : tick_row) ticks->addWidget(b);
    auto* group = new QVBoxLayout(GroupBox1);
    group->addWidget(clb_hm);
    group->addLayout(quick);
    group->addLayout(ticks);

    clb_gs = named(new check_list_box(m().counts(), 4, page), "clb_gs");
    clb_gs->fit(300, 1);
    auto* type_row = new QHBoxLayout;
    type_row->addWidget(named(new QLabel("1、二码类型", page), "Label2"));
    type_row->addWidget(combo_style, 1);
    value_area()->addLayout(type_row);
    value_area()->addWidget(named(new QLabel("2、选择二码", page), "Label6"));
    value_area()->addWidget(GroupBox1);
    value_area()->addWidget(named(new QLabel("3、命中个数", page), "Label8"));
    value_area()->addWidget(clb_gs);
    value_area()->addStretch(1);

    // Connected after the items are in: the first addItem() makes index 0 current and would
    // otherwise call the builder from a half-built window.
    connect(combo_style, &QComboBox::currentIndexChanged, this,
            [this](int i) { act([this, i] { m().select_type(i); }); });
    // This combo is editable, so the signal comes with each typed character and set_match() must
    // accept unfinished text.
    connect(combo_pp, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { act([this, t] { m().set_match(t.toStdString()); }); });
    connect(combo_ws_sel, &QComboBox::currentIndexChanged, this,
            [this](int i) { act([this, i] { m().select_tail_class(i); }); });
    refresh();
}

std::optional<adv_condition> Tf_adv_2mgl::run(const adv_condition& handed_in) {
    return modal_call::run<Tf_adv_2mgl>(handed_in);
}

void Tf_adv_2mgl::show_controls() {
    // Unblocked, setting the combos would send the builder's own values back to it through act().
    const QSignalBlocker a(combo_style);
    const QSignalBlocker b(combo_pp);
    const QSignalBlocker c(combo_ws_sel);
    combo_style->setCurrentIndex(m().type());
    // Setting the text moves the cursor to its end, so equal text is left alone; otherwise typing
    // in the middle would be disturbed.
    if (combo_pp->currentText() != q(m().match())) combo_pp->setEditText(q(m().match()));
    combo_ws_sel->setCurrentIndex(m().tail_class());
    clb_hm->redraw();
    clb_gs->redraw();
}
