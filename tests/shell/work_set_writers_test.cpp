// Only the GUI thread changes work_set: the forecast row is deleted, and work_set written, in the
// windows' code alone, and the jobs read the history snapshot they are handed instead of work_set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/platform/build_paths.h"
#include "support/platform/source_files.h"

namespace {

using names = std::vector<std::string>;

// The windows and their models, which run on the GUI thread; a job deletes nothing (the window
// that starts a plan job deletes the forecast row as it takes the job's snapshot,
// history_for_plan_job).
TEST(work_set_writers, the_forecast_row_is_deleted_on_the_gui_thread_only) {
    EXPECT_EQ(
        files_naming("delete_forecast_row", R"((^|[^\w])delete_forecast_row\()"),
        (names{"charts/number_grid_model.cpp", "combination/extra_zone_pages.cpp", "combination/zh_bet_commands.cpp",
               "combination/zh_bet_commands.h", "killplans/ui/tf_scfa.cpp", "killplans/ui/tf_searchgs.cpp",
               "trend/trend_grid_state.cpp", "trend/ui/vertical_chart_menu.cpp"}));
}

// What writes work_set: its rows, its count or its cursor, directly or through a reference or a
// scope; every one of these files runs on the GUI thread (the start-up, the rebuild, the windows,
// their editors and models, the loan of work_set to the analysis window).
TEST(work_set_writers, work_set_is_written_on_the_gui_thread_only) {
    const std::string methods =
        "append|edit|set_field|set_text|set_text_block|delete_row|clear|post|set_record_count|reset|set_rec_no|first|"
        "last|next|prior|move_by|restore_cursor|set_key|goto_key|open|copy_to|set_file_name|renew_content_stamp|"
        "load_bytes";
    const std::string pattern = R"((^|[^\w.>])work_set\.()" + methods +
                                R"()\(|(^|[^\w.>])work_set\.row\([^;]*\)[^;]*(\.fields\[[^\]]*\]|\.text)\s*=[^=])" +
                                R"(|t_s_dm&\s*\w+\s*=\s*work_set\b|copy_(rows_)?to\(work_set\))" +
                                R"(|scoped_work_set \w+\(work_set\))";
    EXPECT_EQ(files_naming("work_set", pattern), (names{"charts/data_transform.cpp",
                                                        "charts/number_grid_model.cpp",
                                                        "charts/ui/glfx_tab.cpp",
                                                        "combination/adv_dwpp.cpp",
                                                        "combination/custom_conditions.cpp",
                                                        "combination/extra_zone_pages.cpp",
                                                        "combination/group_dialog.cpp",
                                                        "combination/loadzb_actions.cpp",
                                                        "combination/ui/install.cpp",
                                                        "combination/zh_bet_commands.cpp",
                                                        "combination/zh_condition_listing.cpp",
                                                        "formula/lent_work_set.cpp",
                                                        "indicators/filter_export.cpp",
                                                        "indicators/series_opener.cpp",
                                                        "killplans/formula_search.cpp",
                                                        "killplans/ui/tf_fazh.cpp",
                                                        "prediction/magic_kill_schemes.cpp",
                                                        "prediction/search_plan_engine.cpp",
                                                        "prediction/search_plan_page.cpp",
                                                        "prediction/ui/magic_grid_support.h",
                                                        "shell/alarm_editor.cpp",
                                                        "shell/alarm_evaluation.cpp",
                                                        "shell/startup.cpp",
                                                        "shell/ui/tf_main.cpp",
                                                        "store/work_set_rebuild.cpp",
                                                        "trend/data_tables.cpp",
                                                        "trend/extension_series.cpp",
                                                        "trend/hns_view.cpp",
                                                        "trend/pattern_series.cpp",
                                                        "trend/series_chart_model.cpp",
                                                        "trend/trend_image_charts.cpp",
                                                        "trend/ui/pattern_tabs.cpp",
                                                        "trend/vertical_chart_forecast.cpp"}));
}

// The heavy jobs and the job runner name no work_set at all: they read the snapshot they are
// handed (their workers reach their own tables through active_work_set).
TEST(work_set_writers, the_jobs_read_no_work_set) {
    const names jobs{"charts/association_stats.cpp",
                     "killplans/plan_evaluation.cpp",
                     "killplans/plan_generator.cpp",
                     "killplans/plan_run.cpp",
                     "killplans/plan_synthesis.cpp",
                     "killplans/plan_value_job.cpp",
                     "prediction/limit_condition_search.cpp",
                     "prediction/magic_groups.cpp",
                     "prediction/magic_kill_analysis.cpp",
                     "prediction/magic_kill_optimiser.cpp",
                     "store/evaluation_job.cpp",
                     "trend/conversions.cpp"};
    const names naming = files_naming("work_set", R"((^|[^\w])work_set\b)");
    for (const std::string& job : jobs) {
        EXPECT_TRUE(std::filesystem::exists(source_folder() + "/src/" + job)) << job << " is listed but not there";
        EXPECT_EQ(std::count(naming.begin(), naming.end(), job), 0) << job << " names work_set";
    }
}

}  // namespace
