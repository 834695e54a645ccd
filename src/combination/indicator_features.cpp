/*
 * Tells how an indicator's value follows from a candidate's numbers, so that a caller can work it
 * out without running the indicator there. The declarations pair identifier codes with a feature;
 * features() resolves the codes through the formula identifier table once and keeps a map keyed by
 * function, which feature_of reads. additive_function does the like for draw-filter calls, going
 * by name and first argument alone.
 */
#include "combination/indicator_features.h"

#include <array>
#include <map>
#include <string>

#include "formula/identifier_table.h"

namespace {

struct declared {
    std::string_view code;
    candidate_feature feature;
};

constexpr candidate_feature add = candidate_feature::additive;

// The size is written out: a row too many does not compile, but a row taken out without lowering
// 74 leaves a value-initialised entry at the end.
constexpr std::array<declared, 74> declarations{{
    {"z_hz", add},
    {"z_wh", add},
    {"z_jshe", add},
    {"z_oshe", add},
    {"z_zshe", add},
    {"z_hshe", add},
    {"z_dxqdshe", add},
    {"z_dxqxshe", add},
    {"z_dzxqdshe", add},
    {"z_dzxqzshe", add},
    {"z_dzxqxshe", add},
    {"z_c3yshe", add},
    {"z_c4yshe", add},
    {"z_c5yshe", add},
    {"z_0lhe", add},
    {"z_1lhe", add},
    {"z_2lhe", add},
    {"z_gwhe", add},
    {"z_xjhe", add},
    {"z_djhe", add},
    {"z_xohe", add},
    {"z_dohe", add},
    {"z_xzhe", add},
    {"z_dzhe", add},
    {"z_xhhe", add},
    {"z_dhhe", add},
    {"z_dsgs", add},
    {"z_jsgs", add},
    {"z_zsgs", add},
    {"z_gwgs", add},
    {"z_c3y0", add},
    {"z_c3y1", add},
    {"z_c3y2", add},
    {"z_c4y0", add},
    {"z_c4y1", add},
    {"z_c4y2", add},
    {"z_c4y3", add},
    {"z_c5y0", add},
    {"z_c5y1", add},
    {"z_c5y2", add},
    {"z_c5y3", add},
    {"z_c5y4", add},
    {"z_cmgs", add},
    {"z_nmzs", add},
    {"z_twycgs", add},
    {"z_ylhz", add},
    {"z_lwr_lmgs", add},
    {"z_lwr_wmgs", add},
    {"z_lwr_rmgs", add},
    {"z_num1", add},
    {"z_num2", add},
    {"z_num3", add},
    {"z_num4", add},
    {"z_num5", add},
    {"z_num6", add},
    {"z_num7", add},
    {"z_num1yl_toall", add},
    {"z_num2yl_toall", add},
    {"z_num3yl_toall", add},
    {"z_num4yl_toall", add},
    {"z_num5yl_toall", add},
    {"z_num6yl_toall", add},
    {"z_num7yl_toall", add},
    {"z_zds", candidate_feature::largest},
    {"z_zxs", candidate_feature::smallest},
    {"z_kd", candidate_feature::span},
    {"z_lmzs", candidate_feature::adjacent_pairs},
    {"z_ac", candidate_feature::ac_value},
    {"z_wzgs", candidate_feature::distinct_tails},
    {"z_hw", candidate_feature::sum_last_digit},
    {"jgf", candidate_feature::fixed},
    {"zqs", candidate_feature::fixed},
    {"f_num1", candidate_feature::fixed},
    {"f_num2", candidate_feature::fixed},
}};

const std::map<indicator_fn, candidate_feature>& features() {
    // Built on the first call and not refreshed later, so the identifier table has to resolve the
    // codes by then.
    static const std::map<indicator_fn, candidate_feature> by_fn = [] {
        std::map<indicator_fn, candidate_feature> m;
        // A code that resolves to null is left out, and when two codes lead to the same function
        // emplace keeps the feature of the earlier row.
        for (const declared& d : declarations)
            if (const indicator_fn fn = find_formula_identifier(d.code)) m.emplace(fn, d.feature);
        return m;
    }();
    return by_fn;
}

}  // namespace

candidate_feature feature_of(indicator_fn fn) {
    const auto& m = features();
    const auto it = m.find(fn);
    return it == m.end() ? candidate_feature::none : it->second;
}

bool additive_function(std::string_view name, int32_t first_argument) {
    if (name == "e_hmzh") return first_argument == 0;
    return name == "e_fq" || name == "e_selffq" || name == "e_ys";
}

indicator_fn sum_indicator() { return find_formula_identifier("z_hz"); }
