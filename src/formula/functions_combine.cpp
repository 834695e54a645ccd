/*
 * Ties each combine name to the builder of its node class and to the fewest arguments a call may
 * give. The evaluators find their named arguments by position, so a minimum has to change together
 * with the argument list its node reads.
 */
#include "formula/functions_combine.h"

#include "formula/function_registry.h"

void register_combine_functions() {
    // The fewest arguments: the named ones a function reads, plus one formula where the result
    // without formulas is undefined (an omission or a run of nothing, a formula chosen by index).
    register_formula_function("combine_filter", build_function_node<tbtreenode_combine_filter>, 2);
    // Low and high alone are enough: with no conditions the count stays 0, so the result is 1 when
    // low is at most 0, else 0.
    register_formula_function("combine_cond", build_function_node<tbtreenode_combine_cond>, 2);
    register_formula_function("combine", build_function_node<tbtreenode_combine>, 1);
    // The named arguments lead here, so the minimum cannot depend on k: with k = 2 a first tested
    // value needs 2 + 4 = 6 arguments, and a shorter call evaluates to 0.
    register_formula_function("combine_hmzh", build_function_node<tbtreenode_combine_hmzh>, 3);
    register_formula_function("combine_ycz", build_function_node<tbtreenode_combine_ycz>, 2);
    register_formula_function("combine_ycz_hz", build_function_node<tbtreenode_combine_ycz_hz>, 1);
    register_formula_function("combine_yl_toall", build_function_node<tbtreenode_combine_yl_toall>, 2);
    register_formula_function("combine_cs", build_function_node<tbtreenode_combine_cs>, 4);
    // Five named arguments plus one formula for k to choose.
    register_formula_function("combine_lwr", build_function_node<tbtreenode_combine_lwr>, 6);
    register_formula_function("combine_count", build_function_node<tbtreenode_combine_count>, 2);
    register_formula_function("combine_count_v", build_function_node<tbtreenode_combine_count_v>, 1);
    // With no value there is no digit to read, and evaluation would throw conversion_error.
    register_formula_function("combine_wdxt", build_function_node<tbtreenode_combine_wdxt>, 1);
    register_formula_function("combine_num_ylz", build_function_node<tbtreenode_combine_num_ylz>, 2);
    register_formula_function("combine_num_ylz_last", build_function_node<tbtreenode_combine_num_ylz_last>, 3);
    register_formula_function("combine_num_cs", build_function_node<tbtreenode_combine_num_cs>, 3);
    register_formula_function("combine_num_cs_hz", build_function_node<tbtreenode_combine_num_cs_hz>, 2);
    register_formula_function("combine_relation", build_function_node<tbtreenode_combine_relation>, 4);
    register_formula_function("combine_relation_hz", build_function_node<tbtreenode_combine_relation_hz>, 2);
    // Only p, N and mode are required, as no formulas means no pairs to count.
    register_formula_function("combine_relation_count", build_function_node<tbtreenode_combine_relation_count>, 3);
}
