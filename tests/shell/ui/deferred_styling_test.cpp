// Pages made at start and hidden combo boxes wait with their styling until they are seen, and then
// get all of it: every widget of a held page is polished at its first show, and a combo box told of
// a style change while hidden measures itself under the new style once shown.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/ui/deferred_styling.h"

namespace {

bool polished(const QWidget* w) { return w->testAttribute(Qt::WA_WState_Polished); }

int unpolished_widgets(const QWidget& page) {
    int n = polished(&page) ? 0 : 1;
    for (const QWidget* w : page.findChildren<QWidget*>()) n += polished(w) ? 0 : 1;
    return n;
}

// A page as the program builds them: tabs made apart and then added, a label and a combo box.
QWidget* make_page(QWidget* owner) {
    auto* page = new QWidget(owner);
    auto* tabs = new QTabWidget(page);
    auto* tab = new QWidget;
    auto* rows = new QVBoxLayout(tab);
    rows->addWidget(new QLabel("期数"));
    auto* combo = new QComboBox;
    combo->addItems({"任意码", "遗漏"});
    rows->addWidget(combo);
    tabs->addTab(tab, "走势");
    (new QVBoxLayout(page))->addWidget(tabs);
    return page;
}

// The drop-down list a combo box builds for itself: a frame with a list view among its children.
bool has_drop_down(const QComboBox& c) { return !c.findChildren<QWidget*>().isEmpty(); }

// Each case sets a sheet of its own and puts back the one the tests run in.
class deferred_styling_test : public ::testing::Test {
protected:
    void TearDown() override { qApp->setStyleSheet(sheet_before_); }

private:
    QString sheet_before_ = qApp->styleSheet();
};

TEST_F(deferred_styling_test, a_held_page_is_polished_whole_at_its_first_show_and_not_before) {
    qApp->setStyleSheet("QWidget { color: #1b2a3a; }");
    QWidget owner;
    owner.show();
    deferred_styling styling;
    QWidget* page = make_page(&owner);
    styling.hold(page);
    QApplication::processEvents();
    EXPECT_GT(unpolished_widgets(*page), 3);

    page->show();
    EXPECT_EQ(unpolished_widgets(*page), 0);
    EXPECT_FALSE(styling.holds(page));

    // Widgets made on the page after its first show are polished as Qt does it.
    auto* later = new QLabel("后来", page);
    QApplication::processEvents();
    EXPECT_TRUE(polished(later));
}

TEST_F(deferred_styling_test, a_hidden_combo_box_hears_of_a_style_change_when_shown) {
    deferred_styling styling;
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItems({"任意码", "遗漏"});
    (new QVBoxLayout(&window))->addWidget(combo);
    const int plain = combo->sizeHint().height();

    qApp->setStyleSheet("QComboBox { padding: 20px; }");
    EXPECT_FALSE(has_drop_down(*combo));
    window.show();
    const int padded = combo->sizeHint().height();
    EXPECT_GE(padded, plain + 30);

    // Hidden again (another page in front) while the skin changes back.
    window.hide();
    qApp->setStyleSheet("QComboBox { padding: 1px; }");
    window.show();
    EXPECT_LE(combo->sizeHint().height(), padded - 30);
}

TEST_F(deferred_styling_test, a_shown_combo_box_follows_a_style_change_at_once) {
    deferred_styling styling;
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItem("遗漏");
    window.show();
    const int plain = combo->sizeHint().height();
    qApp->setStyleSheet("QComboBox { padding: 20px; }");
    EXPECT_GE(combo->sizeHint().height(), plain + 30);
}

}  // namespace
