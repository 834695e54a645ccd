#pragma once
// Test helpers: a fresh program folder per test (app_dir points at it, with database/ and save/),
// and paths of the real draw histories in tests/data.
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The real histories: "ssq.txt", "qlc.txt", "fc3d.txt", "pls.txt".
std::string test_data_path(const std::string& name);

struct parsed_draw {
    int issue;
    std::vector<int> numbers;
};
// Reads one of the real history text files (issue, blank, numbers).
std::vector<parsed_draw> read_history_text(const std::string& name);

class program_folder_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Absolute path below the test's program folder.
    std::string path(const std::string& relative) const;
    std::string folder_;
    std::string previous_app_dir_;
};
