/*
 * Defines what a plan item type means: the values it can take, how formulas turn them into an
 * ordered prediction, and whether a draw hits that prediction. A type text first becomes a
 * plan_item_kind, on which units, ranges, fixed styles and hit tests depend. compile_plan_formula
 * yields up to three groups of formula trees, permute_by_formulas reorders the values of a range
 * by the digits of one group's results, and plan_hit tests the draw against the first values of
 * such lists. The draw tables, work_main_count, main_min and main_max are global, so ranges and
 * hits follow whatever these hold at the call.
 */
#include "prediction/search_plan_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "formula/float_formula_compiler.h"
#include "formula/tmycompiler.h"
#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_position.h"
#include "store/indicators/shape_codes.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"

namespace {

// Pairs a type text with its kind; the text has to match in full, without trimming.
struct named_kind {
    std::string_view name;
    plan_item_kind kind;
};

constexpr std::array<named_kind, 14> fixed_kinds{{
    {"不定位胆码", plan_item_kind::dingdan},
    {"不定位杀码", plan_item_kind::shama},
    {"尾胆", plan_item_kind::weidan},
    {"杀尾", plan_item_kind::shawei},
    {"组选复式", plan_item_kind::zuxuan_fushi},
    {"直选复式", plan_item_kind::zhixuan_fushi},
    {"百十位复式", plan_item_kind::baishi_fushi},
    {"十个位复式", plan_item_kind::shige_fushi},
    {"百个位复式", plan_item_kind::baige_fushi},
    {"不定位两码合差", plan_item_kind::pair_hecha},
    {"不定位两码合值", plan_item_kind::pair_hezhi},
    {"不定位两码差值", plan_item_kind::pair_chazhi},
    {"单选大底", plan_item_kind::danxuan_dadi},
    {"组选大底", plan_item_kind::zuxuan_dadi},
}};

// Control characters count as blanks too. The cast to unsigned char matters where char is signed:
// bytes of Chinese text would otherwise compare as negative and be stripped.
std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// A compile whose number conversion fails counts as one that does not compile.
tnode_cell compile_indicator_code(std::string_view code) {
    // An empty code gives a nil tree, the same result as a failed conversion, so callers need only
    // one is_nil test.
    if (code.empty()) return {};
    try {
        return formula_compiler.compile(code);
    } catch (const conversion_error&) {
        return {};
    }
}

// The label tables of the family words, in the order the type is searched for them.
struct label_family {
    std::string_view word;   // after "单选" or "组选"
    std::string_view table;  // short name in attribute_label_tables
};
// The prefix is joined to the word before the search, so "单选大小" is not found inside "单选大中小" and
// the short words cannot shadow the longer ones.
constexpr std::array<label_family, 12> label_families{{
    {"奇偶", "jo"},
    {"质合", "zh"},
    {"大小", "dx"},
    {"大中小", "dzx"},
    {"012路", "012l"},
    {"复隔中", "fgz"},
    {"邻孤传", "lgc"},
    {"阴阳", "yy"},
    {"升降", "sj"},
    {"升平降", "spj"},
    {"上下平", "sxp"},
    {"冷温热", "lwr"},
}};

// Throws when the short name is missing, so the returned reference always points at a table entry.
const tattribute_labels& attribute_tables(std::string_view short_name) {
    for (const tattribute_labels& t : attribute_label_tables)
        if (t.short_name == short_name) return t;
    throw range_error("标签表不存在");
}

// Looks only at the first count values, the part of the permuted list that forms the prediction; a
// count larger than the span is cut to its size.
bool holds(std::span<const int32_t> values, int32_t count, int32_t v) {
    const auto end = values.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(values.size()));
    return std::find(values.begin(), end, v) != end;
}

// Builds the values of every pair of main numbers in the draw, then looks for one of them in the
// prediction. One match is enough; the kill style is turned round by plan_hit.
bool pair_values_hit(plan_item_kind kind, std::span<const int32_t> p1, int32_t count) {
    std::array<int32_t, plan_pair_value_max> pairs{};
    int32_t n = 0;
    const auto record = [&](int32_t v) {
        if (n >= plan_pair_value_max) throw range_error("两码值超出范围");
        pairs[static_cast<std::size_t>(n++)] = v;
    };
    const t_s_dm& t = active_work_set();
    for (int i = 1; i <= work_main_count; ++i) {
        for (int j = i + 1; j <= work_main_count; ++j) {
            const int32_t a = t.field(i);
            const int32_t b = t.field(j);
            // The numbers 3 and 8 give 1, the last digit of their sum 11, and the difference 5.
            // pair_hezhi records only the first, pair_chazhi only the second and pair_hecha both,
            // so three main numbers give it six values.
            if (kind != plan_item_kind::pair_chazhi) record((a + b) % 10);
            if (kind != plan_item_kind::pair_hezhi) record(std::abs(a - b));
        }
    }
    for (int32_t i = 0; i < n; ++i)
        if (holds(p1, count, pairs[static_cast<std::size_t>(i)])) return true;
    return false;
}

}  // namespace

