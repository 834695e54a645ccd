// The program itself, started as its user starts it on an empty program folder: a termination
// signal that comes while a message of the first start is open writes the program's files and ends
// it within 5 seconds, and no box opens after the signal. The program reports each box it opens on
// its standard error stream (ORVANTA_MESSAGE_REPORT), which tells the test when the message is open.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "combination/zh_condition_file.h"
#include "killplans/control_file.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "prediction/ssjh_library.h"
#include "store/settings.h"
#include "support/platform/build_paths.h"
#include "support/platform/test_folder.h"

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

// The program started from its own copy in `folder`, which is then its program folder; its standard
// error stream is read through a pipe. Killed at the end of the test if it still runs.
class started_program {
public:
    explicit started_program(const std::string& folder) {
        std::filesystem::copy_file(program_build_folder() + "/orvanta", folder + "orvanta");
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        error_stream_ = ends[0];
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
        std::vector<std::string> settings{"ORVANTA_MESSAGE_REPORT=1"};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 && entry.rfind("QT_QPA_PLATFORM=offscreen", 0) != 0) continue;
            settings.push_back(entry);
        }
        if (!std::getenv("QT_QPA_PLATFORM")) settings.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> env;
        for (std::string& s : settings) env.push_back(s.data());
        env.push_back(nullptr);
        std::string program = folder + "orvanta";
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv, env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        ::close(ends[1]);
        if (pid_ > 0) process_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));  // readable once it ends
    }
    ~started_program() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {error_stream_, process_}) {
            if (fd >= 0) ::close(fd);
        }
    }
    started_program(const started_program&) = delete;
    started_program& operator=(const started_program&) = delete;

    bool started() const { return pid_ > 0 && process_ >= 0 && error_stream_ >= 0; }
    void send(int signal_number) const { ::kill(pid_, signal_number); }

    // Waits for a line of the error stream that starts with `prefix`; false at the deadline or when
    // the stream ends first.
    bool wait_for_line(const std::string& prefix, clock_type::time_point deadline) {
        for (;;) {
            if (const std::size_t found = find_line(prefix); found != std::string::npos) {
                read_ = text_.find('\n', found) + 1;
                return true;
            }
            if (!read_more(deadline)) return false;
        }
    }
    // Waits for the end of the process; false at the deadline. Its exit status in `status`.
    bool wait_for_end(clock_type::time_point deadline, int& status) {
        pollfd watched{process_, POLLIN, 0};
        if (::poll(&watched, 1, milliseconds_until(deadline)) != 1) return false;
        ended_ = ::waitpid(pid_, &status, 0) == pid_;
        while (read_more(clock_type::now())) {
        }
        return ended_;
    }
    // What the error stream said after the last line waited for.
    std::string said_since() const { return text_.substr(read_); }
    // Whether it said a line that starts with `prefix` after the last line waited for.
    bool said_line(const std::string& prefix) const { return find_line(prefix) != std::string::npos; }

private:
    static int milliseconds_until(clock_type::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }
    std::size_t find_line(const std::string& prefix) const {
        for (std::size_t at = read_; at < text_.size();) {
            const std::size_t end = text_.find('\n', at);
            if (end == std::string::npos) return std::string::npos;
            if (text_.compare(at, prefix.size(), prefix) == 0) return at;
            at = end + 1;
        }
        return std::string::npos;
    }
    bool read_more(clock_type::time_point deadline) {
        pollfd watched{error_stream_, POLLIN, 0};
        if (::poll(&watched, 1, milliseconds_until(deadline)) != 1) return false;
        char buffer[4096];
        const ssize_t n = ::read(error_stream_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int error_stream_ = -1;
    int process_ = -1;
    bool ended_ = false;
    std::string text_;
    std::size_t read_ = 0;
};

class unattended_end_test : public program_folder_test {};

TEST_F(unattended_end_test, a_signal_during_the_first_start_s_message_saves_and_ends_within_5_seconds) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal_number));
        const std::string folder = path(std::string(::sigabbrev_np(signal_number)) + "/");
        std::filesystem::create_directories(folder + "database");
        std::filesystem::create_directories(folder + "save");
        set_app_dir(folder);
        // Written only by the close, one of each subsystem that has files of its own.
        const std::vector<std::string> close_files{datainfo_file_name(), app_path(zh_exit_file), control_file_name(),
                                                   ssjh_gs_library_file_name()};

        started_program program(folder);
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(program.wait_for_line("message: ", clock_type::now() + std::chrono::seconds(60)))
            << program.said_since();
        for (const std::string& file : close_files) ASSERT_FALSE(file_exists(file)) << file;

        const clock_type::time_point sent = clock_type::now();
        program.send(signal_number);
        int status = 0;
        ASSERT_TRUE(program.wait_for_end(sent + std::chrono::seconds(5), status)) << program.said_since();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        for (const std::string& file : close_files) EXPECT_TRUE(file_exists(file)) << file;
        EXPECT_FALSE(program.said_line("message: ")) << program.said_since();  // no box opened
    }
}

}  // namespace
