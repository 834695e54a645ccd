// 数据变换荐杀 and 隔期处理 from the main window's menu on the real 双色球 history: each opens its
// window over the page panel, and what the window leaves stays in force for the program.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include "charts/ui/tf_bh.h"
#include "charts/ui/tf_jgcl.h"
#include "shell/data_view_commands.h"
#include "shell/startup_objects.h"
#include "shell/ui/status_bar.h"
#include "shell/ui/tf_main.h"
#include "store/draw_tables.h"
#include "store/settings.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "support/shell/ui/menu_entry.h"

namespace {

class data_view_menu_test : public program_folder_test {
    saved_store_state kept_;
    // Read when the fixture is constructed, before the test body can choose a transform, so
    // TearDown puts back the value found beforehand.
    uint8_t kept_index_ = data_transform_index;

protected:
    void SetUp() override {
        program_folder_test::SetUp();
        // The history has to be in place before the test body makes Tf_main, whose start loads the
        // draws.
        write_history_file(path("database/basedata0.rec"), "ssq.txt");
    }
    void TearDown() override {
        // Runs even when an ASSERT leaves the body early with transform 1 still in force, so later
        // tests don't inherit it.
        data_transform_index = kept_index_;
        program_folder_test::TearDown();
    }
    // The window lies on the screen of 1280 x 800.
    static void expect_on_screen(const QWidget& window) {
        const QRect screen = QApplication::primaryScreen()->geometry();
        // Either rectangle inside the screen is enough: the one with the window frame or the one
        // without it.
        EXPECT_TRUE(screen.contains(window.frameGeometry()) || screen.contains(window.geometry()))
            << window.geometry().x() << "," << window.geometry().y() << " " << window.width() << "x" << window.height()
            << " frame " << window.frameGeometry().x() << "," << window.frameGeometry().width() << " screen "
            << screen.x() << "," << screen.width();
    }
    recording_messages rec;
};

}  // namespace

TEST_F(data_view_menu_test, both_menu_entries_open_their_window_and_leave_their_view) {
    Tf_main w;
    w.show();
    ASSERT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    // Taken before either view is applied, as the full count that the interval view is measured
    // against at the end.
    const int32_t draws = work_set.record_count();

    Tf_bh* bh = shared_instance<Tf_bh>();
    bool opened = false;
    // Set up before the entry is chosen, because the window's buttons are pressed while it is
    // open; the flag proves that this ran.
    when_open(bh, [&] {
        opened = true;
        expect_on_screen(*bh);
        child<QComboBox>(bh, "cb_bhstyle")->setCurrentIndex(1);
        save_with_dialog(w, bh, "program_main_f_bh.png");
        save_screenshot(bh, "program_f_bh");
        child<QPushButton>(bh, "b_ok")->click();
    });
    ASSERT_TRUE(choose_menu_entry(w, "n_sjbh"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(data_transform_index, 1);
    const QString status = child<hover_label>(&w, "l_status2_info2")->text();
    EXPECT_TRUE(status.endsWith(QString::fromUtf8("变换1"))) << status.toStdString();

    // While a transform is in force the interval view refuses to open.
    ASSERT_TRUE(choose_menu_entry(w, "n_gqcl"));
    EXPECT_TRUE(rec.saw(interval_refused_text));

    // Button1 followed by b_ok takes the index from 1 back to 0, without which the interval view
    // below would be refused again.
    when_open(bh, [&] {
        child<QPushButton>(bh, "Button1")->click();
        child<QPushButton>(bh, "b_ok")->click();
    });
    ASSERT_TRUE(choose_menu_entry(w, "n_sjbh"));
    EXPECT_EQ(data_transform_index, 0);

    Tf_jgcl* jgcl = shared_instance<Tf_jgcl>();
    // Still true from the first window, so it must be cleared to prove that this one opens too.
    opened = false;
    when_open(jgcl, [&] {
        opened = true;
        expect_on_screen(*jgcl);
        child<QComboBox>(jgcl, "gb_jgqs")->setCurrentText("2");
        child<QRadioButton>(jgcl, "rb_jgqs")->click();
        child<QPushButton>(jgcl, "b_ok")->click();
    });
    ASSERT_TRUE(choose_menu_entry(w, "n_gqcl"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(cpdatainfo.types[cur_lottery_type].b_jgcl_style, 1);
    // Strictly below the halved count, which rounds down: of 101 draws at most 49 may remain.
    EXPECT_LT(work_set.record_count(), draws / 2);

    // Queued before the close, which asks whether to leave the program.
    rec.answers.push_back(answer::yes);
    w.close();
}