// The blank test comes first, so a type containing a blank is an indicator whatever name stands
// before it.
plan_item_kind plan_item_kind_of(std::string_view type) {
    if (is_indicator_item(type)) return plan_item_kind::indicator;
    for (const named_kind& k : fixed_kinds)
        if (k.name == type) return k.kind;
    return plan_item_kind::unknown;
}

bool is_indicator_item(std::string_view type) { return type.find(' ') != std::string_view::npos; }

// Without a blank, find returns npos and substr keeps the whole text.
std::string plan_item_display_name(std::string_view type) { return std::string(type.substr(0, type.find(' '))); }

// Only the first blank separates name and code; blanks inside the code stay, those around it go.
std::string plan_item_code(std::string_view type) {
    const std::size_t blank = type.find(' ');
    if (blank == std::string_view::npos) return {};
    return std::string(trim_blanks(type.substr(blank + 1)));
}

bool plan_style_fixed(plan_item_kind kind) { return plan_fixed_style(kind) >= 0; }

// 0 is keep and 1 is kill, as in the style controls; -1 leaves the choice to the user. plan_hit
// ignores the style for these four kinds, so a kind added here needs a matching branch there.
int plan_fixed_style(plan_item_kind kind) {
    switch (kind) {
    case plan_item_kind::dingdan:
    case plan_item_kind::weidan: return 0;
    case plan_item_kind::shama:
    case plan_item_kind::shawei: return 1;
    default: return -1;
    }
}

std::string plan_item_unit(std::string_view type) {
    const plan_item_kind kind = plan_item_kind_of(type);
    const bool values = kind == plan_item_kind::indicator || kind == plan_item_kind::pair_hecha ||
                        kind == plan_item_kind::pair_hezhi || kind == plan_item_kind::pair_chazhi;
    return values ? "个值" : "码";
}

// The range sets the size and first value of the list that permute_by_formulas fills, so it must
// cover the same kind of value that plan_hit later looks up for the type.
plan_value_range plan_item_value_range(std::string_view type) {
    switch (plan_item_kind_of(type)) {
    case plan_item_kind::indicator: {
        const tnode_cell tree = compile_indicator_code(plan_item_code(type));
        // Without a usable code or any draws there is nothing to measure, so the range of the main
        // numbers stands in.
        if (tree.is_nil() || work_set.record_count() == 0) return {main_min, main_max};
        plan_value_range r;
        // The limits come from evaluating the code over rows 1 to the last, so they can change as
        // draws are added.
        formula_range_min_max(tree, 1, work_set.record_count(), r.min, r.max);
        return r;
    }
    case plan_item_kind::danxuan_dadi: {
        // The bound of nine digits keeps the power of ten within int32_t: three digits give 0 to
        // 999, nine give 0 to 999999999.
        if (work_main_count < 0 || work_main_count > 9) throw range_error("单选大底的号码个数超出范围");
        int32_t max = 1;
        for (int i = 0; i < work_main_count; ++i) max *= 10;
        return {0, max - 1};
    }
    // These are the counts of digit combinations with repetition: 55 for two digits, 220 for three
    // and 2002 for five. The indexes start at 1, not 0.
    case plan_item_kind::zuxuan_dadi:
        // Only two and five digits have ranges of their own; every other count offers the 220
        // indexes of three digits.
        return {1, work_main_count == 2 ? 55 : work_main_count == 5 ? 2002 : 220};
    // Last digits, matching the d % 10 that plan_hit takes of each main number.
    case plan_item_kind::weidan:
    case plan_item_kind::shawei: return {0, 9};
    default: return {main_min, main_max};
    }
}

