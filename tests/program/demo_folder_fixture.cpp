#include "demo_folder_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"

bool demo_folder_fixture::prepare_demo_folder() {
    std::filesystem::copy_file(program_build_folder() + "/orvanta_make_demo_folder", path("orvanta_make_demo_folder"));
    const std::string prepare =
        "bash '" + source_folder() + "/scripts/prepare-demo.sh' '" + path("") + "' >/dev/null 2>&1";
    const int status = std::system(prepare.c_str());
    EXPECT_EQ(status, 0) << prepare;
    return status == 0;
}
