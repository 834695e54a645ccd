/*
 * Gives each test its own empty program folder in the system temp directory and makes it the
 * global app_dir until TearDown puts the previous one back. The folder name joins the test's name
 * and the process id, so test processes running side by side do not share files.
 */
#pragma once
// The trend page's tests: a fresh program folder (database/ and save/) as app_dir over a working
// set under the test's control.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/app_dir.h"
#include "support/store/work_set_fixture.h"

class trend_page_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = (std::filesystem::temp_directory_path() / "orvanta-tests" /
                   (std::string("trend.") + info->name() + "." + std::to_string(::getpid())))
                      .string();
        // Process ids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ + "/database");
        std::filesystem::create_directories(folder_ + "/save");
        previous_app_dir_ = app_dir();
        set_app_dir(folder_);
    }
    void TearDown() override {
        set_app_dir(previous_app_dir_);
        // The overload with an error code does not throw on failure.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }
    std::string path(const std::string& relative) const { return folder_ + "/" + relative; }

private:
    std::string folder_;
    std::string previous_app_dir_;
};
