// Every built-in skin keeps its texts readable: each text colour of its style sheet has a contrast
// of at least 4.5 to 1 against the background it is drawn on (status line, tickers, grids, menus,
// tabs, buttons, selections), computed from the colours the style sheet gives.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QHoverEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "shell/ui/skins.h"
#include "shell/ui/status_bar.h"
#include "support/ui/screenshot.h"

namespace {

using rule_map = std::map<QString, std::map<QString, QString>>;  // selector -> property -> value

// A small reader for style sheets. It keeps selectors as literal text, states such as ":hover"
// included, and knows nothing of inheritance or specificity: a lookup finds just what was written
// under that exact selector.
rule_map parse_sheet(const QString& sheet) {
    rule_map rules;
    // Group 1 is the text before a brace, the selector list; group 2 is everything up to the
    // closing brace, the declarations.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const auto m = it.next();
        std::map<QString, QString> properties;
        for (const QString& declaration : m.captured(2).split(';', Qt::SkipEmptyParts)) {
            const int colon = static_cast<int>(declaration.indexOf(':'));
            // Skips pieces without a colon, such as the line break left after the last semicolon.
            if (colon < 0) continue;
            properties[declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
        }
        for (const QString& selector : m.captured(1).split(',', Qt::SkipEmptyParts)) {
            auto& target = rules[selector.trimmed()];
            // Selectors listed together all get the same properties. When a selector appears
            // again, the later rule replaces the properties it names and keeps the others.
            for (const auto& [k, v] : properties) target[k] = v;
        }
    }
    return rules;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each sRGB channel is
// made linear first, then weighted; the weights add up to 1. Grey 128 gives about 0.216, well
// below half.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Contrast ratio of WCAG, the same in either order, from 1 for equal colours to 21 for black and
// white: (1 + 0.05) / (0 + 0.05). Grey 128 on white reaches about 3.95 and would miss 4.5.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct skin_check {
    QString skin;
    rule_map rules;

    // Gives an invalid colour when the selector or the property is missing, so a caller can tell
    // "not in the sheet" from a real colour.
    QColor colour(const QString& selector, const char* property) const {
        const auto r = rules.find(selector);
        if (r == rules.end()) return {};
        const auto p = r->second.find(QString::fromLatin1(property));
        // A border names its colour last ("1px solid #50535a").
        return p == r->second.end() ? QColor() : QColor(p->second.split(' ').last());
    }
    // The two colours may come from different selectors, since text often has its colour from one
    // rule and its background from another. A missing rule ends just this comparison, as ASSERT
    // returns from this function, and the next pairs are still checked.
    void expect_readable(const QString& text_selector, const char* text_property, const QString& back_selector,
                         const char* back_property, double at_least = 4.5) const {
        const QColor text = colour(text_selector, text_property);
        const QColor back = colour(back_selector, back_property);
        ASSERT_TRUE(text.isValid()) << skin.toStdString() << ": no " << text_property << " in "
                                    << text_selector.toStdString();
        ASSERT_TRUE(back.isValid()) << skin.toStdString() << ": no " << back_property << " in "
                                    << back_selector.toStdString();
        EXPECT_GE(contrast(text, back), at_least) << skin.toStdString() << ": " << text_selector.toStdString() << " "
                                                  << text.name().toStdString() << " on " << back.name().toStdString();
    }
};

TEST(skin_contrast, every_built_in_skin_keeps_its_texts_readable) {
    for (int i = 0; i < skin_count(); ++i) {
        const skin_check s{skin_name(i), parse_sheet(skin_style_sheet(i))};
        // Status line and tickers, normal and under the mouse.
        for (const char* label : {"l_status2_info1", "l_status2_info2"}) {
            const QString normal = QStringLiteral("hover_label#%1").arg(QLatin1String(label));
            s.expect_readable(normal, "color", "QStatusBar", "background");
            // The hovered rule changes the text colour alone here, so it is measured against the
            // same status bar background as the normal one.
            s.expect_readable(normal + "[hovered=\"true\"]", "color", "QStatusBar", "background");
        }
        for (const char* label : {"l_status_info1", "l_status_info2"}) {
            const QString normal = QStringLiteral("ticker_label#%1").arg(QLatin1String(label));
            s.expect_readable(normal, "color", normal, "background");
            // Tickers have a background of their own, and the text under the mouse is measured
            // against the one from the normal rule.
            s.expect_readable(normal + "[hovered=\"true\"]", "color", normal, "background");
        }
        // Grids, lists and edits, their headers and selections.
        s.expect_readable("QTableView", "color", "QTableView", "background");
        s.expect_readable("QTableView", "selection-color", "QTableView", "selection-background-color");
        s.expect_readable("QHeaderView::section", "color", "QHeaderView::section", "background");
        // Windows, menus, tabs and buttons.
        s.expect_readable("QMainWindow", "color", "QMainWindow", "background");
        // Selectors whose rule has to give both text and background, so each is compared with
        // itself.
        for (const char* selector :
             {"QMenuBar", "QMenuBar::item:selected", "QMenu", "QMenu::item:selected", "QTabBar::tab",
              "QTabBar::tab:selected", "QTabBar::tab:hover:!selected", "QPushButton:pressed"})
            s.expect_readable(selector, "color", selector, "background");
        // A button at rest takes its text colour from the general QWidget rule, so the pair is put
        // together from two selectors.
        s.expect_readable("QWidget", "color", "QPushButton", "background");
        s.expect_readable("QWidget", "color", "QToolButton", "background");
        s.expect_readable("QToolButton:pressed", "color", "QToolButton:pressed", "background");
        // Labels on a tab's page or inside a scroll area.
        s.expect_readable("QWidget", "color", "QTabWidget::pane", "background");
        s.expect_readable("QWidget", "color", "QScrollArea", "background");
        // The marks of check boxes and radio buttons, drawn in the text colour inside their boxes.
        s.expect_readable("QWidget", "color", "QCheckBox", "background");
        s.expect_readable("QWidget", "color", "QRadioButton", "background");
        // The outlines of unticked boxes, drawn in the text colour on the colour of the fields.
        s.expect_readable("QCheckBox::indicator:unchecked", "border", "QCheckBox::indicator:unchecked", "background");
        // Combo boxes and the other fields: their text, and weaker but readable while disabled
        // (3 to 1).
        s.expect_readable("QComboBox", "color", "QComboBox", "background");
        s.expect_readable("QWidget:disabled", "color", "QComboBox", "background", 3.0);
        s.expect_readable("QWidget:disabled", "color", "QMainWindow", "background", 3.0);
    }
}

// The strongest contrast inside `area` of the image: a box or an arrow drawn there stands out from
// what is around it by this much.
double contrast_within(const QImage& image, const QRect& area) {
    // The start values are the wrong way round on purpose: the first pixel replaces both. An area
    // with no pixel in the image gives 0.05 / 1.05, about 0.05, and fails any threshold instead of
    // passing unseen.
    double lightest = 0.0;
    double darkest = 1.0;
    // Clipped to the image, because QImage::pixel is not valid outside it.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double l = luminance(QColor(image.pixel(x, y)));
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    return (lightest + 0.05) / (darkest + 0.05);
}

TEST(skin_contrast, unticked_boxes_and_the_arrows_of_combo_boxes_stand_out_in_every_skin) {
    // 3 to 1, what a control's outline needs beside its background to be seen.
    constexpr double seen = 3.0;
    for (int i = 0; i < skin_count(); ++i) {
        // The skin is activated before the controls are built, so they get it from the start.
        activate_skin(i);
        QWidget window;
        window.setObjectName("controls");
        auto* row = new QHBoxLayout(&window);
        auto* box = new QCheckBox(QStringLiteral("显示汇总信息"), &window);
        auto* radio = new QRadioButton(QStringLiteral("主号"), &window);
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("升序"), QStringLiteral("降序")});
        row->addWidget(box);
        row->addWidget(radio);
        row->addWidget(combo);
        window.show();
        // Lets the show, layout and paint events through, so positions and sizes are final before
        // the window is grabbed.
        QApplication::processEvents();
        const QImage shown = window.grab().toImage();

