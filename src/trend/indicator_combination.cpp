/*
 * Turns the seven indicator edits and a function choice into one formula text, then into a chart
 * title. build_combination_formula first has combination_code_list reduce the edits to codes, then
 * appends the trimmed parameters in the positions that combination_param_boxes lists them. A saved
 * line travels the other way, through combination_edits_of_line back into edits. Nothing is kept
 * between calls.
 */
#include "trend/indicator_combination.h"

#include "store/lookup_routines.h"
#include "trend/extension_series.h"
#include "trend/pattern_series.h"

std::string combination_code_list(const std::array<std::string, 7>& edits) {
    std::string list;
    for (const std::string& e : edits) {
        // Blank edits are skipped before the comma is added, so filled first and third edits give
        // "a,b" with no gap.
        if (extend_trim(e).empty()) continue;
        if (!list.empty()) list += ",";
        list += indicator_edit_code(e);
    }
    return list;
}

std::string build_combination_formula(const combination_params& p) {
    const std::string list = combination_code_list(p.edits);
    std::array<std::string, 5> a;
    for (std::size_t i = 0; i < 5; ++i) a[i] = extend_trim(p.params[i]);
    switch (p.function) {
    case combination_function::feature: return "combine(" + list + "," + std::to_string(p.feature) + ")";
    case combination_function::omission: return "combine_yl_toall(" + list + "," + a[0] + ")";
    case combination_function::counts:
        return "combine_cs(" + list + "," + a[0] + "," + a[1] + "," + a[2] + "," + a[3] + ")";
    case combination_function::cold_hot:
        return "combine_lwr(" + list + "," + a[0] + "," + a[1] + "," + a[2] + "," + a[3] + "," + a[4] + ")";
    case combination_function::range: return "combine_count(" + list + "," + a[0] + "," + a[1] + ")";
    case combination_function::values: {
        const std::string v = extend_trim(p.value_list);
        // An empty value list drops its comma too: "1,2" ends the formula in ",jgf,1,2)", an empty
        // one in ",jgf)".
        return "combine_count_v(" + list + ",jgf" + (v.empty() ? "" : "," + v) + ")";
    }
    case combination_function::tail_pattern: return "combine_wdxt(" + list + ")";
    }
    return {};
}

std::string combination_title(const combination_params& p, const std::string& formula) {
    // The range test guards the array index; any other case falls back to the formula as title.
    if (p.function == combination_function::feature && p.feature >= 0 && p.feature < 30)
        return std::string("当前指标组合的") + combination_features[static_cast<std::size_t>(p.feature)] + "的走势图";
    return formula + "的走势图";
}

std::vector<combination_param_box> combination_param_boxes(combination_function f) {
    switch (f) {
    case combination_function::omission: return {{"指标序数", "1"}};
    case combination_function::counts:
        return {{"统计期数", "5"}, {"最少出现次数", "3"}, {"最多出现次数", "5"}, {"0代表重复不累加", "1"}};
    case combination_function::cold_hot:
        return {{"统计期数", "5"}, {"冷码上界", "1"}, {"热码下界", "3"}, {"0代表重复不累加", "1"}, {"指标序数", "1"}};
    case combination_function::range: return {{"下限值", "1"}, {"上限值", "2"}};
    default: return {};
    }
}

std::array<std::string, 7> combination_edits_of_line(const std::string& line) {
    std::array<std::string, 7> edits;
    const std::vector<std::string> codes = combination_line_codes(extend_trim(line));
    // Codes after the seventh are ignored, and an unknown code leaves its own slot empty without
    // shifting the later ones.
    for (std::size_t i = 0; i < 7 && i < codes.size(); ++i) {
        std::string caption;
        std::string set_name;
        if (find_indicator_by_code(codes[i], caption, set_name)) edits[i] = caption + " " + codes[i];
    }
    return edits;
}
