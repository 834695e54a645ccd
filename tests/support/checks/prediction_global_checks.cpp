// The prediction subsystem's state that a test must leave as it found it: the search plans, the
// formula library, the limit search's hits and the prediction schemes (the stores a program start
// loads count as they were). The plans' file follows the program folder of each start.
#include <string>

#include "prediction/limit_search_hits.h"
#include "prediction/predict_xml.h"
#include "prediction/ssjh_library.h"
#include "prediction/zhgl_items.h"
#include "support/checks/global_state_check.h"

namespace {

std::string plans_fingerprint() {
    const tzhgl_ssjh_item& items = zhgl_ssjh_items();
    std::string f = std::to_string(items.bln_ssjh_sort) + std::to_string(items.bln_ssjh_nolong) +
                    std::to_string(items.bln_ssjh_getzh);
    for (const tzhgl_ssjh_item_data& d : items.data) {
        if (d.str_ssjh_mm.empty()) break;
        f += "|" + d.str_ssjh_mm + "/" + d.str_ssjh_item_type + "/" + std::to_string(d.b_ssjh_fa);
    }
    return f;
}

std::string library_fingerprint() {
    std::string f = std::to_string(ssjh_gs_library().size());
    for (const tzhgl_ssjh_gs_library& e : ssjh_gs_library()) f += "|" + e.formula;
    f += " schemes " + std::to_string(mlszh_schemes().size());
    for (const tmlszh_fa& s : mlszh_schemes()) f += "|" + s.str_fa_name + "/" + std::to_string(s.i_count);
    return f;
}

[[maybe_unused]] const bool checked =
    check_global("the search plans", loaded_at_start(plans_fingerprint)) &&
    check_global("the formula library and schemes", loaded_at_start(library_fingerprint)) &&
    check_global("limit_search_hits", [] { return std::to_string(limit_search_hits().count); });

}  // namespace
