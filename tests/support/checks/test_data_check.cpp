// Before any test runs: the real draw histories that the tests read are there. Without them every
// history test would fail in its own way (and a fixture's tear-down may then meet a state its
// set-up never made). GoogleTest would only skip the tests after a failed environment, which ctest
// counts as passed; so the program says what is missing and ends with a failure before its first
// test.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"

namespace {

class test_data_environment final : public ::testing::Environment {
public:
    void SetUp() override {
        bool missing = false;
        for (const char* name : {"ssq.txt", "qlc.txt", "fc3d.txt", "pls.txt"}) {
            const std::string file = test_data_folder() + "/" + name;
            if (std::filesystem::is_regular_file(file)) continue;
            std::fprintf(stderr, "draw history not found: %s\n", file.c_str());
            missing = true;
        }
        if (!missing) return;
        std::fprintf(stderr, "The tests read the real draw histories in tests/data of the source tree; no test ran.\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }
};

[[maybe_unused]] const bool test_data_checked = [] {
    ::testing::AddGlobalTestEnvironment(new test_data_environment);
    return true;
}();

}  // namespace
