#include "formula/install.h"

#include "store/store_registry.h"
#include "store/work_set_rebuild.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/functions_matrix.h"

void install_formula() {
    // The function families of the condition-formula language.
    register_aggregate_functions();
    register_draw_filter_functions();
    register_matrix_functions();
    register_combine_functions();
    register_class_functions();
    // The working set, and the engines readied for its counts and range; the quick update and the
    // close of the draw maintenance run the same step.
    register_step(program_step::rebuild_work_set,
                  [] {
                      restore_default_playway_if_invalid();
                      rebuild_work_set_and_context();
                  },
                  {.start = 100});
    // For the windows that rebuild or transform work_set themselves.
    register_step(program_step::evaluation_context, [] { prepare_evaluation_context(); });
}
