#include "formula/evaluation_context.h"

#include "store/indicators/zones.h"
#include "store/evaluation_state.h"
#include "store/work_set_rebuild.h"
#include "formula/operator_priorities.h"
#include "formula/tgs.h"

void prepare_evaluation_context() {
    require_type_state_unfrozen();
    discard_evaluation_context();  // a step that raises leaves the engines marked not ready
    fill_operator_priorities();
    install_tgs_formula_hook();
    build_zone_tables();
    mark_evaluation_context_ready();
}

void rebuild_work_set_and_context() {
    try {
        rebuild_work_set();
    } catch (...) {
        try {
            prepare_evaluation_context();
        } catch (...) {  // the rebuild's error is the one the caller reports
        }
        throw;
    }
    prepare_evaluation_context();
}
