#pragma once
// A program folder of its own (app_dir, with database/ and save/ but no save/tdsh) and a working
// set under the test's control, for the kill-number window's tables and files. The window's
// kept choices of the control file are put back afterwards, and type slot 0 when a test used it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/control_file.h"
#include "killplans/scs_file.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

class kill_plans_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = (std::filesystem::temp_directory_path() / "orvanta-tests" /
                   (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid())))
                      .string();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ + "/database");
        std::filesystem::create_directories(folder_ + "/save");
        previous_app_dir_ = app_dir();
        set_app_dir(folder_ + "/");
        tdsh_controls() = default_tdsh_controls();
    }
    void TearDown() override {
        if (saved_type_) lottery_types[0] = *saved_type_;
        tdsh_controls() = default_tdsh_controls();
        set_app_dir(previous_app_dir_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }
    // The real 双色球 history in type slot 0, its zones labelled 红球 and 蓝球.
    void use_ssq_type() {
        if (!saved_type_) saved_type_ = lottery_types[0];
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        cur_lottery_type = 0;
        lottery_types[0].main_label = "红球";
        lottery_types[0].extra_label = "蓝球";
        lottery_types[0].lotto_style = 1;
    }
    // The same, ready for the formulas of an evaluation.
    void use_ssq_for_evaluation() {
        use_ssq_type();
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    // A self-defined kill file on the first number (首号, 1..28) whose every formula is `formula`.
    static scs_plans first_number_plans(const std::string& formula) {
        scs_plans scs;
        scs.code = "z_num1";
        scs.caption = "首号";
        scs.from = 1;
        scs.to = 28;
        for (std::string& f : scs.plans.all()) f = formula;
        return scs;
    }
    std::string path(const std::string& relative) const { return folder_ + "/" + relative; }
    std::string utf8_file(const std::string& relative) const { return gbk_to_utf8(read_file_bytes(path(relative))); }
    static std::string repeated(const std::string& line, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += line + "\r\n";
        return text;
    }

    std::string folder_;
    std::string previous_app_dir_;

private:
    std::optional<tcpstyle> saved_type_;
};
