// The window tests run on what the program registers up to the prediction windows that they need,
// in the program's order, so the page's dialogs answer their requests.
#include <gtest/gtest.h>

#include "formula/install.h"
#include "prediction/ui/install.h"
#include "shell/ui/install.h"
#include "stats/install.h"
#include "store/install.h"

namespace {

class prediction_installed final : public ::testing::Environment {
public:
    void SetUp() override {
        install_store();
        install_formula();
        install_stats();
        install_shell();
        install_prediction();
    }
};

[[maybe_unused]] const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new prediction_installed);

}  // namespace
