// A first start and close on an empty program folder, with the whole program installed: the close
// writes every file it names, whichever subsystem owns it.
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

}  // namespace
