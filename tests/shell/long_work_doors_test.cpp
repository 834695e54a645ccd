// Long work has one way to run: run_long_job, whose runner alone starts the progress dialog; a
// step on the GUI thread shows the wait box through a wait_scope, which hides it however the step
// ends, so no window pairs show_wait calls of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform/source_files.h"

TEST(long_work, has_one_runner_and_no_bare_wait_box_pairs) {
    using names = std::vector<std::string>;
    EXPECT_EQ(files_naming("run_with_progress", R"(\brun_with_progress\()"),
              (names{"shell/ui/desktop_services.cpp", "shell/ui/long_job_runner.cpp", "shell/ui/long_job_runner.h"}));
    EXPECT_EQ(files_naming("show_wait", R"(\bshow_wait\()"), (names{"shell/wait_box.cpp", "shell/wait_box.h"}));
}
