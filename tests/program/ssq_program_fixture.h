#pragma once
// Tests of the whole program on a test folder holding the real 双色球 history, with the messages
// it shows recorded and the store's globals put back after each test.
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"

class ssq_program_fixture : public program_folder_test {
    saved_store_state kept_;

protected:
    void SetUp() override {
        program_folder_test::SetUp();
        write_history_file(path("database/basedata0.rec"), "ssq.txt");
    }
    recording_messages rec;
};
