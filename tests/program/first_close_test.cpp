// A first start and close on an empty program folder, with the whole program installed: the close
// writes every file it names, whichever subsystem owns it, and says nothing after its question of
// the windows the user never opened.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/zh_condition_file.h"
#include "killplans/control_file.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "prediction/predict_xml.h"
#include "prediction/zhgl_xml.h"
#include "shell/alarm_files.h"
#include "shell/ui/tf_main.h"
#include "store/indicator_sets.h"
#include "store/settings.h"
#include "prediction/ssjh_library.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "trend/vergrid_files.h"

namespace {

class first_close_test : public program_folder_test {
protected:
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
    recording_messages rec;
};

TEST_F(first_close_test, a_first_start_and_close_on_an_empty_folder_writes_every_file_the_close_names) {
    std::filesystem::remove_all(path("database"));
    std::filesystem::remove_all(path("save"));
    std::vector<std::string> files;
    {
        Tf_main w;
        w.show();
        // Named after the play way, which the start has chosen by now.
        files = {path("database/basedata0.rec"), control_file_name(),        datainfo_file_name(),
                 app_path(zh_exit_file),         default_predict_xml_file(), zhgl_xml_path(),
                 ssjh_gs_library_file_name(),    default_alarm_set_file(),   alarm_calc_file(),
                 own_indicator_sets_file_name(), vergrid_default_file_name()};
        rec.answers.push_back(answer::yes);
        ASSERT_TRUE(w.close());
    }
    for (const std::string& file : files) EXPECT_TRUE(file_exists(file)) << file;
}

TEST_F(first_close_test, the_close_says_nothing_of_a_page_the_user_never_opened) {
    // The combination window's files are missing (funcpart.fp, the 常用指标 catalogue); the close
    // makes that window to write its exit conditions.
    Tf_main w;
    w.show();
    ASSERT_FALSE(w.page_made("f_zh"));
    rec.clear();
    rec.answers.push_back(answer::yes);
    ASSERT_TRUE(w.close());
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"是否退出本软件？"});
    EXPECT_TRUE(file_exists(app_path(zh_exit_file)));
}

TEST_F(first_close_test, the_combination_window_says_its_missing_files_when_the_user_first_opens_it) {
    const std::vector<std::string> said{"缺少高级条件的相关文件。", "vava中缺少常用指标的相关文件。"};
    // Opened at once, and made first by an end that went on (a logout the user cancelled).
    for (const bool made_for_an_end : {false, true}) {
        SCOPED_TRACE(made_for_an_end ? "made for an end" : "opened at once");
        Tf_main w;
        w.show();
        rec.clear();
        if (made_for_an_end) {
            w.save_unattended();
            EXPECT_TRUE(rec.log.empty());
        }
        ASSERT_TRUE(w.click_menu_item("n_zh"));
        EXPECT_EQ(rec.texts(), said);
        rec.clear();
        ASSERT_TRUE(w.click_menu_item("n_zhgl"));
        ASSERT_TRUE(w.click_menu_item("n_zh"));
        EXPECT_TRUE(rec.log.empty());
    }
}

}  // namespace
