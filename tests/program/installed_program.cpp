// The program-level tests run on the registrations of the whole program, made once before the
// first test exactly as main.cpp makes them before the main window.
#include <gtest/gtest.h>

#include "install_all_subsystems.h"

namespace {

class program_installed final : public ::testing::Environment {
public:
    void SetUp() override { install_all_subsystems(); }
};

[[maybe_unused]] const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new program_installed);

}  // namespace
