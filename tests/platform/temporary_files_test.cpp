// Temporary files that writes cut short by a kill leave behind: a real kill during a write leaves
// one named as the writers name them, and the start-up sweep removes such leftovers and nothing
// else (other names, fresh files, links, other folders).
#include "platform/temporary_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/platform/test_folder.h"

namespace fs = std::filesystem;

namespace {

class temporary_files_test : public program_folder_test {
protected:
    std::vector<std::string> names_in(const std::string& relative) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path(relative))) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A file as a kill leaves it: written some minutes ago.
    void leave(const std::string& relative, int minutes_ago = 5) {
        write_file_atomic(path(relative), "part");
        fs::last_write_time(path(relative), fs::file_time_type::clock::now() - std::chrono::minutes(minutes_ago));
    }
};

TEST_F(temporary_files_test, a_write_killed_half_way_leaves_a_file_the_sweep_knows) {
    write_file_atomic(path("save/big.dat"), "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        atomic_file_writer w(path("save/big.dat"));
        w.write("half of the new content");
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::vector<std::string> left = names_in("save");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], "big.dat");
    EXPECT_TRUE(is_atomic_write_temporary(left[1])) << left[1];
    EXPECT_EQ(left[1].size(), std::string("big.dat.tmp").size() + 9);

    EXPECT_EQ(remove_stale_temporary_files(path("save"), false, 0), 1);
    EXPECT_EQ(names_in("save"), std::vector<std::string>{"big.dat"});
    EXPECT_EQ(read_file_bytes(path("save/big.dat")), "old");
}

TEST_F(temporary_files_test, names_of_temporary_files) {
    for (const char* name : {"a.tmp000000000", "basedata0.rec.tmp123456789", "exitset.zh.tmp999999999"})
        EXPECT_TRUE(is_atomic_write_temporary(name)) << name;
    for (const char* name : {".tmp123456789", "a.tmp12345678", "a.tmp1234567890x", "a.tmp12345678x", "a.TMP123456789",
                             "a.tmp123456789.bak", "a.tmp", "a.zh"})
        EXPECT_FALSE(is_atomic_write_temporary(name)) << name;
}

TEST_F(temporary_files_test, the_sweep_takes_only_stale_leftovers_of_the_folders_it_is_given) {
    make_folders(path("save/tdsh"));
    make_folders(path("mine"));
    leave("save/control.ini.tmp000000042");
    leave("save/tdsh/hmsh0.txt.tmp123456789");
    leave("save/notes.tmp42");
    leave("save/fresh.xml.tmp555555555", 0);  // perhaps being written right now
    leave("mine/x.tmp123456789");
    fs::create_symlink(path("mine/x.tmp123456789"), path("save/link.tmp111111111"));

    EXPECT_EQ(remove_stale_temporary_files(path("save"), false), 1);
    EXPECT_EQ(names_in("save"),
              (std::vector<std::string>{"fresh.xml.tmp555555555", "link.tmp111111111", "notes.tmp42", "tdsh"}));
    EXPECT_EQ(names_in("save/tdsh"), std::vector<std::string>{"hmsh0.txt.tmp123456789"});
    EXPECT_EQ(remove_stale_temporary_files(path("save"), true), 1);
    EXPECT_TRUE(names_in("save/tdsh").empty());
    EXPECT_TRUE(file_exists(path("mine/x.tmp123456789")));  // neither the link nor what it names went
    EXPECT_EQ(remove_stale_temporary_files(path("nowhere"), true), 0);
}

// Saves beside the user's files (bet lists, .zh files, profile archives) are swept by no start: each
// write removes the stale leftovers of its own target first, and no other file.
TEST_F(temporary_files_test, a_write_removes_the_stale_leftovers_of_its_own_target_wherever_it_is) {
    make_folders(path("elsewhere"));
    leave("elsewhere/bets.txt.tmp000000001");
    leave("elsewhere/bets.txt.tmp000000002");
    leave("elsewhere/bets.txt.tmp000000003", 0);  // perhaps being written right now
    leave("elsewhere/other.txt.tmp000000004");
    leave("elsewhere/xbets.txt.tmp000000005");
    leave("elsewhere/bets.txt.bak.tmp000000006");
    write_file_atomic(path("elsewhere/bets.txt"), "new");
    EXPECT_EQ(names_in("elsewhere"),
              (std::vector<std::string>{"bets.txt", "bets.txt.bak.tmp000000006", "bets.txt.tmp000000003",
                                        "other.txt.tmp000000004", "xbets.txt.tmp000000005"}));
    // The writer in parts (the bet lists) the same.
    leave("elsewhere/big.zh.tmp000000007");
    {
        atomic_file_writer w(path("elsewhere/big.zh"));
        w.write("part one, ");
        w.write("part two");
        w.commit();
    }
    EXPECT_FALSE(file_exists(path("elsewhere/big.zh.tmp000000007")));
    EXPECT_EQ(read_file_bytes(path("elsewhere/big.zh")), "part one, part two");
}

TEST_F(temporary_files_test, a_failed_or_abandoned_write_leaves_no_temporary_file) {
    make_folders(path("elsewhere/taken"));  // a folder where the file should go: the rename fails
    EXPECT_THROW(write_file_atomic(path("elsewhere/taken"), "data"), io_error);
    {
        atomic_file_writer abandoned(path("elsewhere/a.txt"));
        abandoned.write("half");
    }
    EXPECT_EQ(names_in("elsewhere"), std::vector<std::string>{"taken"});
}

}  // namespace
