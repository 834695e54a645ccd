#include "formula/install.h"

#include "core/store/store_registry.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/functions_matrix.h"
#include "formula/operator_priorities.h"
#include "formula/tgs.h"

void install_formula() {
    // The function families of the condition-formula language.
    register_aggregate_functions();
    register_draw_filter_functions();
    register_matrix_functions();
    register_combine_functions();
    register_class_functions();
    // The compiler and the interpreter are globals; start-up fills the operator table and lets the
    // formula-based indicator families evaluate through the interpreter.
    register_step(program_step::formula_engines, [] {
        fill_operator_priorities();
        install_tgs_formula_hook();
    });
}
