// The kill-number window's choices (control.ini) with the whole program installed: a first start
// does not write them, the close writes their defaults.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "shell/ui/tf_main.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

namespace {

class control_defaults_test : public program_folder_test {
protected:
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
    recording_messages rec;
};

TEST_F(control_defaults_test, a_first_start_writes_nothing_and_the_close_writes_the_defaults) {
    {
        Tf_main w;
        w.show();
        EXPECT_FALSE(file_exists(path("save/control.ini")));
        rec.answers.push_back(answer::yes);
        EXPECT_TRUE(w.close());
    }
    const ini_file control(path("save/control.ini"));
    EXPECT_EQ(control.read_integer("tdsh", "i_hmsh_fa", -1), 0);
    EXPECT_EQ(control.read_integer("tdsh", "i_hmsh_gsgs", -1), 8);
    EXPECT_EQ(control.read_integer("tdsh", "i_ddtj_gsgs", -1), 50);
    EXPECT_FALSE(control.value_exists("tdsh", "i_ddtj_lbxs"));
}

}  // namespace
