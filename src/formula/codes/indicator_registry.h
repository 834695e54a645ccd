/*
 * Holds one compile-time table that ties an indicator's code to its function, its uses, its name
 * and its range, together with the helpers that cut smaller tables out of it. An entry is built
 * from a function, or from a function paired with a whole-table pass, and its range bounds stay
 * symbolic until resolve() is called. Consumers choose entries through the three predicates:
 * count_in_registry first gives the size, then derive_from_registry fills an array of that size in
 * the same order. The table is constant, so nothing has to be registered or initialised at run
 * time.
 */
#pragma once
// The indicator registry: every per-draw indicator of the system declared once, with the function
// that computes it, where it is known (a code of get_zb_value, an identifier of the formula
// languages, or both) and its catalogue name and value range. The fixed-code table of
// get_zb_value, the catalogue of get_zb_name and the compilers' identifier table are derived from
// it at compile time.
//
// The entries stand in catalogue order (the order pickers list them in); the values without a
// catalogue entry and the identifiers of the formula languages only follow.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/indicators/amplitude_omission.h"
#include "store/indicators/indicator_fn.h"
#include "store/indicators/indicator_series.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_position.h"
#include "store/indicators/indicators_spread.h"
#include "store/indicators/indicators_sums.h"

// One bound of a catalogue range: a constant, or a value of the current type and play way
// (main_max + offset, main_max x work_main_count, work_main_count + offset, type_extra_max).
struct range_bound {
    // The kind selects the formula and value supplies its number. With main_max 33 and
    // work_main_count 6, main_max_plus with -3 gives 30, main_max_times_k gives 198 and k_plus
    // with -1 gives 5. A new kind needs a branch in resolve() and, to be usable in the table like
    // the others, a helper in indicator_ranges.
    enum kind_t : uint8_t { constant, main_max_plus, main_max_times_k, k_plus, extra_max };
    // The defaults make an empty range_bound the constant 0. Unnamed entries carry such a pair, so
    // a range of 0 to 0 there means that no range was given, not that the value is always 0.
    kind_t kind = constant;
    int32_t value = 0;  // the constant, or the offset
    // Not constexpr, unlike the table itself, because the answer depends on the type and play way
    // in force at the time of the call. A resolved number should therefore not be kept across a
    // change of type; keep the bound and resolve it again.
    int32_t resolve() const;
};

// Where an indicator is known besides the catalogue.
enum indicator_uses : uint8_t {
    // The values are bits and not just a numbering: 1 stands for the fixed code, 2 for the
    // identifier, and 0 has neither bit. is_code() and is_identifier() test them with a mask, so a
    // further use would need the next free bit, 4, rather than the next number.
    name_only = 0,         // a catalogue name without a value (get_zb_value answers -999)
    code_only = 1,         // a fixed code of get_zb_value
    formula_only = 2,      // an identifier of the formula languages
    // Equals code_only | formula_only, 1 + 2 = 3, and so passes both mask tests. A test written as
    // uses == code_only would miss these entries; go through the predicates instead.
    code_and_formula = 3,  // both, bound to the same function
};

// One row of the registry. What an entry can do is spread over separate fields: uses tells where
// it can be computed, display_name whether it is listed, and series whether a table pass exists.
// These do not imply each other: "xh21zf" is listed without a function, "z_num6ylzf" has a code
// but is not listed, and "zqs" is known to the formula languages only.
struct indicator_entry {
    // The key by which an indicator is known, both as a fixed code and as an identifier. It is a
    // view and owns no text; the table passes string literals, which live as long as the program.
    // An entry built from a temporary string would be left dangling.
    std::string_view code;
    // Null in the table for the name_only entries, for example "f_hzzf". Code that calls through
    // it must first make sure that the entry is a code or an identifier, which in the table means
    // that a function was given.
    indicator_fn fn = nullptr;
    // Starts as name_only, the value without any bit, so a default entry claims no function and
    // agrees with the null fn above.
    indicator_uses uses = name_only;
    // Also a view on a literal. Being empty is the only mark of an entry outside the catalogue, so
    // giving an unnamed entry a text here is enough to make in_catalogue() true; it should then
    // get a sensible range as well.
    std::string_view display_name;  // empty: no catalogue entry
    // Lower end of the catalogue range. The pair low and high only describes the indicator:
    // nothing in the entry clips what fn returns to it. Either end may depend on the type, as in
    // "z_aver", whose range is 3 to main_max - 3, or 3..30 when main_max is 33.
    range_bound low;
    range_bound high;
    // Stands for the same indicator as fn, so both have to give the same value for a draw. Whoever
    // changes the rule in one of them has to change the other, or the result would depend on which
    // way it was computed.
    indicator_series_fn series = nullptr;  // its pass over a whole table, where one applies

    // Needed because std::array fills positions without an initialiser with default entries. Such
    // an entry has an empty code, no use bits and no name, so all three predicates answer false
    // for it.
    constexpr indicator_entry() = default;
    // impl may be written in the table as a bare function, as nullptr, or as a pair in braces such
    // as {zb_z_ylhz, ylhz_series}; its two parts are stored separately in fn and series. Name and
    // bounds come last with defaults, so an entry outside the catalogue can stop after uses.
    constexpr indicator_entry(std::string_view c, indicator_impl impl, indicator_uses u, std::string_view name = {},
                              range_bound l = {}, range_bound h = {})
        : code(c), fn(impl.fn), uses(u), display_name(name), low(l), high(h), series(impl.series) {}

