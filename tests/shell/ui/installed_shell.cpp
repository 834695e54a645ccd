// The window tests run on what the program registers up to the shell, in the program's order
// (install_all_subsystems), so the main window has its stores, steps, commands and slots. The pages
// of the later subsystems stay placeholders here.
#include <gtest/gtest.h>

#include "stats/install.h"
#include "store/install.h"
#include "formula/install.h"
#include "shell/ui/install.h"

namespace {

class shell_installed final : public ::testing::Environment {
public:
    void SetUp() override {
        install_store();
        install_formula();
        install_stats();
        install_shell();
    }
};

[[maybe_unused]] const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new shell_installed);

}  // namespace
