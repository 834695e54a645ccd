#pragma once
// The combination tests' world: a working set under the test's control, the formula engines ready,
// the condition lists empty, the current type a combination or digit game of the test's choosing,
// and every message box recorded, and a program folder of the test's own (the window writes its
// restore sets there; it holds the shipped advanced parts). Everything is put back afterwards.
#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"
#include "condition_builders.h"
#include "store/combo_list.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"
#include "combination/zh_model.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/evaluation_context.h"
#include "platform/app_dir.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

class combination_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid());
        for (char& c : leaf) c = c == '/' ? '_' : c;
        folder_ = std::filesystem::temp_directory_path() / "orvanta-tests" / leaf;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "database");
        std::filesystem::create_directories(folder_ / "save");
        // The advanced parts as the program folder ships them: the window reads them when made.
        std::filesystem::copy_file(shipped_files_folder() + "/database/funcpart.fp",
                                   folder_ / "database" / "funcpart.fp");
        previous_app_dir_ = app_dir();
        set_app_dir(folder_.string());
        prepare_evaluation_context();
        register_aggregate_functions();
        saved_type_ = lottery_types[cur_lottery_type];
        saved_subtab_ = zh_window_model().active_subtab();
        saved_page_ = zh_window_model().active_page();
        saved_candidate_ = combo_candidate;
        empty_lists();
    }
    void TearDown() override {
        empty_lists();
        combo_candidate = saved_candidate_;  // the tester's candidate, which the runs overwrite
        clear_combo_list();
        lottery_types[cur_lottery_type] = saved_type_;
        // A window made on the shared model opens on the tab chosen last: the next test's window
        // opens where it would have without this test.
        zh_window_model().note_shown_subtab(saved_subtab_);
        zh_window_model().note_shown_page(saved_page_);
        set_app_dir(previous_app_dir_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }

    // The functions the condition groups and packed groups are written in, and no group members.
    static void ready_condition_groups() {
        register_combine_functions();
        register_draw_filter_functions();
        cond_group_members.count = 0;
    }
    // The functions the advanced builders write: combine_cond, e_whzh, e_zx2m and e_3zbtz.
    static void ready_advanced_functions() {
        ready_condition_groups();
        register_class_functions();
    }
    // A file below the test's program folder.
    std::string path(const std::string& relative) const { return (folder_ / relative).string(); }

    static void empty_lists() {
        for (tselfzb* l :
             {&custom_indicator_conds, &regular_indicator_conds, &blue_indicator_conds, &extra_indicator_conds})
            l->count = 0;
        cond_group_members.count = 0;
        number_group_conds.count = 0;
        tail_group_conds.count = 0;
        number_group_conds_tmp.count = 0;
    }

    // work_set := the real 双色球 history, a 6 of 1..33 + 1 of 1..16 combination game.
    void use_ssq() {
        set_type("双色球", true, "红号", "蓝号");
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        ASSERT_GT(work_set.record_count(), 3000);
    }
    // work_set := a few draws of a 3-digit game over 0..9.
    void use_three_digits() {
        set_type("排列三", false, "", "");
        use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 1}}, 0, 9, 0);
    }
    void set_type(const std::string& name, bool combination, const std::string& main, const std::string& extra) {
        tcpstyle& t = lottery_types[cur_lottery_type];
        t.name = name;
        t.lotto_style = combination ? 1 : 0;
        t.main_label = main;
        t.extra_label = extra;
    }

    recording_messages messages;

private:
    tcpstyle saved_type_;
    std::string saved_subtab_;
    std::string saved_page_;
    std::array<uint8_t, 8> saved_candidate_{};
    std::filesystem::path folder_;
    std::string previous_app_dir_;
};
