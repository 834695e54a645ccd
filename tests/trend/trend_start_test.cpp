// The trend window's store in the program's start-up and close: the default chart file loads with
// the start, and one that cannot be read is never written over.
#include <string>

#include <gtest/gtest.h>

#include "formula/install.h"
#include "platform/files.h"
#include "shell/install.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "stats/install.h"
#include "store/install.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "support/shell/program_start_fixture.h"
#include "trend/install.h"
#include "trend/vergrid_files.h"

namespace {

class program_start_test : public program_start_fixture {
protected:
    void install_more(logic_contract& c) override { install_trend_logic(c); }
};

TEST_F(program_start_test, the_trend_charts_load_at_start_and_a_damaged_default_file_is_never_written_over) {
    write_history("database/basedata0.rec", "ssq.txt");  // 6 + 1 numbers under the original play way
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    const std::string file = vergrid_default_file_name();
    EXPECT_EQ(file, path("save/vergrid_p61.vg"));
    EXPECT_TRUE(file_exists(file));  // a first start writes the skeleton
    EXPECT_TRUE(stores.loaded(vergrid_default_store));
    EXPECT_FALSE(stores.loaded(store_id{"zhgl_xml"}));  // the search-plan page loads its file itself

    write_file_atomic(file, "<ver_grid><grid_class0>");
    rec.clear();
    start();
    EXPECT_FALSE(started);
    EXPECT_EQ(startup.failed_step(), "vergrid_default");
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("vergrid_p61.vg"), std::string::npos);
    ASSERT_TRUE(shutdown.save_all());
    EXPECT_EQ(read_file_bytes(file), "<ver_grid><grid_class0>");
}

}  // namespace
