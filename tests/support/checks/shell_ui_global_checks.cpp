// The shell window layer's global: the main window that the other windows reach as f_main.
#include <cstdint>
#include <string>

#include "shell/ui/tf_main.h"
#include "support/checks/global_state_check.h"

namespace {

[[maybe_unused]] const bool checked =
    check_global("f_main", [] { return std::to_string(reinterpret_cast<std::uintptr_t>(f_main)); });

}  // namespace
