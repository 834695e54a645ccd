#pragma once
// A folder of the test's own for the files it writes and reads, removed with it.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

class scratch_folder {
public:
    scratch_folder() {
        static std::atomic<int> made{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("orvanta-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~scratch_folder() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    // A path inside the folder.
    std::string operator()(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};
