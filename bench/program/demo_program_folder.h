#pragma once
// The program folder of a whole-program benchmark: a temporary folder filled as scripts/prepare-demo.sh
// fills the demo (the real 双色球 history), made the program's folder, and removed again at its end.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app_dir.h"
#include "support/platform/demo_folder.h"

class demo_program_folder {
public:
    // `name` tells the benchmark's folder from another's: orvanta-bench-<name>.<pid> in the temporary folder.
    explicit demo_program_folder(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("orvanta-bench-" + name + "." + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        set_app_dir(folder_.string() + "/");
        failed_ = fill_demo_folder(folder_.string() + "/");
    }
    ~demo_program_folder() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    demo_program_folder(const demo_program_folder&) = delete;
    demo_program_folder& operator=(const demo_program_folder&) = delete;
    // What went wrong while filling it; empty when it is ready.
    const std::string& failed() const { return failed_; }

private:
    std::filesystem::path folder_;
    std::string failed_;
};
