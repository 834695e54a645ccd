// The window tests above the shell see their windows as a new user does: in the skin that the
// program's settings choose by default, whose padding and borders take room from every button,
// combo and spin box. A test that changes the skin leaves this one on again at its end.
// ORVANTA_TEST_SKIN=<index> runs them in another built-in skin instead, or with -1 in the plain look
// (ctest's <program>.plain), so the text-fit check of every window can be run over each look.
#include <QtGlobal>
#include <gtest/gtest.h>

#include "shell/ui/skins.h"
#include "store/settings.h"

namespace {

class default_skin final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        bool chosen = false;
        const int asked = qEnvironmentVariableIntValue("ORVANTA_TEST_SKIN", &chosen);
        const int index = chosen ? asked : tcpdatainfo{}.i_skin_index;
        if (active_style_sheet() != skin_style_sheet(index)) activate_skin(index);
    }
};

class default_skin_installed final : public ::testing::Environment {
public:
    void SetUp() override { ::testing::UnitTest::GetInstance()->listeners().Append(new default_skin); }
};

[[maybe_unused]] const ::testing::Environment* const default_skin_environment =
    ::testing::AddGlobalTestEnvironment(new default_skin_installed);

}  // namespace
