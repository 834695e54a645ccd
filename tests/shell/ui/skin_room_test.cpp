// Every built-in skin leaves a combo box and a spin box room for their text beside their arrows,
// and a narrow button of a symbol room for its caption: the sheet borders and pads these controls,
// and then draws them itself.
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/ui/skins.h"
#include "support/ui/text_fit.h"

namespace {

// The option is filled by hand because QComboBox keeps its own initStyleOption protected. The
// widget is passed along so that a style sheet can match its rules against this very control.
QRect combo_part(const QComboBox& c, QStyle::SubControl part) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    opt.subControls = QStyle::SC_All;
    return c.style()->subControlRect(QStyle::CC_ComboBox, &opt, part, &c);
}

// Asks the style for one part of the spin box. The button symbols go into the option because the
// style lays out the up and down buttons by them.
QRect spin_part(const QSpinBox& s, QStyle::SubControl part) {
    QStyleOptionSpinBox opt;
    opt.initFrom(&s);
    opt.frame = s.hasFrame();
    opt.buttonSymbols = s.buttonSymbols();
    opt.subControls = QStyle::SC_All;
    return s.style()->subControlRect(QStyle::CC_SpinBox, &opt, part, &s);
}

// Each pass activates a skin, builds a fresh window under it and measures the controls once shown.
// The checks are EXPECTs, which do not return early, so deactivate_skin is reached even after a
// failure.
TEST(skin_room, combos_spin_boxes_and_symbol_buttons_show_their_text_in_every_skin) {
    for (int skin = 0; skin < skin_count(); ++skin) {
        activate_skin(skin);
        QWidget window;
        window.setObjectName("skin_room");
        auto* row = new QHBoxLayout(&window);
        auto* combo = new QComboBox(&window);
        combo->setObjectName("combo");
        combo->addItems({"任意码", "出现次数", "遗漏"});
        auto* spin = new QSpinBox(&window);
        spin->setObjectName("spin");
        spin->setRange(0, 10000);
        auto* symbol = new QPushButton("...", &window);
        symbol->setObjectName("symbol");
        // Set before the window is shown: a sheet rule that selects on a property is not evaluated
        // again when the property changes later.
        symbol->setProperty("compact", true);
        symbol->setFixedWidth(30);
        row->addWidget(combo);
        row->addWidget(spin);
        row->addWidget(symbol);
        row->addStretch();
        window.show();

        const std::vector<text_misfit> misfits = text_misfits(window);
        for (const text_misfit& m : misfits)
            ADD_FAILURE() << skin << ": " << m.where.toStdString() << " " << m.width << " < " << m.needed;
        const QRect field = combo_part(*combo, QStyle::SC_ComboBoxEditField);
        const QRect arrow = combo_part(*combo, QStyle::SC_ComboBoxArrow);
        // QRect::right() is left + width - 1, so a field at 0 with width 40 ends at 39 and passes
        // with an arrow at 40; sharing one column fails.
        EXPECT_LT(field.right(), arrow.left()) << skin << ": the combo's text runs under its arrow";
        const QRect up = spin_part(*spin, QStyle::SC_SpinBoxUp);
        const QRect edit = spin_part(*spin, QStyle::SC_SpinBoxEditField);
        EXPECT_LT(edit.right(), up.left()) << skin << ": the spin box's text runs under its buttons";
        // Smaller, the style draws the arrow as a flat bar.
        EXPECT_GE(up.width(), 16) << skin << ": the spin box's buttons are squeezed";
        EXPECT_GE(up.height(), 8) << skin << ": the spin box's buttons are squeezed";
    }
    deactivate_skin();
}

}  // namespace
