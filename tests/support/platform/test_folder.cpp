/*
 * Parses draw history text into records and gives each test its own program folder under the
 * system's temporary directory. SetUp builds the folder and points app_dir at it, keeping the old
 * value, which TearDown restores before it deletes the folder. Paths are joined onto folder_,
 * which ends in a slash and is set only by SetUp.
 */
#include "support/platform/test_folder.h"
#include "support/platform/build_paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/app_dir.h"

std::string test_data_path(const std::string& name) { return test_data_folder() + "/" + name; }

std::vector<parsed_draw> read_history_text(const std::string& name) {
    std::ifstream in(test_data_path(name));
    // Without tests/data every history test would fail obscurely; say why at once.
    if (!in) throw std::runtime_error("draw history not found: " + test_data_path(name));
    std::vector<parsed_draw> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        parsed_draw d{};
        // A line that does not begin with a number, such as a blank one, gives no record.
        if (!(fields >> d.issue)) continue;
        int n;
        while (fields >> n) d.numbers.push_back(n);
        out.push_back(d);
    }
    return out;
}

void program_folder_test::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto base = std::filesystem::temp_directory_path() / "orvanta-tests";
    // The process id keeps test programs that run at the same time out of each other's folders.
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid());
    for (char& c : leaf) {
        // Parameterized tests have a slash in their names, which would otherwise make further
        // folder levels.
        if (c == '/' || c == ' ') c = '_';
    }
    const auto dir = base / leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "database");
    std::filesystem::create_directories(dir / "save");
    folder_ = dir.string() + "/";
    previous_app_dir_ = app_dir();
    set_app_dir(folder_);
}

void program_folder_test::TearDown() {
    set_app_dir(previous_app_dir_);
    // With an error_code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string program_folder_test::path(const std::string& relative) const { return folder_ + relative; }
