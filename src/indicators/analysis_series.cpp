#include "indicators/analysis_series.h"

#include "core/store/draw_tables.h"
#include "core/store/row_restore.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"

std::optional<std::vector<int32_t>> formula_series(std::string_view formula) {
    const row_restore restore(work_set);
    const tnode_cell tree = formula_compiler.compile(formula);
    if (tree.is_nil()) return std::nullopt;
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(work_set.record_count()));
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        work_set.set_rec_no(r);
        values.push_back(evaluate_cell(tree));
    }
    return values;
}
