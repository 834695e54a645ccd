#include "formula/identifier_table.h"

#include <algorithm>
#include <array>

#include "core/indicators/indicators_counts.h"
#include "core/indicators/indicators_gaps.h"
#include "core/indicators/indicators_omission.h"
#include "core/indicators/indicators_position.h"
#include "core/indicators/indicators_spread.h"
#include "core/indicators/indicators_sums.h"

namespace {

#define ID(code) formula_identifier{#code, zb_##code}

constexpr std::array identifiers{
    ID(zqs),
    ID(jgf),
    ID(z_num1),
    ID(z_num2),
    ID(z_num3),
    ID(z_num4),
    ID(z_num5),
    ID(z_num6),
    ID(z_num7),
    ID(z_hz),
    ID(z_hw),
    ID(z_wh),
    ID(z_jshe),
    ID(z_oshe),
    ID(z_zshe),
    ID(z_hshe),
    ID(z_dxqdshe),
    ID(z_dxqxshe),
    ID(z_dzxqdshe),
    ID(z_dzxqzshe),
    ID(z_dzxqxshe),
    ID(z_c3yshe),
    ID(z_c4yshe),
    ID(z_c5yshe),
    ID(z_0lhe),
    ID(z_1lhe),
    ID(z_2lhe),
    ID(z_gwhe),
    ID(z_xjhe),
    ID(z_djhe),
    ID(z_xohe),
    ID(z_dohe),
    ID(z_xzhe),
    ID(z_dzhe),
    ID(z_xhhe),
    ID(z_dhhe),
    ID(test),
    ID(z_dxhm),
    ID(z_zxhm),
    ID(z_pd),
    ID(z_sd),
    ID(z_kd),
    ID(z_c3ys),
    ID(z_c4ys),
    ID(z_c6ys),
    ID(z_c7ys),
    ID(z_c8ys),
    ID(z_c9ys),
    ID(z_zds),
    ID(z_zxs),
    ID(z_zjs),
    ID(z_ymgs),
    ID(z_twycgs),
    ID(z_szycgs),
    ID(z_dxmj),
    ID(z_zxmj),
    ID(z_dds),
    ID(z_xlgs),
    ID(z_zxlgs),
    ID(z_yxlgs),
    ID(z_js),
    ID(z_wjh),
    ID(z_fwjh),
    ID(z_jwh),
    ID(z_aver),
    ID(z_dsgs),
    ID(z_jsgs),
    ID(z_zsgs),
    ID(z_cmgs),
    ID(z_lmzs),
    ID(z_nmzs),
    ID(z_wzgs),
    ID(z_ac),
    ID(z_zdjj),
    ID(z_zxjj),
    ID(z_jjgs),
    ID(z_gwgs),
    ID(z_jhlx),
    ID(z_ohlx),
    ID(z_zhlx),
    ID(z_hhlx),
    ID(z_maxlh),
    ID(z_c3y0),
    ID(z_c3y1),
    ID(z_c3y2),
    ID(z_c4y0),
    ID(z_c4y1),
    ID(z_c4y2),
    ID(z_c4y3),
    ID(z_c5y0),
    ID(z_c5y1),
    ID(z_c5y2),
    ID(z_c5y3),
    ID(z_c5y4),
    ID(z_lwr_lmgs),
    ID(z_lwr_wmgs),
    ID(z_lwr_rmgs),
    ID(z_whlwr_lmgs_0),
    ID(z_whlwr_wmgs_0),
    ID(z_whlwr_rmgs_0),
    ID(z_whlwr_lmgs_1),
    ID(z_whlwr_wmgs_1),
    ID(z_whlwr_rmgs_1),
    ID(z_ylhz),
    ID(f_num1yl_toall),
    ID(f_num2yl_toall),
    ID(z_num1yl_toall),
    ID(z_num2yl_toall),
    ID(z_num3yl_toall),
    ID(z_num4yl_toall),
    ID(z_num5yl_toall),
    ID(z_num6yl_toall),
    ID(z_num7yl_toall),
    ID(z_num1wsyl_toall),
    ID(z_num2wsyl_toall),
    ID(z_num3wsyl_toall),
    ID(z_num4wsyl_toall),
    ID(z_num5wsyl_toall),
    ID(z_num6wsyl_toall),
    ID(z_num7wsyl_toall),
    ID(f_num1),
    ID(f_num2),
};

#undef ID

static_assert(identifiers.size() == 122);

// The same bindings sorted by name, for the lookup.
struct sorted_table {
    std::array<formula_identifier, identifiers.size()> entries;
    sorted_table() : entries(identifiers) {
        std::sort(entries.begin(), entries.end(),
                  [](const formula_identifier& a, const formula_identifier& b) { return a.name < b.name; });
    }
};

const sorted_table& by_name() {
    static const sorted_table table;
    return table;
}

}  // namespace

std::span<const formula_identifier> formula_identifiers() { return identifiers; }

indicator_fn find_formula_identifier(std::string_view name) {
    const auto& entries = by_name().entries;
    const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const formula_identifier& e, std::string_view n) { return e.name < n; });
    return (it != entries.end() && it->name == name) ? it->fn : nullptr;
}

int32_t zb_no_value() { return indicator_no_value; }