        QStyleOptionButton box_option;
        box_option.initFrom(box);
        // Asks the active style where it draws the box, since the place and size can differ from
        // skin to skin. The rectangle is in the check box's own coordinates, so it is moved by the
        // widget's position to fit the picture of the window.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box_option, box);
        EXPECT_GE(contrast_within(shown, indicator.translated(box->pos())), seen)
            << skin_name(i).toStdString() << ": an unticked check box fades into its background";

        QStyleOptionButton radio_option;
        radio_option.initFrom(radio);
        const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &radio_option, radio);
        EXPECT_GE(contrast_within(shown, circle.translated(radio->pos())), seen)
            << skin_name(i).toStdString() << ": an unticked radio button fades into its background";

        QStyleOptionComboBox combo_option;
        combo_option.initFrom(combo);
        // Names the parts of the combo box the option covers; the arrow is among them and its
        // rectangle is asked for next.
        combo_option.subControls = QStyle::SC_All;
        const QRect arrow =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &combo_option, QStyle::SC_ComboBoxArrow, combo);
        EXPECT_GE(contrast_within(shown, arrow.translated(combo->pos())), seen)
            << skin_name(i).toStdString() << ": the arrow of a combo box fades into its field";
        save_screenshot(&window, QStringLiteral("skin_controls_%1").arg(i));
    }
    // The skin applies to the whole application, so it is taken off before other tests run.
    deactivate_skin();
}