// Finds the first family whose prefixed name occurs anywhere in the type and copies its texts to
// the slots numbered by the values themselves. Returns false with labels untouched when no family
// matches; a value outside the table throws, and slots written before it stay filled.
bool fill_plan_value_labels(std::string_view type, plan_labels& labels, plan_value_range range) {
    for (const std::string_view prefix : {std::string_view("单选"), std::string_view("组选")}) {
        for (const label_family& f : label_families) {
            const std::string name = std::string(prefix) + std::string(f.word);
            if (type.find(name) == std::string_view::npos) continue;
            const tattribute_labels& t = attribute_tables(f.table);
            const bool pattern = prefix == "单选";
            // "单选" types take the labels tables and "组选" types the counts tables. Two main numbers
            // have tables of their own; every other count uses those for three.
            const std::span<const std::string_view> table =
                work_main_count == 2 ? (pattern ? t.labels2 : t.counts2) : (pattern ? t.labels3 : t.counts3);
            for (int32_t v = range.min; v <= range.max; ++v) {
                if (v < 0 || v >= plan_label_max || static_cast<std::size_t>(v) >= table.size())
                    throw range_error("标签下标超出范围");
                labels[static_cast<std::size_t>(v)] = std::string(table[static_cast<std::size_t>(v)]);
            }
            return true;
        }
    }
    return false;
}

