// The folder scripts/run.sh starts the program on, prepared by scripts/prepare-demo.sh from what the
// repository ships: the whole program opens on 双色球 with its real draws and shows no message box
// (only the notice of a screen narrower than 1024 pixels, which the offscreen screen is).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <string>

#include <gtest/gtest.h>

#include "demo_folder_fixture.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "shell/ui/tf_main.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "trend/ui/tf_fxd.h"
#include "support/shell/ui/main_window_page.h"

namespace {

using demo_folder_test = demo_folder_fixture;

TEST_F(demo_folder_test, opens_on_the_double_colour_ball_with_its_draws_and_no_message_box) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    for (const std::string& shown : rec.texts())
        EXPECT_EQ(shown, "请将分辨率调至1024*768以上，否则某些页面不能完全显示") << shown;
    EXPECT_EQ(lottery_types[cur_lottery_type].name, "双色球");
    EXPECT_EQ(base_set.record_count(), 3493);
    EXPECT_EQ(child<hover_label>(&w, "l_status2_info1")
                  ->text()
                  .toStdString()
                  .rfind(" 期号:2026096 奖号:01,04,16,22,26,31-04", 0),
              0u)
        << child<hover_label>(&w, "l_status2_info1")->text().toStdString();
    EXPECT_EQ(child<hover_label>(&w, "l_status2_info2")->text().toStdString().rfind("双色球  原始玩法", 0), 0u)
        << child<hover_label>(&w, "l_status2_info2")->text().toStdString();
    save_with_dialog(w, nullptr, "f_main_demo.png");
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

// The three tabs that read the common combinations open on the starter lists the folder ships, with
// no error box, and draw their first entry.
TEST_F(demo_folder_test, the_combination_and_pattern_tabs_open_on_their_starter_lists) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    rec.clear();
    for (const char* tab : {"ts_zbzhfx", "ts_zbzhxt", "ts_zhxtdb"}) {
        show_trend_tab(tab);
        QApplication::processEvents();
        EXPECT_TRUE(rec.texts().empty()) << tab << ": " << rec.texts().front();
    }
    auto* page = qobject_cast<Tf_fxd*>(page_of(w, "f_fxd"));
    ASSERT_NE(page, nullptr);
    auto* styles = child<QListWidget>(page, "lb_zbzhfx_style");
    ASSERT_GE(styles->count(), 3);
    EXPECT_EQ(child<QLineEdit>(page, "e_zbzhfx_1")->text().toStdString(), "主区和值 z_hz");
    auto* patterns = child<QComboBox>(page, "cb_zhxtdb_style");
    ASSERT_GE(patterns->count(), 3);
    EXPECT_GT(child<QTableView>(page, "sg_zhxtdb")->model()->rowCount(), 0);
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

}  // namespace
