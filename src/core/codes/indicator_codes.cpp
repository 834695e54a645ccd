// The fixed codes and their functions, with an open-addressing hash index over the codes that is
// built at compile time, so a lookup hashes the code once and compares one or two entries.
#include "core/codes/indicator_codes.h"

#include <array>
#include <cstddef>

#include "core/indicators/amplitude_omission.h"
#include "core/store/evaluation_state.h"
#include "core/codes/indicator_families.h"
#include "core/indicators/indicators_counts.h"
#include "core/indicators/indicators_gaps.h"
#include "core/indicators/indicators_omission.h"
#include "core/indicators/indicators_position.h"
#include "core/indicators/indicators_spread.h"
#include "core/indicators/indicators_sums.h"

namespace {

// The amplitude of the omission sum. Evaluating the formula "z_ylhz" asks for nothing but this
// indicator, so its amplitude is taken directly (no interpreter, no text).
int32_t zb_z_ylhzzf() { return zb_amplitude(zb_z_ylhz); }

// Row order matters twice: fixed_indicators() hands the rows out in this order, and if a code were
// listed twice, the earlier row would be the one found. The length is written by hand and has to
// change with the rows. One row too many does not compile, but one too few does, leaving a last
// entry with an empty code that build_index would still put in the index.
constexpr std::array<fixed_indicator, 188> fixed_table{{
    {"z_num1", zb_z_num1},
    {"z_num2", zb_z_num2},
    {"z_num3", zb_z_num3},
    {"z_num4", zb_z_num4},
    {"z_num5", zb_z_num5},
    {"z_num6", zb_z_num6},
    {"z_num7", zb_z_num7},
    {"f_num1", zb_f_num1},
    {"f_num2", zb_f_num2},
    {"test", zb_test},
    {"z_num1_w", zb_z_num1_w},
    {"z_num2_w", zb_z_num2_w},
    {"z_num3_w", zb_z_num3_w},
    {"z_num4_w", zb_z_num4_w},
    {"z_num5_w", zb_z_num5_w},
    {"z_num6_w", zb_z_num6_w},
    {"z_num7_w", zb_z_num7_w},
    {"xh21", zb_xh21},
    {"xh32", zb_xh32},
    {"xh43", zb_xh43},
    {"xh54", zb_xh54},
    {"xh65", zb_xh65},
    {"xh76", zb_xh76},
    {"xh31", zb_xh31},
    {"xh42", zb_xh42},
    {"xh53", zb_xh53},
    {"xh64", zb_xh64},
    {"xh75", zb_xh75},
    {"xh41", zb_xh41},
    {"xh52", zb_xh52},
    {"xh63", zb_xh63},
    {"xh74", zb_xh74},
    {"xh51", zb_xh51},
    {"xh62", zb_xh62},
    {"xh61", zb_xh61},
    {"xh73", zb_xh73},
    {"xh72", zb_xh72},
    {"xh71", zb_xh71},
    {"xc21", zb_xc21},
    {"xc32", zb_xc32},
    {"xc43", zb_xc43},
    {"xc54", zb_xc54},
    {"xc65", zb_xc65},
    {"xc76", zb_xc76},
    {"xc31", zb_xc31},
    {"xc42", zb_xc42},
    {"xc53", zb_xc53},
    {"xc64", zb_xc64},
    {"xc75", zb_xc75},
    {"xc41", zb_xc41},
    {"xc52", zb_xc52},
    {"xc63", zb_xc63},
    {"xc74", zb_xc74},
    {"xc51", zb_xc51},
    {"xc62", zb_xc62},
    {"xc61", zb_xc61},
    {"xc73", zb_xc73},
    {"xc72", zb_xc72},
    {"xc71", zb_xc71},
    {"f_hz", zb_f_hz},
    {"f_cz", zb_f_cz},
    {"z_hz", zb_z_hz},
    {"z_hw", zb_z_hw},
    {"z_wh", zb_z_wh},
    {"z_jshe", zb_z_jshe},
    {"z_oshe", zb_z_oshe},
    {"z_zshe", zb_z_zshe},
    {"z_hshe", zb_z_hshe},
    {"z_dxqdshe", zb_z_dxqdshe},
    {"z_dxqxshe", zb_z_dxqxshe},
    {"z_dzxqdshe", zb_z_dzxqdshe},
    {"z_dzxqzshe", zb_z_dzxqzshe},
    {"z_dzxqxshe", zb_z_dzxqxshe},
    {"z_c3yshe", zb_z_c3yshe},
    {"z_c4yshe", zb_z_c4yshe},
    {"z_c5yshe", zb_z_c5yshe},
    {"z_0lhe", zb_z_0lhe},
    {"z_1lhe", zb_z_1lhe},
    {"z_2lhe", zb_z_2lhe},
    {"z_gwhe", zb_z_gwhe},
    {"z_xjhe", zb_z_xjhe},
    {"z_djhe", zb_z_djhe},
    {"z_xohe", zb_z_xohe},
    {"z_dohe", zb_z_dohe},
    {"z_xzhe", zb_z_xzhe},
    {"z_dzhe", zb_z_dzhe},
    {"z_xhhe", zb_z_xhhe},
    {"z_dhhe", zb_z_dhhe},
    {"z_dsgs", zb_z_dsgs},
    {"z_jsgs", zb_z_jsgs},
    {"z_zsgs", zb_z_zsgs},
    {"z_lmzs", zb_z_lmzs},
    {"z_wzgs", zb_z_wzgs},
    {"z_ac", zb_z_ac},
    {"z_zdjj", zb_z_zdjj},
    {"z_zxjj", zb_z_zxjj},
    {"z_jjgs", zb_z_jjgs},
    {"z_gwgs", zb_z_gwgs},
    {"z_jhlx", zb_z_jhlx},
    {"z_ohlx", zb_z_ohlx},
    {"z_zhlx", zb_z_zhlx},
    {"z_hhlx", zb_z_hhlx},
    {"z_maxlh", zb_z_maxlh},
    {"z_c3y0", zb_z_c3y0},
    {"z_c3y1", zb_z_c3y1},
    {"z_c3y2", zb_z_c3y2},
    {"z_c4y0", zb_z_c4y0},
    {"z_c4y1", zb_z_c4y1},
    {"z_c4y2", zb_z_c4y2},
    {"z_c4y3", zb_z_c4y3},
    {"z_c5y0", zb_z_c5y0},
    {"z_c5y1", zb_z_c5y1},
    {"z_c5y2", zb_z_c5y2},
    {"z_c5y3", zb_z_c5y3},
    {"z_c5y4", zb_z_c5y4},
    {"z_3fq_1qgs", zb_z_3fq_1qgs},
    {"z_3fq_2qgs", zb_z_3fq_2qgs},
    {"z_3fq_3qgs", zb_z_3fq_3qgs},
    {"z_cmgs", zb_z_cmgs},
    {"z_nmzs", zb_z_nmzs},
    {"z_lwr_lmgs", zb_z_lwr_lmgs},
    {"z_lwr_wmgs", zb_z_lwr_wmgs},
    {"z_lwr_rmgs", zb_z_lwr_rmgs},
    {"z_whlwr_lmgs_0", zb_z_whlwr_lmgs_0},
    {"z_whlwr_wmgs_0", zb_z_whlwr_wmgs_0},
    {"z_whlwr_rmgs_0", zb_z_whlwr_rmgs_0},
    {"z_whlwr_lmgs_1", zb_z_whlwr_lmgs_1},
    {"z_whlwr_wmgs_1", zb_z_whlwr_wmgs_1},
    {"z_whlwr_rmgs_1", zb_z_whlwr_rmgs_1},
    {"z_ylhz", zb_z_ylhz},
    {"z_num1yl_toall", zb_z_num1yl_toall},
    {"z_num2yl_toall", zb_z_num2yl_toall},
    {"z_num3yl_toall", zb_z_num3yl_toall},
    {"z_num4yl_toall", zb_z_num4yl_toall},
    {"z_num5yl_toall", zb_z_num5yl_toall},
    {"z_num6yl_toall", zb_z_num6yl_toall},
    {"z_num7yl_toall", zb_z_num7yl_toall},
    {"z_pd", zb_z_pd},
    {"z_sd", zb_z_sd},
    {"z_aver", zb_z_aver},
    {"f_aver", zb_f_aver},
    {"f_pd", zb_f_pd},
    {"z_num1yl", omission_of<zb_z_num1>},
    {"z_num2yl", omission_of<zb_z_num2>},
    {"z_num3yl", omission_of<zb_z_num3>},
    {"z_num4yl", omission_of<zb_z_num4>},
    {"z_num5yl", omission_of<zb_z_num5>},
    {"z_num6yl", omission_of<zb_z_num6>},
    {"z_num7yl", omission_of<zb_z_num7>},
    {"z_pdyl", omission_of<zb_z_pd>},
    {"z_sdyl", omission_of<zb_z_sd>},
    {"z_averyl", omission_of<zb_z_aver>},
    {"z_hzyl", omission_of<zb_z_hz>},
    {"z_whyl", omission_of<zb_z_wh>},
    {"z_hwyl", omission_of<zb_z_hw>},
    {"f_num1yl", omission_of<zb_f_num1>},
    {"f_num2yl", omission_of<zb_f_num2>},
    {"z_num1ylzf", omission_change_of<zb_z_num1>},
    {"z_num2ylzf", omission_change_of<zb_z_num2>},
    {"z_num3ylzf", omission_change_of<zb_z_num3>},
    {"z_num4ylzf", omission_change_of<zb_z_num4>},
    {"z_num5ylzf", omission_change_of<zb_z_num5>},
    {"z_num6ylzf", omission_change_of<zb_z_num6>},
    {"z_num7ylzf", omission_change_of<zb_z_num7>},
    {"z_pdylzf", omission_change_of<zb_z_pd>},
    {"z_sdylzf", omission_change_of<zb_z_sd>},
    {"z_averylzf", omission_change_of<zb_z_aver>},
    {"z_hzylzf", omission_change_of<zb_z_hz>},
    {"z_whylzf", omission_change_of<zb_z_wh>},
    {"z_hwylzf", omission_change_of<zb_z_hw>},
    {"f_num1ylzf", omission_change_of<zb_f_num1>},
    {"f_num2ylzf", omission_change_of<zb_f_num2>},
    {"z_num1zf", amplitude_of<zb_z_num1>},
    {"z_num2zf", amplitude_of<zb_z_num2>},
    {"z_num3zf", amplitude_of<zb_z_num3>},
    {"z_num4zf", amplitude_of<zb_z_num4>},
    {"z_num5zf", amplitude_of<zb_z_num5>},
    {"z_num6zf", amplitude_of<zb_z_num6>},
    {"z_num7zf", amplitude_of<zb_z_num7>},
    {"z_pdzf", amplitude_of<zb_z_pd>},
    {"z_sdzf", amplitude_of<zb_z_sd>},
    {"z_averzf", amplitude_of<zb_z_aver>},
    {"z_hzzf", amplitude_of<zb_z_hz>},
    {"z_hwzf", amplitude_of<zb_z_hw>},
    {"z_whzf", amplitude_of<zb_z_wh>},
    {"f_num1zf", amplitude_of<zb_f_num1>},
    {"f_num2zf", amplitude_of<zb_f_num2>},
    {"z_ylhzzf", zb_z_ylhzzf},
}};

// Runs both at compile time, when the index is built, and at run time for each lookup. The two
// must agree bit for bit, or codes would be searched for in the wrong slots. For example, "a"
// hashes to 0xE40C292C, whose low ten bits give slot 300.
constexpr uint32_t hash_code(std::string_view code) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : code) {
        // Where char is signed, a byte from 0x80 up would be sign-extended and flip the upper 24
        // bits too; the cast keeps the hash the same on every platform.
        h ^= static_cast<uint8_t>(c);
        // The product is meant to wrap modulo 2^32, which is defined for unsigned types; a signed
        // overflow here would not even compile in a constant expression.
        h *= 16777619u;
    }
    return h;
}

