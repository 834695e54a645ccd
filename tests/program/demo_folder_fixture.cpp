/*
 * Runs the demo preparation on the test folder, where an empty returned text means success.
 */
#include "demo_folder_fixture.h"

#include <string>

#include <gtest/gtest.h>

#include "support/platform/demo_folder.h"

bool demo_folder_fixture::prepare_demo_folder() {
    const std::string failed = fill_demo_folder(path(""));
    EXPECT_EQ(failed, "");
    return failed.empty();
}