// The digits of this text drive permute_by_formulas, so a change in rounding, in the trimming of
// zeros or in the switch to exponent form changes the predictions.
std::string plan_float_text(double v) {
    // Negative zero also compares equal to 0.0 and becomes "0". The texts for infinities and NaN
    // hold no digits, so they move nothing in a permutation.
    if (v == 0.0 || !std::isfinite(v)) return v == 0.0 ? "0" : (std::isnan(v) ? "NAN" : v > 0 ? "INF" : "-INF");
    // 15 significant digits, rounded as the decimal conversion rounds.
    // to_chars rounds as printf's "%.14e" does, without its cost (the engine converts a value per
    // formula and draw).
    char buf[40];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));  // d.ddddddddddddddde[+-]xx
    const std::size_t e = sci.find('e');
    std::string digits;
    digits.push_back(sci[0]);
    digits.append(sci.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over while a minus is
    // left in the parsed part.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = v < 0 ? "-" : "";
    // Plain notation covers exponents -5 to 14: 0.00001234 has exponent -5 and is written out in
    // full, while 1e15 becomes "1E15".
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            // The number of digits before the point: 1234.5 has digits 12345 and exponent 3, so
            // four go before the point. 1200 has digits 12 left after trimming and gets two zeros
            // back.
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits + std::string(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        } else {
            // Exponent -1 adds no zero after the point, so 0.5 stays "0.5"; exponent -3 adds two.
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

// "~" separates the groups and "$" the formulas within one. Groups after the third are ignored,
// and the limit on formulas applies to each group by itself.
plan_formula compile_plan_formula(std::string_view text) {
    plan_formula f;
    const std::vector<std::string> groups = delimited_split(text, '~');
    f.empty = groups.empty();
    for (std::size_t g = 0; g < groups.size() && g < 3; ++g) {
        const std::vector<std::string> entries = delimited_split(groups[g], '$');
        if (static_cast<int32_t>(entries.size()) > plan_group_formula_max) throw range_error("公式个数超出范围");
        for (const std::string& e : entries) f.groups[g].push_back(compile_float_formula(e));
    }
    return f;
}

// Starts from the values in ascending order and swaps them about by the digits of each formula's
// result, so the same results always give the same order. Swapping keeps each value of the range
// present exactly once. On false, the swaps of the formulas before the nil tree have already been
// made.
bool permute_by_formulas(const std::vector<tnode_cell_float>& trees, plan_value_range range,
                         std::span<int32_t> values) {
    const int32_t r = range.size();
    if (r < 1 || r > plan_value_max || static_cast<std::size_t>(r) > values.size())
        throw range_error("号码范围超出范围");
    for (int32_t j = 0; j < r; ++j) values[static_cast<std::size_t>(j)] = range.min + j;
    // Chunks are as wide as the largest value: one digit for 0 to 9, two for 1 to 33.
    const std::size_t width = std::to_string(range.max).size();
    // Runs on from one formula to the next, so the order of the formulas matters.
    int32_t pos = 0;
    for (const tnode_cell_float& tree : trees) {
        if (tree.is_nil()) return false;
        // Sign, point and "E" drop out but exponent digits stay: "1E15" gives 115.
        std::string s;
        for (const char c : plan_float_text(evaluate_cell(tree)))
            if (c >= '0' && c <= '9') s.push_back(c);
        // A chunk never starts on the last digit, so a value of one digit moves nothing.
        for (std::size_t start = 0; start + 1 < s.size(); start += width) {
            int64_t chunk = 0;
            for (const char c : std::string_view(s).substr(start, width)) chunk = chunk * 10 + (c - '0');
            // With range 0 to 9, the result 0.37 gives digits 037. Chunk 0 swaps position 0 with
            // itself, chunk 3 swaps positions 3 and 1, and the final 7 is not used, so the list
            // begins 0, 3, 2, 1. The remainder keeps the index inside the list for chunks larger
            // than the range.
            const auto idx = static_cast<std::size_t>(chunk % r);
            std::swap(values[idx], values[static_cast<std::size_t>(pos)]);
            pos = (pos + 1) % r;
        }
    }
    return true;
}

// Compiles the indicator code once, so that plan_hit can test many draws with the same rule
// without parsing the type again.
plan_hit_rule make_plan_hit_rule(std::string_view type, int style, int32_t count) {
    plan_hit_rule rule;
    rule.kind = plan_item_kind_of(type);
    rule.style = style;
    rule.count = count;
    if (rule.kind == plan_item_kind::indicator) rule.indicator = compile_indicator_code(plan_item_code(type));
    return rule;
}

bool plan_hit(const plan_hit_rule& rule, std::span<const int32_t> values1, std::span<const int32_t> values2,
              std::span<const int32_t> values3) {
    const t_s_dm& t = active_work_set();
    const int32_t n = rule.count;
    const bool keep = rule.style == 0;
    // A first element of -1 marks a group the formula does not have; an empty span counts the
    // same.
    const bool group2 = !values2.empty() && values2[0] != -1;
    const bool group3 = !values3.empty() && values3[0] != -1;
    const auto in1 = [&](int32_t v) { return holds(values1, n, v); };
    const auto in2 = [&](int32_t v) { return holds(values2, n, v); };
    const auto in3 = [&](int32_t v) { return holds(values3, n, v); };
    const auto any_main = [&](auto pred) {
        for (int i = 1; i <= work_main_count; ++i)
            if (pred(t.field(i))) return true;
        return false;
    };
    // Both positions must match, each against its own list. Without a second group the match
    // fails, so a keep plan misses and a kill plan hits.
    const auto two_positions = [&](int a, int b) {
        const bool all = in1(t.field(a)) && group2 && in2(t.field(b));
        return keep ? all : !all;
    };
    switch (rule.kind) {
    case plan_item_kind::dingdan: return any_main(in1);
    case plan_item_kind::shama: return !any_main(in1);
    case plan_item_kind::weidan: return any_main([&](int32_t d) { return in1(d % 10); });
    case plan_item_kind::shawei: return !any_main([&](int32_t d) { return in1(d % 10); });
    case plan_item_kind::zuxuan_fushi: {
        // Keep needs every main number inside the list; kill needs at least one outside. With 1,
        // 2, 3, 4 predicted, the draw 1, 2, 5 misses for keep and hits for kill.
        const bool some_out = any_main([&](int32_t d) { return !in1(d); });
        return keep ? !some_out : some_out;
    }
    case plan_item_kind::zhixuan_fushi:
        // The kill rule counts a missing second group as matched, a missing third as unmatched.
        if (keep) return in1(t.field(1)) && group2 && in2(t.field(2)) && group3 && in3(t.field(3));
        return !(in1(t.field(1)) && (!group2 || in2(t.field(2))) && group3 && in3(t.field(3)));
    case plan_item_kind::baishi_fushi: return two_positions(1, 2);
    case plan_item_kind::shige_fushi: return two_positions(2, 3);
    case plan_item_kind::baige_fushi: return two_positions(1, 3);
    case plan_item_kind::pair_hecha:
    case plan_item_kind::pair_hezhi:
    case plan_item_kind::pair_chazhi: {
        const bool some = pair_values_hit(rule.kind, values1, n);
        return keep ? some : !some;
    }
    // Comparing keep with the lookup covers both styles: keep hits when the value is in the list,
    // kill when it is not.
    case plan_item_kind::danxuan_dadi: return keep == in1(zb_z_dxhm());
    case plan_item_kind::zuxuan_dadi: return keep == in1(zb_z_zxhm());
    case plan_item_kind::indicator:
        // A code that did not compile hits in neither style; without this test a kill plan would
        // go on to evaluate a nil tree.
        if (rule.indicator.is_nil()) return false;
        return keep == in1(evaluate_cell(rule.indicator));
    case plan_item_kind::unknown: return false;
    }
    return false;
}