    // The mask keeps the lowest bit: code_only gives 1 & 1 = 1 and code_and_formula 3 & 1 = 1,
    // while formula_only gives 2 & 1 = 0. A true answer says nothing about a catalogue name.
    constexpr bool is_code() const { return (uses & code_only) != 0; }
    // Tests the second bit: 2 & 2 and 3 & 2 are both 2, while 1 & 2 is 0. An entry such as "z_hz"
    // therefore passes this test and is_code() and goes into both derived tables, with one
    // function behind them.
    constexpr bool is_identifier() const { return (uses & formula_only) != 0; }
    // Looks at the name alone, not at uses. Entries that are only a name count as listed although
    // they have no value, so being in the catalogue must not be taken as permission to call fn.
    constexpr bool in_catalogue() const { return !display_name.empty(); }
};

namespace indicator_ranges {
// The braces fill the members in the order of their declaration, kind and then value; swapping the
// two in range_bound would break the helpers here. A fixed bound resolves to the same number for
// every type, such as 9 as the upper end of a last digit.
constexpr range_bound fixed(int32_t v) { return {range_bound::constant, v}; }
// The offset is added, so a smaller bound needs a negative one. "z_zdjj" uses -1 because the
// widest gap runs from number 1 to the highest one: with main_max 33 that is 33 - 1 = 32.
constexpr range_bound from_main_max(int32_t offset = 0) { return {range_bound::main_max_plus, offset}; }
// A generous upper end for sums over part of a draw: k numbers of at most main_max each cannot add
// up to more than main_max x k, 33 x 6 = 198 for example. It takes no offset, and value is set to
// 0.
constexpr range_bound from_main_max_times_k() { return {range_bound::main_max_times_k, 0}; }
// Without an argument this is the number of main numbers, the upper end for indicators that count
// numbers of a draw. Runs of neighbours use -1, since k numbers in a row have k - 1 neighbouring
// pairs: six numbers, five pairs.
constexpr range_bound from_k(int32_t offset = 0) { return {range_bound::k_plus, offset}; }
// Serves as the upper end of "f_num1" and of its amplitude "f_num1zf", whose ranges follow the
// type. "f_num2" has a fixed 12 instead, so a type with other limits does not change that range.
constexpr range_bound from_extra_max() { return {range_bound::extra_max, 0}; }
}  // namespace indicator_ranges

