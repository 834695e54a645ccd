#pragma once
// The real start-up and close sequences on a fresh program folder: the store, formula and stats
// layers and the shell's stores installed, plus what a test's subsystem adds (install_more).
#include <string>

#include "formula/install.h"
#include "shell/install.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "stats/install.h"
#include "store/install.h"
#include "store/store_registry.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"

class program_start_fixture : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    // The stores and steps of a higher subsystem the test starts with.
    virtual void install_more(logic_contract&) {}
    void start() {
        install_store();
        install_formula();
        install_stats();
        logic_contract contract;
        install_shell_logic(contract);
        install_more(contract);
        register_logic(contract);
        started = startup.run_create();
    }
    void write_history(const std::string& relative, const std::string& name) {
        write_history_file(path(relative), name);
    }

    recording_messages rec;
    program_stores stores;
    startup_sequence startup{stores};
    shutdown_sequence shutdown{stores, startup};
    bool started = false;
};
