// The combination subsystem's state that a test must leave as it found it: the accepted values of
// the second-zone pages' built-in conditions and the second-zone result list.
#include <string>

#include "combination/extra_zone_data.h"
#include "support/checks/global_state_check.h"

namespace {

std::string value_sets_fingerprint(const textra_value_sets& sets) {
    std::string f;
    for (const value_list& v : sets) {
        f += std::to_string(v.size());
        for (const int32_t x : v.values()) f += "," + std::to_string(x);
        f += "|";
    }
    return f;
}

std::string extra_zone_fingerprint() {
    const int32_t n = extra_result_count();
    const std::size_t rows = n > 0 && n <= extra_result_capacity ? static_cast<std::size_t>(n) : 0;
    return value_sets_fingerprint(blue_cond_values()) + " " + value_sets_fingerprint(extra_cond_values()) + " " +
           std::to_string(n) + " " + bytes_fingerprint(extra_result_list().data(), rows * sizeof(textra_result));
}

[[maybe_unused]] const bool checked = check_global("the second-zone conditions and results", extra_zone_fingerprint);

}  // namespace
