// The trend page's tab row in the main window on a 1280 x 800 screen with the real 双色球 history,
// as a new user meets it: choosing 纵向走势 and then 行列式 leaves the row in place, the first tab at
// the left edge and every later tab in view or behind an arrow that can be pressed, in the default
// skin and in 暗夜, reached through 改变皮肤. With ORVANTA_SCREENSHOTS set, the window is saved after each choice.
#include <QApplication>
#include <QTabWidget>
#include <string>

#include <gtest/gtest.h>

#include "demo_folder_fixture.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_main.h"
#include "store/settings.h"
#include "support/shell/ui/main_window_page.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/tab_row_reach.h"
#include "support/ui/text_fit.h"
#include "trend/ui/tf_fxd.h"

namespace {

using trend_tab_row_test = demo_folder_fixture;

TEST_F(trend_tab_row_test, choosing_the_vertical_chart_and_the_matrix_keeps_the_row_in_place_in_the_skins) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    w.resize(usable_screen_width, 800 - 40);
    const int dark = 3;
    for (const int skin : {tcpdatainfo{}.i_skin_index, dark}) {
        // 改变皮肤 steps to the next skin, as the user reaches 暗夜.
        while (active_style_sheet() != skin_style_sheet(skin)) ASSERT_TRUE(w.click_menu_item("n_changeskin"));
        const std::string look = skin_name(skin).toStdString();
        ASSERT_TRUE(w.click_menu_item("n_fxd"));
        auto* page = qobject_cast<Tf_fxd*>(page_of(w, "f_fxd"));
        ASSERT_NE(page, nullptr);
        QTabBar* bar = child<QTabWidget>(page, "pc_redfxd")->tabBar();
        for (const char* tab : {"ts_ver_zsd", "ts_hns"}) {
            choose_tab(*bar, page->tab_index(tab), look);
            EXPECT_EQ(page->active_tab_name(), tab);
            EXPECT_EQ(bar->tabRect(0).x(), 0) << look << ": the row moved after choosing " << tab;
            save_screenshot(&w, QStringLiteral("f_fxd_%1_skin%2").arg(QLatin1String(tab)).arg(skin));
        }
        choose_tab(*bar, 0, look);
    }
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

}  // namespace
