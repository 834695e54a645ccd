/*
 * Copies the built demo-folder tool into the target folder, then has the shell run the preparation
 * script on that folder.
 */
#include "support/platform/demo_folder.h"

#include <cstdlib>
#include <filesystem>

#include "support/platform/build_paths.h"

std::string fill_demo_folder(const std::string& folder) {
    std::filesystem::copy_file(program_build_folder() + "/orvanta_make_demo_folder",
                               folder + "orvanta_make_demo_folder", std::filesystem::copy_options::overwrite_existing);
    const std::string prepare =
        "bash '" + source_folder() + "/scripts/prepare-demo.sh' '" + folder + "' >/dev/null 2>&1";
    // A status other than 0 returns the command for the test's message; a failed copy throws
    // before this point.
    return std::system(prepare.c_str()) == 0 ? std::string() : prepare;
}