// The ring of a ticked radio button, where the circle meets the middle of its box's left and right
// sides, against the colour the button stands on.
double ring_contrast(const QImage& image, const QRect& circle, const QColor& around) {
    // 1 is the contrast of a colour with itself, so the result stays there when no sampled pixel
    // differs from the surroundings.
    double strongest = 1.0;
    // Two columns at each side in three rows around the middle, twelve pixels in all. A circle 16
    // wide starting at x = 10 is sampled at 10, 11, 24 and 25. The strongest pixel counts, because
    // smoothing may leave the outermost ones pale.
    for (const int x : {circle.left(), circle.left() + 1, circle.right() - 1, circle.right()})
        for (int y = circle.center().y() - 1; y <= circle.center().y() + 1; ++y)
            strongest = std::max(strongest, contrast(QColor(image.pixel(x, y)), around));
    return strongest;
}

TEST(skin_contrast, the_ring_of_a_ticked_radio_button_stands_out_in_every_skin) {
    for (int i = 0; i < skin_count(); ++i) {
        activate_skin(i);
        QWidget window;
        window.setObjectName("ticked");
        auto* row = new QHBoxLayout(&window);
        auto* radio = new QRadioButton(QStringLiteral("静态类型"), &window);
        // Ticked before the window shows, so the style draws the mark inside the circle as well.
        radio->setChecked(true);
        row->addWidget(radio);
        window.show();
        QApplication::processEvents();
        const QImage shown = window.grab().toImage();
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect circle =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).translated(radio->pos());
        // The surrounding colour is taken from the style sheet and not from the picture, so the
        // ring is compared with what the skin asks for.
        const QColor around =
            skin_check{skin_name(i), parse_sheet(skin_style_sheet(i))}.colour("QRadioButton", "background");
        ASSERT_TRUE(around.isValid());
        // contrast_within would not do here: the mark in the middle of a ticked button could reach
        // 3 to 1 by itself while the ring had faded.
        EXPECT_GE(ring_contrast(shown, circle, around), 3.0)
            << skin_name(i).toStdString() << ": the ring of a ticked radio button fades into the window";
        save_screenshot(&window, QStringLiteral("skin_ticked_radio_%1").arg(i));
    }
    deactivate_skin();
}

