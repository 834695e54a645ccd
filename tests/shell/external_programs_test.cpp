// Finding the calculator, the text editor and the help files: absolute paths and absolute PATH
// folders only, never the current folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"
#include "shell/external_programs.h"
#include "support/platform/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks how a program name becomes a full path and where the help files are looked for. The
// fixture fills bin1 with entries that must be passed over and bin2 with real programs, then makes
// the test's folder the current one, so a lookup relative to it would find something and fail a
// test. Most lookups get their folder list as an argument, while first_installed reads PATH, which
// its test replaces and puts back. The current folder belongs to the whole process, so it is saved
// and restored around each test.
class external_programs : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        make_folders(path("bin1"));
        make_folders(path("bin2"));
        make_folders(path("bin1/kcalc"));  // a folder of that name is no program
        put(path("bin1/gedit"), false);    // not executable
        put(path("bin2/gedit"), true);
        put(path("bin2/kcalc"), true);
        put(path("calc"), true);  // stands in the current folder
        previous_cwd_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        // Done before the base's own TearDown, so the process no longer stands in the test's
        // folder when that runs.
        fs::current_path(previous_cwd_);
        program_folder_test::TearDown();
    }
    static void put(const std::string& file, bool executable) {
        write_file_atomic(file, "#!/bin/sh\n");
        // The modes are 0700 and 0600, so the two kinds of file differ in the execute bit alone.
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::path previous_cwd_;
};

TEST_F(external_programs, bare_names_are_found_in_absolute_path_folders_in_order) {
    // The second entry ends in a slash; the results below contain just one, so it is not doubled.
    const std::string list = path("bin1") + ":" + path("bin2") + "/";
    // bin1 comes first, but its gedit can't be executed, and the search goes on to bin2 instead of
    // giving up.
    EXPECT_EQ(find_program("gedit", list), path("bin2") + "/gedit");
    EXPECT_EQ(find_program("kcalc", list), path("bin2") + "/kcalc");
    EXPECT_EQ(find_program("xcalc", list), "");
    EXPECT_EQ(find_program("", list), "");
}

TEST_F(external_programs, the_current_folder_is_never_searched) {
    // Empty and relative entries of PATH all mean folders relative to where the program stands.
    for (const std::string& list : {std::string(""), std::string(":"), std::string("."), std::string("./"),
                                    std::string("bin2"), path("bin1") + "::."}) {
        EXPECT_EQ(find_program("calc", list), "") << list;
        EXPECT_EQ(find_program("gedit", list), "") << list;
    }
    // A name with a slash that is not absolute is refused too, although both files exist as seen
    // from the current folder.
    EXPECT_EQ(find_program("./calc", path("bin2")), "");
    EXPECT_EQ(find_program("bin2/gedit", path("bin2")), "");
}

TEST_F(external_programs, an_absolute_path_is_taken_as_it_is_when_executable) {
    // The empty list shows that an absolute path needs no search, though the checks for a regular,
    // executable file still apply.
    EXPECT_EQ(find_program(path("calc"), ""), path("calc"));
    EXPECT_EQ(find_program(path("bin1/gedit"), ""), "");
    EXPECT_EQ(find_program(path("bin1/kcalc"), ""), "");
}

TEST_F(external_programs, the_first_installed_candidate_wins) {
    // Copied into a string, because the pointer from getenv may go stale once setenv changes the
    // variable.
    const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (path("bin1") + ":" + path("bin2")).c_str(), 1);
    // The first name is in neither folder. kcalc and gedit both are, and kcalc wins by its place
    // in the list.
    EXPECT_EQ(first_installed({"gnome-calculator", "kcalc", "gedit"}), path("bin2") + "/kcalc");
    EXPECT_EQ(first_installed({"nothing-here"}), "");
    setenv("PATH", old_path.c_str(), 1);
    // The order of these lists matters, as first_installed takes the earliest hit: xdg-open is
    // tried only after every other editor.
    EXPECT_EQ(calculator_candidates().front(), "gnome-calculator");
    EXPECT_EQ(text_editor_candidates().back(), "xdg-open");
}

TEST_F(external_programs, help_files_are_built_on_the_program_folder) {
    EXPECT_EQ(help_file_path(), path("database/help.html"));
    EXPECT_EQ(help_start_page_path(), path("help.htm"));
}

}  // namespace
