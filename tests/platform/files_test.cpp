/*
 * Checks the file helpers on a real folder and the checked integer functions on their edge values.
 * The write tests look at the folder as well as at the content, since a replacement has to be
 * complete or leave the old file alone. The arithmetic tests tell overflow, division by zero and
 * range apart by exception type.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/app_dir.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "support/platform/test_folder.h"

class files_test : public program_folder_test {};

TEST_F(files_test, atomic_write_replaces_content_and_leaves_no_temporary) {
    const std::string p = path("save/a.txt");
    write_file_atomic(p, "old");
    write_file_atomic(p, "new content");
    EXPECT_EQ(read_file_bytes(p), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path("save"))) ++entries;
    // A temporary file left beside the target would make this 2.
    EXPECT_EQ(entries, 1);
}

TEST_F(files_test, failed_write_keeps_old_file_and_names_it) {
    const std::string p = path("missing-folder/a.txt");
    try {
        write_file_atomic(p, "x");
        FAIL() << "expected io_error";
    } catch (const io_error& e) {
        EXPECT_NE(std::string(e.what()).find(p), std::string::npos);
    }
    // A read-only folder: the old file survives.
    const std::string q = path("save/keep.txt");
    write_file_atomic(q, "keep");
    // Without write permission on the folder no new file can be created in it or renamed over the
    // old one.
    std::filesystem::permissions(path("save"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {  // root ignores permissions
        EXPECT_THROW(write_file_atomic(q, "lost"), io_error);
    }
    // The permissions return before the read, so the folder can also be removed afterwards.
    std::filesystem::permissions(path("save"), std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_EQ(read_file_bytes(q), "keep");
    }
}

TEST_F(files_test, app_path_builds_on_app_dir_with_slashes) {
    EXPECT_EQ(app_path("database\\cps.typ"), folder_ + "database/cps.typ");
    EXPECT_EQ(app_dir().back(), '/');
}

TEST(checked_int, raises_distinct_errors) {
    EXPECT_THROW(checked_add(2147483647, 1), overflow_error);
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_THROW(checked_mul(65536, 65536), overflow_error);
    EXPECT_THROW(checked_div(1, 0), division_error);
    EXPECT_THROW(checked_mod(1, 0), division_error);
    // The negated smallest int is 2147483648, one more than an int holds.
    EXPECT_THROW(checked_div(-2147483647 - 1, -1), overflow_error);
    // Division rounds towards zero: -7 = -3 * 2 - 1.
    EXPECT_EQ(checked_mod(-7, 2), -1);
    EXPECT_EQ(checked_div(-7, 2), -3);
    EXPECT_THROW(checked_byte(256), range_error);
}