namespace indicator_registry_table {
using namespace indicator_ranges;

// An entry without a catalogue name.
constexpr indicator_entry unnamed(std::string_view code, indicator_impl impl, indicator_uses uses) {
    // Leaves out name and bounds, so the defaults of the constructor apply: an empty name, which
    // keeps the entry out of the catalogue, and 0 for both ends. The uses still have to be given,
    // as they decide which derived tables take the entry.
    return indicator_entry(code, impl, uses);
}

// Names follow the catalogue; "f_num1" is named by the extra-zone label of the current type at
// lookup time. The seventh-position line codes have no range of their own; they use the ranges of
// their row (3..65 for sums, 1..32 for differences).
inline constexpr std::array<indicator_entry, 284> entries{{
    {"xh21", zb_xh21, code_only, "线和2_1", fixed(3), fixed(65)},
    {"xh32", zb_xh32, code_only, "线和3_2", fixed(3), fixed(65)},
    {"xh43", zb_xh43, code_only, "线和4_3", fixed(3), fixed(65)},
    {"xh54", zb_xh54, code_only, "线和5_4", fixed(3), fixed(65)},
    {"xh65", zb_xh65, code_only, "线和6_5", fixed(3), fixed(65)},
    {"xh31", zb_xh31, code_only, "线和3_1", fixed(3), fixed(65)},
    {"xh42", zb_xh42, code_only, "线和4_2", fixed(3), fixed(65)},
    {"xh53", zb_xh53, code_only, "线和5_3", fixed(3), fixed(65)},
    {"xh64", zb_xh64, code_only, "线和6_4", fixed(3), fixed(65)},
    {"xh41", zb_xh41, code_only, "线和4_1", fixed(3), fixed(65)},
    {"xh52", zb_xh52, code_only, "线和5_2", fixed(3), fixed(65)},
    {"xh63", zb_xh63, code_only, "线和6_3", fixed(3), fixed(65)},
    {"xh51", zb_xh51, code_only, "线和5_1", fixed(3), fixed(65)},
    {"xh62", zb_xh62, code_only, "线和6_2", fixed(3), fixed(65)},
    {"xh61", zb_xh61, code_only, "线和6_1", fixed(3), fixed(65)},
    {"xh76", zb_xh76, code_only, "线和7_6", fixed(3), fixed(65)},
    {"xh75", zb_xh75, code_only, "线和7_5", fixed(3), fixed(65)},
    {"xh74", zb_xh74, code_only, "线和7_4", fixed(3), fixed(65)},
    {"xh73", zb_xh73, code_only, "线和7_3", fixed(3), fixed(65)},
    {"xh72", zb_xh72, code_only, "线和7_2", fixed(3), fixed(65)},
    {"xh71", zb_xh71, code_only, "线和7_1", fixed(3), fixed(65)},
    {"xc21", zb_xc21, code_only, "线差2_1", fixed(1), fixed(32)},
    {"xc32", zb_xc32, code_only, "线差3_2", fixed(1), fixed(32)},
    {"xc43", zb_xc43, code_only, "线差4_3", fixed(1), fixed(32)},
    {"xc54", zb_xc54, code_only, "线差5_4", fixed(1), fixed(32)},
    {"xc65", zb_xc65, code_only, "线差6_5", fixed(1), fixed(32)},
    {"xc31", zb_xc31, code_only, "线差3_1", fixed(1), fixed(32)},
    {"xc42", zb_xc42, code_only, "线差4_2", fixed(1), fixed(32)},
    {"xc53", zb_xc53, code_only, "线差5_3", fixed(1), fixed(32)},
    {"xc64", zb_xc64, code_only, "线差6_4", fixed(1), fixed(32)},
    {"xc41", zb_xc41, code_only, "线差4_1", fixed(1), fixed(32)},
    {"xc52", zb_xc52, code_only, "线差5_2", fixed(1), fixed(32)},
    {"xc63", zb_xc63, code_only, "线差6_3", fixed(1), fixed(32)},
    {"xc51", zb_xc51, code_only, "线差5_1", fixed(1), fixed(32)},
    {"xc62", zb_xc62, code_only, "线差6_2", fixed(1), fixed(32)},
    {"xc61", zb_xc61, code_only, "线差6_1", fixed(1), fixed(32)},
    {"xc76", zb_xc76, code_only, "线差7_6", fixed(1), fixed(32)},
    {"xc75", zb_xc75, code_only, "线差7_5", fixed(1), fixed(32)},
    {"xc74", zb_xc74, code_only, "线差7_4", fixed(1), fixed(32)},
    {"xc73", zb_xc73, code_only, "线差7_3", fixed(1), fixed(32)},
    {"xc72", zb_xc72, code_only, "线差7_2", fixed(1), fixed(32)},
    {"xc71", zb_xc71, code_only, "线差7_1", fixed(1), fixed(32)},
    {"xh21zf", nullptr, name_only, "线和2_1振幅", fixed(0), fixed(65)},
    {"xh32zf", nullptr, name_only, "线和3_2振幅", fixed(0), fixed(65)},
    {"xh43zf", nullptr, name_only, "线和4_3振幅", fixed(0), fixed(65)},
    {"xh54zf", nullptr, name_only, "线和5_4振幅", fixed(0), fixed(65)},
    {"xh65zf", nullptr, name_only, "线和6_5振幅", fixed(0), fixed(65)},
    {"xh31zf", nullptr, name_only, "线和3_1振幅", fixed(0), fixed(65)},
    {"xh42zf", nullptr, name_only, "线和4_2振幅", fixed(0), fixed(65)},
    {"xh53zf", nullptr, name_only, "线和5_3振幅", fixed(0), fixed(65)},
    {"xh64zf", nullptr, name_only, "线和6_4振幅", fixed(0), fixed(65)},
    {"xh41zf", nullptr, name_only, "线和4_1振幅", fixed(0), fixed(65)},
    {"xh52zf", nullptr, name_only, "线和5_2振幅", fixed(0), fixed(65)},
    {"xh63zf", nullptr, name_only, "线和6_3振幅", fixed(0), fixed(65)},
    {"xh51zf", nullptr, name_only, "线和5_1振幅", fixed(0), fixed(65)},
    {"xh62zf", nullptr, name_only, "线和6_2振幅", fixed(0), fixed(65)},
    {"xh61zf", nullptr, name_only, "线和6_1(极和)振幅", fixed(0), fixed(65)},
    {"xc21zf", nullptr, name_only, "线差2_1振幅", fixed(0), fixed(32)},
    {"xc32zf", nullptr, name_only, "线差3_2振幅", fixed(0), fixed(32)},
    {"xc43zf", nullptr, name_only, "线差4_3振幅", fixed(0), fixed(32)},
    {"xc54zf", nullptr, name_only, "线差5_4振幅", fixed(0), fixed(32)},
    {"xc65zf", nullptr, name_only, "线差6_5振幅", fixed(0), fixed(32)},
    {"xc31zf", nullptr, name_only, "线差3_1振幅", fixed(0), fixed(32)},
    {"xc42zf", nullptr, name_only, "线差4_2振幅", fixed(0), fixed(32)},
    {"xc53zf", nullptr, name_only, "线差5_3振幅", fixed(0), fixed(32)},
    {"xc64zf", nullptr, name_only, "线差6_4振幅", fixed(0), fixed(32)},
    {"xc41zf", nullptr, name_only, "线差4_1振幅", fixed(0), fixed(32)},
    {"xc52zf", nullptr, name_only, "线差5_2振幅", fixed(0), fixed(32)},
    {"xc63zf", nullptr, name_only, "线差6_3振幅", fixed(0), fixed(32)},
    {"xc51zf", nullptr, name_only, "线差5_1振幅", fixed(0), fixed(32)},
    {"xc62zf", nullptr, name_only, "线差6_2振幅", fixed(0), fixed(32)},
    {"xc61zf", nullptr, name_only, "线差6_1(极差)振幅", fixed(0), fixed(32)},
    {"f_num1", zb_f_num1, code_and_formula, "副号一", fixed(1), from_extra_max()},
    {"f_num2", zb_f_num2, code_and_formula, "副号二", fixed(2), fixed(12)},
    {"f_hz", zb_f_hz, code_only, "副区和值", fixed(3), fixed(23)},
    {"f_cz", zb_f_cz, code_only, "副区差值", fixed(1), fixed(11)},
    {"f_hzzf", nullptr, name_only, "副区和值振幅", fixed(0), fixed(23)},
    {"f_czzf", nullptr, name_only, "副区差值振幅", fixed(0), fixed(11)},
    {"f_aver", zb_f_aver, code_only, "副区平均值", fixed(1), fixed(12)},
    {"f_pd", zb_f_pd, code_only, "副区偏度", fixed(0), fixed(15)},
    {"f_sd", nullptr, name_only, "副区散度", fixed(0), fixed(16)},
    {"f_num1zf", amplitude_of<zb_f_num1>, code_only, "蓝号振幅", fixed(0), from_extra_max()},
    {"f_num2zf", amplitude_of<zb_f_num2>, code_only, "副号二振幅", fixed(0), fixed(12)},
    {"f_averzf", nullptr, name_only, "副区平均值振幅", fixed(0), fixed(12)},
    {"f_pdzf", nullptr, name_only, "副区偏度振幅", fixed(0), fixed(15)},
    {"f_sdzf", nullptr, name_only, "副区散度振幅", fixed(0), fixed(16)},
    {"f_num1yl", omission_of<zb_f_num1>, code_only, "蓝号遗漏", fixed(0), fixed(150)},
    {"f_num2yl", omission_of<zb_f_num2>, code_only, "副号二遗漏", fixed(0), fixed(150)},
    {"f_num1ylzf", omission_change_of<zb_f_num1>, code_only, "蓝号遗漏振幅", fixed(0), fixed(150)},
    {"f_num2ylzf", omission_change_of<zb_f_num2>, code_only, "副号二遗漏振幅", fixed(0), fixed(150)},
    {"z_hz", zb_z_hz, code_and_formula, "主区和值", fixed(30), fixed(180)},
    {"z_hw", zb_z_hw, code_and_formula, "主区和尾", fixed(0), fixed(9)},
    {"z_wh", zb_z_wh, code_and_formula, "主区尾和", fixed(5), fixed(60)},
    {"z_jshe", zb_z_jshe, code_and_formula, "主区奇数和", fixed(0), fixed(150)},
    {"z_oshe", zb_z_oshe, code_and_formula, "主区偶数和", fixed(0), fixed(140)},
    {"z_zshe", zb_z_zshe, code_and_formula, "主区质数和", fixed(0), fixed(150)},
    {"z_hshe", zb_z_hshe, code_and_formula, "主区合数和", fixed(0), fixed(160)},
    {"z_dxqdshe", zb_z_dxqdshe, code_and_formula, "主区大小区大数和", fixed(0), fixed(150)},
    {"z_dxqxshe", zb_z_dxqxshe, code_and_formula, "主区大小区小数和", fixed(0), fixed(80)},
    {"z_dzxqdshe", zb_z_dzxqdshe, code_and_formula, "主区大中小区大数和", fixed(0), fixed(150)},
    {"z_dzxqzshe", zb_z_dzxqzshe, code_and_formula, "主区大中小区中数和", fixed(0), fixed(120)},
    {"z_dzxqxshe", zb_z_dzxqxshe, code_and_formula, "主区大中小区小数和", fixed(0), fixed(80)},
    {"z_c3yshe", zb_z_c3yshe, code_and_formula, "主区除三余数和", fixed(0), fixed(14)},
    {"z_c4yshe", zb_z_c4yshe, code_and_formula, "主区除四余数和", fixed(0), fixed(21)},
    {"z_c5yshe", zb_z_c5yshe, code_and_formula, "主区除五余数和", fixed(0), fixed(28)},
    {"z_0lhe", zb_z_0lhe, code_and_formula, "主区0路和", fixed(0), fixed(160)},
    {"z_1lhe", zb_z_1lhe, code_and_formula, "主区1路和", fixed(0), fixed(160)},
    {"z_2lhe", zb_z_2lhe, code_and_formula, "主区2路和", fixed(0), fixed(160)},
    {"z_gwhe", zb_z_gwhe, code_and_formula, "高尾和", fixed(0), fixed(50)},
    {"z_xjhe", zb_z_xjhe, code_and_formula, "小奇数和值", fixed(0), from_main_max_times_k()},
    {"z_djhe", zb_z_djhe, code_and_formula, "大奇数和值", fixed(0), from_main_max_times_k()},
    {"z_xohe", zb_z_xohe, code_and_formula, "小偶数和值", fixed(0), from_main_max_times_k()},
    {"z_dohe", zb_z_dohe, code_and_formula, "大偶数和值", fixed(0), from_main_max_times_k()},
    {"z_xzhe", zb_z_xzhe, code_and_formula, "小质数和值", fixed(0), from_main_max_times_k()},
    {"z_dzhe", zb_z_dzhe, code_and_formula, "大质数和值", fixed(0), from_main_max_times_k()},
    {"z_xhhe", zb_z_xhhe, code_and_formula, "小合数和值", fixed(0), from_main_max_times_k()},
    {"z_dhhe", zb_z_dhhe, code_and_formula, "大合数和值", fixed(0), from_main_max_times_k()},
    {"z_hzzf", amplitude_of<zb_z_hz>, code_only, "主区和值振幅", fixed(0), fixed(180)},
    {"z_hwzf", amplitude_of<zb_z_hw>, code_only, "主区和尾振幅", fixed(0), fixed(9)},
    {"z_gwgszf", nullptr, name_only, "主区高尾个数振幅", fixed(0), fixed(6)},
    {"z_whzf", amplitude_of<zb_z_wh>, code_only, "主区尾和振幅", fixed(0), fixed(60)},
    {"z_jshezf", nullptr, name_only, "主区奇数和振幅", fixed(0), fixed(150)},
    {"z_oshezf", nullptr, name_only, "主区偶数和振幅", fixed(0), fixed(140)},
    {"z_zshezf", nullptr, name_only, "主区质数和振幅", fixed(0), fixed(150)},
    {"z_hshezf", nullptr, name_only, "主区合数和振幅", fixed(0), fixed(160)},
    {"z_dxqdshezf", nullptr, name_only, "主区大小区大数和振幅", fixed(0), fixed(150)},
    {"z_dxqxshezf", nullptr, name_only, "主区大小区小数和振幅", fixed(0), fixed(80)},
    {"z_dzxqdshezf", nullptr, name_only, "主区大中小区大数和振幅", fixed(0), fixed(150)},
    {"z_dzxqzshezf", nullptr, name_only, "主区大中小区中数和振幅", fixed(0), fixed(120)},
    {"z_dzxqxshezf", nullptr, name_only, "主区大中小区小数和振幅", fixed(0), fixed(80)},
    {"z_c3yshezf", nullptr, name_only, "主区除三余数和振幅", fixed(0), fixed(14)},
    {"z_c4yshezf", nullptr, name_only, "主区除四余数和振幅", fixed(0), fixed(21)},
    {"z_c5yshezf", nullptr, name_only, "主区除五余数和振幅", fixed(0), fixed(28)},
    {"z_0lhezf", nullptr, name_only, "主区0路和振幅", fixed(0), fixed(160)},
    {"z_1lhezf", nullptr, name_only, "主区1路和振幅", fixed(0), fixed(160)},
    {"z_2lhezf", nullptr, name_only, "主区2路和振幅", fixed(0), fixed(160)},
    {"z_num1", zb_z_num1, code_and_formula, "红号一", fixed(1), from_main_max()},
    {"z_num2", zb_z_num2, code_and_formula, "红号二", fixed(1), from_main_max()},
    {"z_num3", zb_z_num3, code_and_formula, "红号三", fixed(1), from_main_max()},
    {"z_num4", zb_z_num4, code_and_formula, "红号四", fixed(1), from_main_max()},
    {"z_num5", zb_z_num5, code_and_formula, "红号五", fixed(1), from_main_max()},
    {"z_num6", zb_z_num6, code_and_formula, "红号六", fixed(1), from_main_max()},
    {"z_num7", zb_z_num7, code_and_formula, "红号七", fixed(1), from_main_max()},
    {"z_num1_w", zb_z_num1_w, code_only, "红号一尾数", fixed(0), fixed(9)},
    {"z_num2_w", zb_z_num2_w, code_only, "红号二尾数", fixed(0), fixed(9)},
    {"z_num3_w", zb_z_num3_w, code_only, "红号三尾数", fixed(0), fixed(9)},
    {"z_num4_w", zb_z_num4_w, code_only, "红号四尾数", fixed(0), fixed(9)},
    {"z_num5_w", zb_z_num5_w, code_only, "红号五尾数", fixed(0), fixed(9)},
    {"z_num6_w", zb_z_num6_w, code_only, "红号六尾数", fixed(0), fixed(9)},
    {"z_num7_w", zb_z_num7_w, code_only, "红号七尾数", fixed(0), fixed(9)},
    {"z_num1zf", amplitude_of<zb_z_num1>, code_only, "红号一振幅", fixed(0), from_main_max()},
    {"z_num2zf", amplitude_of<zb_z_num2>, code_only, "红号二振幅", fixed(0), from_main_max()},
    {"z_num3zf", amplitude_of<zb_z_num3>, code_only, "红号三振幅", fixed(0), from_main_max()},
    {"z_num4zf", amplitude_of<zb_z_num4>, code_only, "红号四振幅", fixed(0), from_main_max()},
    {"z_num5zf", amplitude_of<zb_z_num5>, code_only, "红号五振幅", fixed(0), from_main_max()},
    {"z_num6zf", amplitude_of<zb_z_num6>, code_only, "红号六振幅", fixed(0), from_main_max()},
    {"z_num7zf", amplitude_of<zb_z_num7>, code_only, "红号七振幅", fixed(0), from_main_max()},
    {"z_num1yl", omission_of<zb_z_num1>, code_only, "红号一遗漏", fixed(0), fixed(150)},
    {"z_num2yl", omission_of<zb_z_num2>, code_only, "红号二遗漏", fixed(0), fixed(150)},
    {"z_num3yl", omission_of<zb_z_num3>, code_only, "红号三遗漏", fixed(0), fixed(150)},
    {"z_num4yl", omission_of<zb_z_num4>, code_only, "红号四遗漏", fixed(0), fixed(150)},
    {"z_num5yl", omission_of<zb_z_num5>, code_only, "红号五遗漏", fixed(0), fixed(150)},
    {"z_num6yl", omission_of<zb_z_num6>, code_only, "红号六遗漏", fixed(0), fixed(150)},
    {"z_num7yl", omission_of<zb_z_num7>, code_only, "红号七遗漏", fixed(0), fixed(150)},
    {"z_num1yl_toall",
     {zb_z_num1yl_toall, main_toall_series_of<1>},
     code_and_formula,
     "红号一全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num2yl_toall",
     {zb_z_num2yl_toall, main_toall_series_of<2>},
     code_and_formula,
     "红号二全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num3yl_toall",
     {zb_z_num3yl_toall, main_toall_series_of<3>},
     code_and_formula,
     "红号三全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num4yl_toall",
     {zb_z_num4yl_toall, main_toall_series_of<4>},
     code_and_formula,
     "红号四全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num5yl_toall",
     {zb_z_num5yl_toall, main_toall_series_of<5>},
     code_and_formula,
     "红号五全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num6yl_toall",
     {zb_z_num6yl_toall, main_toall_series_of<6>},
     code_and_formula,
     "红号六全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num7yl_toall",
     {zb_z_num7yl_toall, main_toall_series_of<7>},
     code_and_formula,
     "红号七全局遗漏",
     fixed(0),
     fixed(150)},
    {"z_num1ylzf", omission_change_of<zb_z_num1>, code_only, "红号一遗漏振幅", fixed(0), fixed(150)},
    {"z_num2ylzf", omission_change_of<zb_z_num2>, code_only, "红号二遗漏振幅", fixed(0), fixed(150)},
    {"z_num3ylzf", omission_change_of<zb_z_num3>, code_only, "红号三遗漏振幅", fixed(0), fixed(150)},
    {"z_num4ylzf", omission_change_of<zb_z_num4>, code_only, "红号四遗漏振幅", fixed(0), fixed(150)},
    {"z_num5ylzf", omission_change_of<zb_z_num5>, code_only, "红号五遗漏振幅", fixed(0), fixed(150)},
    {"z_pd", zb_z_pd, code_and_formula, "主区偏度", fixed(0), fixed(24)},
    {"z_sd", zb_z_sd, code_and_formula, "主区散度", fixed(0), fixed(25)},
    {"z_aver", zb_z_aver, code_and_formula, "主区平均值", fixed(3), from_main_max(-3)},
    {"z_dsgs", zb_z_dsgs, code_and_formula, "主区大数个数", fixed(0), from_k()},
    {"z_jsgs", zb_z_jsgs, code_and_formula, "主区奇数个数", fixed(0), from_k()},
    {"z_zsgs", zb_z_zsgs, code_and_formula, "主区质数个数", fixed(0), from_k()},
    {"z_cmgs", zb_z_cmgs, code_and_formula, "主区重码个数", fixed(0), from_k()},
    {"z_wzgs", zb_z_wzgs, code_and_formula, "主区尾组个数", fixed(2), from_k()},
    {"z_lmzs", zb_z_lmzs, code_and_formula, "主区连码组数", fixed(0), from_k(-1)},
    {"z_nmzs", zb_z_nmzs, code_and_formula, "主区邻码组数", fixed(0), from_k()},
    {"z_ac", zb_z_ac, code_and_formula, "主区AC值", fixed(0), fixed(14)},
    {"z_zdjj", zb_z_zdjj, code_and_formula, "主区最大邻位间距", fixed(1), from_main_max(-1)},
    {"z_zxjj", zb_z_zxjj, code_and_formula, "主区最小邻位间距", fixed(1), fixed(5)},
    {"z_jjgs", zb_z_jjgs, code_and_formula, "主区邻位间距个数", fixed(1), from_k(-1)},
    {"z_gwgs", zb_z_gwgs, code_and_formula, "高尾个数", fixed(0), from_k()},
    {"z_jhlx", zb_z_jhlx, code_and_formula, "奇号连续", fixed(0), from_k(-1)},
    {"z_ohlx", zb_z_ohlx, code_and_formula, "偶号连续", fixed(0), from_k(-1)},
    {"z_zhlx", zb_z_zhlx, code_and_formula, "质号连续", fixed(0), from_k(-1)},
    {"z_hhlx", zb_z_hhlx, code_and_formula, "合号连续", fixed(0), from_k(-1)},
    {"z_maxlh", zb_z_maxlh, code_and_formula, "最大升序连号", fixed(1), from_k()},
    {"z_c3y0", zb_z_c3y0, code_and_formula, "除3余0个数", fixed(0), from_k()},
    {"z_c3y1", zb_z_c3y1, code_and_formula, "除3余1个数", fixed(0), from_k()},
    {"z_c3y2", zb_z_c3y2, code_and_formula, "除3余2个数", fixed(0), from_k()},
    {"z_c4y0", zb_z_c4y0, code_and_formula, "除4余0个数", fixed(0), from_k()},
    {"z_c4y1", zb_z_c4y1, code_and_formula, "除4余1个数", fixed(0), from_k()},
    {"z_c4y2", zb_z_c4y2, code_and_formula, "除4余2个数", fixed(0), from_k()},
    {"z_c4y3", zb_z_c4y3, code_and_formula, "除4余3个数", fixed(0), from_k()},
    {"z_c5y0", zb_z_c5y0, code_and_formula, "除5余0个数", fixed(0), from_k()},
    {"z_c5y1", zb_z_c5y1, code_and_formula, "除5余1个数", fixed(0), from_k()},
    {"z_c5y2", zb_z_c5y2, code_and_formula, "除5余2个数", fixed(0), from_k()},
    {"z_c5y3", zb_z_c5y3, code_and_formula, "除5余3个数", fixed(0), from_k()},
    {"z_c5y4", zb_z_c5y4, code_and_formula, "除5余4个数", fixed(0), from_k()},
    {"z_3fq_1qgs", zb_z_3fq_1qgs, code_only, "三分区的一区个数", fixed(0), from_k()},
    {"z_3fq_2qgs", zb_z_3fq_2qgs, code_only, "三分区的二区个数", fixed(0), from_k()},
    {"z_3fq_3qgs", zb_z_3fq_3qgs, code_only, "三分区的三区个数", fixed(0), from_k()},
    {"z_lwr_lmgs",
     {zb_z_lwr_lmgs, main_lwr_series_of<lwr_class::cold>},
     code_and_formula,
     "冷码个数",
     fixed(0),
     from_k()},
    {"z_lwr_wmgs",
     {zb_z_lwr_wmgs, main_lwr_series_of<lwr_class::warm>},
     code_and_formula,
     "温码个数",
     fixed(0),
     from_k()},
    {"z_lwr_rmgs",
     {zb_z_lwr_rmgs, main_lwr_series_of<lwr_class::hot>},
     code_and_formula,
     "热码个数",
     fixed(0),
     from_k()},
    {"z_pdzf", amplitude_of<zb_z_pd>, code_only, "主区偏度振幅", fixed(0), fixed(24)},
    {"z_sdzf", amplitude_of<zb_z_sd>, code_only, "主区散度振幅", fixed(0), fixed(25)},
    {"z_averzf", amplitude_of<zb_z_aver>, code_only, "主区平均值振幅", fixed(0), fixed(33)},
    {"z_dsgszf", nullptr, name_only, "主区大数个数振幅", fixed(0), from_k()},
    {"z_jsgszf", nullptr, name_only, "主区奇数个数振幅", fixed(0), from_k()},
    {"z_zsgszf", nullptr, name_only, "主区质数个数振幅", fixed(0), from_k()},
    {"z_cmgszf", nullptr, name_only, "主区重码个数振幅", fixed(0), from_k()},
    {"z_wzgszf", nullptr, name_only, "主区尾组个数振幅", fixed(0), from_k()},
    {"z_nmzszf", nullptr, name_only, "主区邻码组数振幅", fixed(0), from_k()},
    {"z_lmzszf", nullptr, name_only, "主区连码组数振幅", fixed(0), from_k(-1)},
    {"z_aczf", nullptr, name_only, "主区AC值振幅", fixed(0), fixed(6)},
    {"z_pdyl", omission_of<zb_z_pd>, code_only, "主区偏度遗漏", fixed(0), fixed(150)},
    {"z_sdyl", omission_of<zb_z_sd>, code_only, "主区散度遗漏", fixed(0), fixed(150)},
    {"z_averyl", omission_of<zb_z_aver>, code_only, "主区均值遗漏", fixed(0), fixed(150)},
    {"z_hzyl", omission_of<zb_z_hz>, code_only, "主区和值遗漏", fixed(0), fixed(500)},
    {"z_whyl", omission_of<zb_z_wh>, code_only, "主区尾和遗漏", fixed(0), fixed(150)},
    {"z_hwyl", omission_of<zb_z_hw>, code_only, "主区和尾遗漏", fixed(0), fixed(50)},
    {"z_ylhz", {zb_z_ylhz, ylhz_series}, code_and_formula, "主区遗漏和值", fixed(0), fixed(100)},
    {"z_pdylzf", omission_change_of<zb_z_pd>, code_only, "主区偏度遗漏振幅", fixed(0), fixed(150)},
    {"z_sdylzf", omission_change_of<zb_z_sd>, code_only, "主区散度遗漏振幅", fixed(0), fixed(150)},
    {"z_averylzf", omission_change_of<zb_z_aver>, code_only, "主区均值遗漏振幅", fixed(0), fixed(150)},
    {"z_hzylzf", omission_change_of<zb_z_hz>, code_only, "主区和值遗漏振幅", fixed(0), fixed(500)},
    {"z_whylzf", omission_change_of<zb_z_wh>, code_only, "主区尾和遗漏振幅", fixed(0), fixed(150)},
    {"z_hwylzf", omission_change_of<zb_z_hw>, code_only, "主区和尾遗漏振幅", fixed(0), fixed(50)},
    {"z_ylhzzf", {zb_z_ylhzzf, ylhzzf_series}, code_only, "遗漏和值振幅", fixed(0), fixed(100)},
    // Values without a catalogue entry.
    unnamed("test", zb_test, code_and_formula),
    unnamed("z_whlwr_lmgs_0", {zb_z_whlwr_lmgs_0, tail_lwr_series_of<lwr_class::cold, false>}, code_and_formula),
    unnamed("z_whlwr_wmgs_0", {zb_z_whlwr_wmgs_0, tail_lwr_series_of<lwr_class::warm, false>}, code_and_formula),
    unnamed("z_whlwr_rmgs_0", {zb_z_whlwr_rmgs_0, tail_lwr_series_of<lwr_class::hot, false>}, code_and_formula),
    unnamed("z_whlwr_lmgs_1", {zb_z_whlwr_lmgs_1, tail_lwr_series_of<lwr_class::cold, true>}, code_and_formula),
    unnamed("z_whlwr_wmgs_1", {zb_z_whlwr_wmgs_1, tail_lwr_series_of<lwr_class::warm, true>}, code_and_formula),
    unnamed("z_whlwr_rmgs_1", {zb_z_whlwr_rmgs_1, tail_lwr_series_of<lwr_class::hot, true>}, code_and_formula),
    unnamed("z_num6ylzf", omission_change_of<zb_z_num6>, code_only),
    unnamed("z_num7ylzf", omission_change_of<zb_z_num7>, code_only),
    // Identifiers of the formula languages only (no code of get_zb_value, no catalogue entry).
    unnamed("zqs", zb_zqs, formula_only),
    unnamed("jgf", zb_jgf, formula_only),
    unnamed("z_dxhm", zb_z_dxhm, formula_only),
    unnamed("z_zxhm", zb_z_zxhm, formula_only),
    unnamed("z_kd", zb_z_kd, formula_only),
    unnamed("z_c3ys", zb_z_c3ys, formula_only),
    unnamed("z_c4ys", zb_z_c4ys, formula_only),
    unnamed("z_c6ys", zb_z_c6ys, formula_only),
    unnamed("z_c7ys", zb_z_c7ys, formula_only),
    unnamed("z_c8ys", zb_z_c8ys, formula_only),
    unnamed("z_c9ys", zb_z_c9ys, formula_only),
    unnamed("z_zds", zb_z_zds, formula_only),
    unnamed("z_zxs", zb_z_zxs, formula_only),
    unnamed("z_zjs", zb_z_zjs, formula_only),
    unnamed("z_ymgs", zb_z_ymgs, formula_only),
    unnamed("z_twycgs", zb_z_twycgs, formula_only),
    unnamed("z_szycgs", zb_z_szycgs, formula_only),
    unnamed("z_dxmj", zb_z_dxmj, formula_only),
    unnamed("z_zxmj", zb_z_zxmj, formula_only),
    unnamed("z_dds", zb_z_dds, formula_only),
    unnamed("z_xlgs", zb_z_xlgs, formula_only),
    unnamed("z_zxlgs", zb_z_zxlgs, formula_only),
    unnamed("z_yxlgs", zb_z_yxlgs, formula_only),
    unnamed("z_js", zb_z_js, formula_only),
    unnamed("z_wjh", zb_z_wjh, formula_only),
    unnamed("z_fwjh", zb_z_fwjh, formula_only),
    unnamed("z_jwh", zb_z_jwh, formula_only),
    unnamed("f_num1yl_toall", zb_f_num1yl_toall, formula_only),
    unnamed("f_num2yl_toall", zb_f_num2yl_toall, formula_only),
    unnamed("z_num1wsyl_toall", zb_z_num1wsyl_toall, formula_only),
    unnamed("z_num2wsyl_toall", zb_z_num2wsyl_toall, formula_only),
    unnamed("z_num3wsyl_toall", zb_z_num3wsyl_toall, formula_only),
    unnamed("z_num4wsyl_toall", zb_z_num4wsyl_toall, formula_only),
    unnamed("z_num5wsyl_toall", zb_z_num5wsyl_toall, formula_only),
    unnamed("z_num6wsyl_toall", zb_z_num6wsyl_toall, formula_only),
    unnamed("z_num7wsyl_toall", zb_z_num7wsyl_toall, formula_only),
}};
}  // namespace indicator_registry_table