TEST(skin_contrast, a_tab_under_the_pointer_looks_neither_selected_nor_untouched_in_every_skin) {
    for (int i = 0; i < skin_count(); ++i) {
        activate_skin(i);
        QTabBar bar;
        for (const char* caption : {"指标走势", "纵向走势", "指标剖析"}) bar.addTab(QString::fromUtf8(caption));
        // The three tabs play three parts: 0 is selected, 1 gets the pointer and 2 stays
        // untouched, so the hovered one can be compared with both others.
        bar.setCurrentIndex(0);
        bar.show();
        QApplication::processEvents();
        const QPoint over = bar.tabRect(1).center();
        // The pointer is not really moved. Hover events are sent straight to the bar, first
        // entering from a point outside it and then moving over the middle of tab 1.
        QHoverEvent enter(QEvent::HoverEnter, over, bar.mapToGlobal(over), QPoint(-1, -1));
        QApplication::sendEvent(&bar, &enter);
        QHoverEvent move(QEvent::HoverMove, over, bar.mapToGlobal(over), over);
        QApplication::sendEvent(&bar, &move);
        // grab() paints the bar at that moment, so the hover state set by the two events is in the
        // picture without waiting for a repaint.
        const QImage shown = bar.grab().toImage();
        // A point of each tab's background: inside its border, above its text.
        const auto background = [&](int tab) {
            const QRect r = bar.tabRect(tab);
            // Three pixels from the left edge and two from the top.
            return QColor(shown.pixel(r.left() + 3, r.top() + 2));
        };
        const std::string skin = skin_name(i).toStdString();
        EXPECT_NE(background(1), background(0)) << skin << ": the tab under the pointer looks selected";
        EXPECT_NE(background(1), background(2)) << skin << ": the tab under the pointer does not change";
        save_screenshot(&bar, QStringLiteral("skin_tab_hover_%1").arg(i));
    }
    deactivate_skin();
}

TEST(skin_contrast, a_label_on_a_tab_page_stands_on_the_skin_s_own_pane_in_the_dark_skin) {
    const int dark = 3;
    QTabWidget tabs;
    auto* page = new QWidget;
    auto* label = new QLabel(QStringLiteral("起始期："), page);
    label->move(10, 10);
    tabs.addTab(page, QStringLiteral("红号杀号"));
    tabs.resize(300, 120);
    tabs.show();
    // Activated after the tabs are already on screen: the skin has to reach widgets that exist,
    // not just new ones.
    activate_skin(dark);
    const skin_check s{skin_name(dark), parse_sheet(skin_style_sheet(dark))};
    const QImage shown = tabs.grab().toImage();
    // A spot 10 pixels in from the page's lower right corner, far from the label at the upper
    // left. It is mapped to the coordinates of the tab widget, because that is what was grabbed.
    const QPoint empty = page->mapTo(&tabs, QPoint(page->width() - 10, page->height() - 10));
    EXPECT_EQ(QColor(shown.pixel(empty)), s.colour("QTabWidget::pane", "background"));
    // The text colour comes from the label's palette and the background from the painted pixel. A
    // text pixel may be smoothed and would give a false colour.
    EXPECT_GE(contrast(label->palette().color(label->foregroundRole()), QColor(shown.pixel(empty))), 4.5);
    deactivate_skin();
}

TEST(skin_contrast, the_dark_skin_reaches_the_status_labels_and_the_ticker_background) {
    const int dark = 3;
    // The index 3 is fixed in this test, so the name is checked first; a changed order of skins
    // stops it here instead of failing on colours.
    ASSERT_EQ(skin_name(dark), QString::fromUtf8("暗夜"));
    QWidget window;
    auto* latest = new hover_label("l_status2_info1", &window);
    auto* ticker = new ticker_label("l_status_info1", &window);
    ticker->setGeometry(0, 0, 200, 20);
    // The text is placed at 150, well away from the point (2, 10) read below, so that pixel shows
    // plain background.
    ticker->show_at(QStringLiteral("x"), 150, 1);
    window.show();
    activate_skin(dark);
    const skin_check s{skin_name(dark), parse_sheet(skin_style_sheet(dark))};
    // The label gets its colour through a selector with its object name, so this fails if the name
    // given to the constructor and the one in the style sheet differ.
    EXPECT_EQ(latest->palette().color(latest->foregroundRole()), s.colour("hover_label#l_status2_info1", "color"));
    const QImage shown = ticker->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(2, 10)), s.colour("ticker_label#l_status_info1", "background"));
    deactivate_skin();
}

}  // namespace
