/*
 * Builds the tab's radio buttons and lists from the shared button table and converts between what
 * they show and an xtjs_choice. A click or a list pick by the user runs changed(), which enables
 * the list that belongs to the checked button and passes choice() to on_change. show_choice()
 * works the other way and does not call on_change. Both directions rely on a button's position in
 * buttons_ being its index in xtjs_buttons().
 */
#include "killplans/ui/xtjs_style_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/ui/qt_text.h"

xtjs_style_box::xtjs_style_box(QWidget* parent) : QGroupBox("荐杀类型", parent) {
    setObjectName("GroupBox12");
    auto* group = new QButtonGroup(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(0);
    for (int i = 0; i < xtjs_button_count; ++i) {
        const xtjs_button& b = xtjs_buttons()[static_cast<std::size_t>(i)];
        auto* radio = named(new QRadioButton(q(b.caption), this), b.name);
        group->addButton(radio, i);
        buttons_.push_back(radio);
        // Eight buttons fill a row, so index 13 lands in row 1, column 5, and the 24 patterns take
        // rows 0 to 2. The last two buttons are placed in row 3 below, each beside its list.
        if (i < xtjs_pattern_buttons) layout->addWidget(radio, i / 8, i % 8);
    }
    combo_xtjs_zb = named(new QComboBox(this), "combo_xtjs_zb");
    combo_xtjs_zb->setMinimumContentsLength(14);
    combo_xtjs_zb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_xtjs_2m = named(new QComboBox(this), "combo_xtjs_2m");
    for (const char* item : xtjs_two_digit_items) combo_xtjs_2m->addItem(q(item));
    b_xtjs_zbchoose = button("编辑", "b_xtjs_zbchoose", this);
    auto* row = new QHBoxLayout;
    row->addWidget(buttons_[xtjs_indicator_button]);
    row->addWidget(combo_xtjs_zb);
    row->addWidget(b_xtjs_zbchoose);
    row->addSpacing(16);
    row->addWidget(buttons_[xtjs_two_digit_button]);
    row->addWidget(combo_xtjs_2m);
    row->addStretch();
    layout->addLayout(row, 3, 0, 1, 8);
    buttons_[0]->setChecked(true);

    // idClicked and activated come from the user's actions only, so setting controls from code
    // does not report a change.
    connect(group, &QButtonGroup::idClicked, this, [this] { changed(); });
    connect(combo_xtjs_zb, &QComboBox::activated, this, [this] { changed(); });
    connect(combo_xtjs_2m, &QComboBox::activated, this, [this] { changed(); });
    // 编辑: the list starts again from its first item.
    connect(b_xtjs_zbchoose, &QPushButton::clicked, this, [this] {
        // An unset on_edit counts as a click not taken. setCurrentIndex does not emit activated,
        // so the report has to be made by hand.
        if (on_edit && on_edit()) return;
        if (combo_xtjs_zb->count() > 0) combo_xtjs_zb->setCurrentIndex(0);
        changed();
    });
}

void xtjs_style_box::show_choice(const xtjs_choice& choice, const std::vector<std::string>& indicator_items) {
    const QSignalBlocker b1(combo_xtjs_zb), b2(combo_xtjs_2m);
    QStringList items;
    for (const std::string& s : indicator_items) items << q(s);
    QStringList now;
    for (int i = 0; i < combo_xtjs_zb->count(); ++i) now << combo_xtjs_zb->itemText(i);
    if (now != items) {
        combo_xtjs_zb->clear();
        combo_xtjs_zb->addItems(items);
    }
    // findText gives -1 for an item missing from the list, which leaves the list with nothing
    // selected.
    combo_xtjs_zb->setCurrentIndex(combo_xtjs_zb->findText(q(choice.indicator_item)));
    combo_xtjs_2m->setCurrentIndex(choice.two_digit_item);
    if (choice.button >= 0 && choice.button < xtjs_button_count) {
        const QSignalBlocker b3(buttons_[static_cast<std::size_t>(choice.button)]);
        buttons_[static_cast<std::size_t>(choice.button)]->setChecked(true);
    }
    // A button index out of range leaves the radio buttons alone but disables both lists.
    combo_xtjs_zb->setEnabled(choice.button == xtjs_indicator_button);
    combo_xtjs_2m->setEnabled(choice.button == xtjs_two_digit_button);
}

xtjs_choice xtjs_style_box::choice() const {
    xtjs_choice c;
    // If no button is checked, c.button keeps its default of 0.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) c.button = static_cast<int>(i);
    c.indicator_item = ss(combo_xtjs_zb->currentText());
    c.two_digit_item = combo_xtjs_2m->currentIndex();
    return c;
}

void xtjs_style_box::changed() {
    combo_xtjs_zb->setEnabled(buttons_[xtjs_indicator_button]->isChecked());
    combo_xtjs_2m->setEnabled(buttons_[xtjs_two_digit_button]->isChecked());
    if (on_change) on_change(choice());
}