// A reference, not a second table, so the entries exist once while the short range helpers stay
// inside their own namespace. When adding an entry, raise the array size with it: one initialiser
// too many does not compile, but a size larger than the list compiles and silently appends default
// entries, which the predicates skip.
inline constexpr const auto& indicator_registry = indicator_registry_table::entries;

// The entries that pass keep, each turned into Out by make, in registry order.
template <std::size_t Count, class Out, class Keep, class Make>
constexpr std::array<Out, Count> derive_from_registry(Keep keep, Make make) {
    // The braces give each slot a value, which Out must allow by being default constructible.
    // Slots that are not reached below keep that default, so a Count larger than the number of
    // kept entries leaves empty elements at the end.
    std::array<Out, Count> out{};
    // Next free slot of out. It moves on only when an entry is kept, so the results stand without
    // gaps however far apart their entries are in the registry.
    std::size_t n = 0;
    // make sees only entries that passed keep, so it may rely on that condition, for example on fn
    // being set. Count must not be smaller than the number kept, or out[n++] would run past the
    // end; during constant evaluation the compiler rejects that.
    for (const indicator_entry& e : indicator_registry)
        if (keep(e)) out[n++] = make(e);
    // Has registry order, not alphabetical order. A consumer that wants to search it by halving
    // has to sort its result by code first.
    return out;
}

// Supplies the Count that derive_from_registry needs, because an array size must be known before
// the array is filled. Pass the same keep to both: with is_code here and is_identifier there, size
// and content would no longer match. Keep must be callable at compile time, as a lambda without
// captures can be.
template <class Keep>
constexpr std::size_t count_in_registry(Keep keep) {
    // count_if returns a signed difference type, while a template argument for an array size is a
    // std::size_t; the cast makes the conversion explicit. It cannot lose anything, as the count
    // lies between 0 and the size of the registry.
    return static_cast<std::size_t>(std::count_if(indicator_registry.begin(), indicator_registry.end(), keep));
}
