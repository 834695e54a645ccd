// The main window on the real 双色球 history fits a screen of 1280 x 800 on its two widest pages,
// 定胆杀号 and 综合分析, in the default skin and in the plain look (精简版皮肤): neither page
// makes the window wider than the screen, and every text of the page fits its control. With
// ORVANTA_SCREENSHOTS set, each page is saved in each look.
#include <QApplication>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <string>

#include <gtest/gtest.h>

#include "demo_folder_fixture.h"
#include "shell/ui/tf_main.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/text_fit.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"
#include "trend/ui/tf_fxd.h"

namespace {

using screen_fit_test = demo_folder_fixture;

TEST_F(screen_fit_test, the_kill_number_and_trend_pages_fit_the_screen_in_the_skin_and_the_plain_look) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    w.resize(usable_screen_width, 800 - 40);
    const std::vector<std::pair<const char*, const char*>> pages{{"n_tdsh", "f_tdsh"}, {"n_fxd", "f_fxd"}};
    for (const char* look : {"skin", "plain"}) {
        if (std::string(look) == "plain") {
            ASSERT_TRUE(choose_menu_entry(w, "n_forbiddenskin"));
        }
        for (const auto& [entry, page] : pages) {
            ASSERT_TRUE(choose_menu_entry(w, entry)) << entry;
            QApplication::processEvents();
            ASSERT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, page)) << page;
            EXPECT_LE(w.width(), usable_screen_width) << page << " in the " << look << " look";
            expect_fits_screen(*page_of(w, page));
            expect_text_fits(w);
            save_screenshot(&w, QStringLiteral("f_main_%1_%2").arg(QLatin1String(page), QLatin1String(look)));
        }
    }
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

}  // namespace

namespace {

TEST_F(screen_fit_test, the_embedded_analysis_window_of_the_trend_page_needs_no_sideways_scroll) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    w.resize(usable_screen_width, 800 - 40);
    for (const char* look : {"skin", "plain"}) {
        if (std::string(look) == "plain") {
            ASSERT_TRUE(w.click_menu_item("n_forbiddenskin"));
        }
        ASSERT_TRUE(w.click_menu_item("n_fxd"));
        auto* page = qobject_cast<Tf_fxd*>(page_of(w, "f_fxd"));
        ASSERT_NE(page, nullptr);
        page->select_tab("ts_zbpxz");
        QApplication::processEvents();
        auto* scroller = child<QScrollArea>(page, "sc_zbpxz");
        EXPECT_LE(scroller->widget()->minimumSizeHint().width(), scroller->viewport()->width())
            << look << ": the analysis window scrolls sideways";
        for (const char* button : {"b_ftc_filter", "b_zbcode"}) {
            const QWidget* b = child<QWidget>(scroller->widget(), button);
            const QRect shown(b->mapTo(scroller->viewport(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(scroller->viewport()->rect().contains(shown))
                << look << ": " << button << " lies beyond the view";
        }
        save_screenshot(&w, QStringLiteral("f_fxd_ts_zbpxz_%1").arg(QLatin1String(look)));
        // The mean trend, whose legend stands under its picture.
        auto* analysis_tabs = child<QTabWidget>(scroller->widget(), "pc_zbpxz");
        analysis_tabs->setCurrentWidget(child<QWidget>(analysis_tabs, "ts_jzzs"));
        EXPECT_LE(scroller->widget()->minimumSizeHint().width(), scroller->viewport()->width()) << look;
        save_screenshot(&w, QStringLiteral("f_fxd_ts_zbpxz_jzzs_%1").arg(QLatin1String(look)));
        analysis_tabs->setCurrentIndex(0);
    }
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

}  // namespace
