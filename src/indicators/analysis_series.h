#pragma once
// The series an opener hands to the analysis window when it names an indicator code or a formula
// instead of giving the values.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The value of the code or formula on every draw of work_set, oldest first; empty when the text
// does not compile (on the current draw). The first error of an evaluation travels to the caller,
// as does the state_error of an evaluation context that is not ready; the cursor of work_set is
// put back in every case.
std::optional<std::vector<int32_t>> formula_series(std::string_view formula);
