// The window tests run on what the program registers up to the combination window, in the
// program's order, so the window has its frame's own commands.
#include <gtest/gtest.h>

#include "combination/ui/install.h"
#include "stats/install.h"
#include "store/install.h"
#include "formula/install.h"
#include "indicators/ui/install.h"
#include "shell/ui/install.h"

namespace {

class combination_installed final : public ::testing::Environment {
public:
    void SetUp() override {
        install_store();
        install_formula();
        install_stats();
        install_shell();
        install_indicators();
        install_combination();
    }
};

[[maybe_unused]] const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new combination_installed);

}  // namespace
