#pragma once
// Tests of the whole program on the folder scripts/run.sh starts it on, prepared by
// scripts/prepare-demo.sh from what the repository ships: the real 双色球 history.
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

class demo_folder_fixture : public program_folder_test {
protected:
    // Fills the test folder as the demo is prepared; false (with the test failed) when that fails.
    bool prepare_demo_folder();

    saved_store_state kept_;  // the store's globals as the test found them, put back after it
    recording_messages rec;
};
