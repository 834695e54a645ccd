// The formula layer's globals that a test must leave as it found them: the rank-picking formulas of
// the prediction methods. (The interpreter's last error and the catalogue's last lookup are
// scratch that every evaluation overwrites, and the operator table is filled once on first use;
// they are not watched.)
#include <string>

#include "formula/codes/digit_codes.h"
#include "support/checks/global_state_check.h"

namespace {

std::string method_formulas_fingerprint() {
    std::string f;
    for (const std::string& m : predict_method_formulas) f += m + "|";
    return f;
}

// The prediction page loads them from its settings file when it is made.
[[maybe_unused]] const bool checked =
    check_global("predict_method_formulas", loaded_at_start(method_formulas_fingerprint));

}  // namespace