// The power of two lets "& (index_slots - 1)" stand in for a modulo. With 188 codes the index is
// about 18 % full, which keeps probe runs short and leaves the free slots that end them.
constexpr std::size_t index_slots = 1024;  // a power of two, well above the table size
// Cannot be 0, because 0 is the valid index of the first table row.
constexpr int16_t empty_slot = -1;

// Inserts with linear probing: a code goes into its hash slot or, when that is taken, into the
// next free one, wrapping from slot 1023 to 0. Both probe loops end only at a free slot or a
// match, so the table must stay smaller than index_slots.
constexpr std::array<int16_t, index_slots> build_index() {
    std::array<int16_t, index_slots> slots{};
    // The braces above fill the array with zeros, which would read as "row 0" in every slot, and
    // the search for a free slot would never end.
    for (auto& s : slots) s = empty_slot;
    for (std::size_t i = 0; i < fixed_table.size(); ++i) {
        std::size_t s = hash_code(fixed_table[i].code) & (index_slots - 1);
        while (slots[s] != empty_slot) s = (s + 1) & (index_slots - 1);
        // The highest row number is 187, so the narrowing to int16_t loses nothing.
        slots[s] = static_cast<int16_t>(i);
    }
    return slots;
}

// Being constexpr, the index needs no start-up step and is read-only, so lookups from several
// threads need no lock.
constexpr std::array<int16_t, index_slots> code_index = build_index();

}  // namespace

