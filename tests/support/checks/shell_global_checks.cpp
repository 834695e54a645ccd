// The shell's globals that a test must leave as it found them: the data-view state, the analysis
// window's components, and the alarms with their history (as a program start loads them). The
// tickers and the server's answers, which every start fills anew, are not watched.
#include <string>

#include "shell/alarm_data.h"
#include "shell/startup_objects.h"
#include "support/checks/global_state_check.h"

namespace {

std::string data_view_fingerprint() {
    std::string f = std::to_string(data_transform_index) + " " + std::to_string(playway_changing()) + " components " +
                    std::to_string(zbpxz_zj1_count);
    for (const tzbpxz_zj1& c : zbpxz_zj1_list)
        if (!c.name.empty())
            f += "|" + c.name + "/" + std::to_string(c.class_count) + "/" + std::to_string(c.first_column);
    return f;
}

std::string alarms_fingerprint() {
    std::string f = std::to_string(alarm_list().size());
    for (const talarminfodata& a : alarm_list()) f += "|" + a.str_caption + "/" + a.str_zb + "/" + a.str_param;
    const talarm_calc& h = alarm_history();
    f += " history " + std::to_string(h.b_cur);
    for (std::size_t i = 0; i < h.history.size(); ++i)
        f += "|" + h.str_qs[i] + "/" + std::to_string(h.history[i].size());
    return f;
}

[[maybe_unused]] const bool checked =
    check_global("the data-view state and analysis components", data_view_fingerprint) &&
    check_global("the alarms and their history", loaded_at_start(alarms_fingerprint));

}  // namespace
