/*
 * Compiles a formula, evaluates its tree over the draws of work_set and passes the values on only
 * when the series is complete.
 */
#include "indicators/analysis_series.h"

#include <exception>
#include <utility>

#include "store/draw_tables.h"
#include "formula/draw_values.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"

std::optional<std::vector<int32_t>> formula_series(std::string_view formula) {
    const tnode_cell tree = formula_compiler.compile(formula);
    if (tree.is_nil()) return std::nullopt;
    value_series<int32_t> series = series_of(tree, work_set);
    // A partial series is not returned; the first recorded error is raised again with its own
    // type.
    if (!series.complete()) std::rethrow_exception(series.errors.front().error);
    return std::move(series.values);
}