// Follows the same probe path as build_index. The match is exact and case-sensitive, and nullptr
// means the code is not in the fixed table.
indicator_fn find_fixed_indicator(std::string_view code) {
    std::size_t s = hash_code(code) & (index_slots - 1);
    // An empty slot proves the code absent, since build_index would have used that slot before
    // going further.
    for (int16_t i = code_index[s]; i != empty_slot; i = code_index[s]) {
        const fixed_indicator& entry = fixed_table[static_cast<std::size_t>(i)];
        // The slot alone proves nothing: different codes can share the low ten hash bits or have
        // been pushed along by a neighbour, so the text has to be compared.
        if (entry.code == code) return entry.fn;
        // Must stay the same step and wrap as in build_index, otherwise displaced codes are
        // missed.
        s = (s + 1) & (index_slots - 1);
    }
    return nullptr;
}

// The span refers to the static table, so it stays valid for the whole run and nothing is copied.
std::span<const fixed_indicator> fixed_indicators() { return fixed_table; }

// Tries the fixed table first and passes on to the indicator families only codes not found there,
// so a fixed code takes precedence over a family that would also accept its text.
int32_t get_zb_value(std::string_view code) {
    // Comes before the lookup because the indicator functions read the current draw and type
    // state; unknown codes pass through this check as well.
    require_evaluation_context();
    if (const indicator_fn fn = find_fixed_indicator(code)) return fn();
    // Set beforehand so that the caller gets zb_unknown_code when the family evaluation writes no
    // value.
    int32_t value = zb_unknown_code;
    evaluate_indicator_family(code, value);
    return value;
}
