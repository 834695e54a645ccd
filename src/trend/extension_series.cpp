/*
 * Builds formula texts from typed parameters, and the partition texts and tick lists that go with
 * them. Each of the two formula builders picks one call by kind and joins its arguments as text,
 * without checking that they are numbers. A partition text separates zones by "\" and values by
 * ","; zones_text writes that form and partition_groups splits it again. indicator_partition ties
 * the steps together: it compiles the code, reads the value range from the shared work_set, checks
 * the zone count and then writes the equal or random partition. The other functions leave work_set
 * alone.
 */
#include "trend/extension_series.h"

#include <algorithm>
#include <array>

#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/indicators/zones.h"
#include "trend/indicator_trend.h"

std::string extend_style_flag(const std::string& style_text) { return style_text == "求奖号个数" ? "0" : "1"; }

// The cast to unsigned matters for UTF-8 text: where char is signed, bytes from 0x80 up would be
// negative and be trimmed as blanks. A text of blanks only becomes empty.
std::string extend_trim(const std::string& text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

namespace {

std::string extend_call(const std::string& name, std::initializer_list<std::string> args) {
    std::string out = name + "(";
    bool first = true;
    for (const std::string& a : args) {
        if (!first) out += ",";
        out += a;
        first = false;
    }
    return out + ")";
}

}  // namespace

// The default parameters give "e_fq(0,4,1)": the style text becomes the flag 0, then the two
// trimmed edits follow. Kind none gives an empty text.
std::string build_extend_formula(const extend_params& p) {
    const auto t = [](const std::string& s) { return extend_trim(s); };
    switch (p.kind) {
    case extend_kind::lwr: return extend_call("e_cs", {t(p.lwr_1), t(p.lwr_2), t(p.lwr_3)});
    case extend_kind::same: return extend_call("e_same", {t(p.same_1), t(p.same_2)});
    case extend_kind::ylz: return extend_call("e_ylz", {extend_style_flag(p.ylz_style), t(p.ylz_1), t(p.ylz_2)});
    case extend_kind::gqch: return extend_call("e_gqch", {extend_style_flag(p.gqch_style), t(p.gqch_1), t(p.gqch_2)});
    case extend_kind::fq: return extend_call("e_fq", {extend_style_flag(p.fq_style), t(p.fq_1), t(p.fq_2)});
    case extend_kind::ys: return extend_call("e_ys", {extend_style_flag(p.ys_style), t(p.ys_1), t(p.ys_2)});
    case extend_kind::cz: return extend_call("e_cz", {t(p.cz)});
    case extend_kind::hz: return extend_call("e_hz", {t(p.hz)});
    case extend_kind::xw_cz: return extend_call("e_xw_cz", {t(p.xw_cz)});
    case extend_kind::xw_hz: return extend_call("e_xw_hz", {t(p.xw_hz)});
    case extend_kind::none: break;
    }
    return {};
}

std::string zbfq_indicator_code(const std::string& indicator_text) {
    // Cutting at the first blank and trimming copes with any number of blanks between name and
    // code, so "主号一      z_num1" gives "z_num1".
    const std::size_t blank = indicator_text.find(' ');
    if (blank == std::string::npos) return extend_trim(indicator_text);
    return extend_trim(indicator_text.substr(blank));
}

std::vector<std::string> partition_groups(const std::string& partition_text) {
    std::vector<std::string> groups;
    std::string current;
    // Tells an empty text, which has no groups, from a lone separator, which has two empty ones.
    bool any = false;
    for (const char c : partition_text) {
        if (c == '\\' || static_cast<unsigned char>(c) <= ' ') {
            // Each separator closes a group, so two in a row produce an empty group between them.
            groups.push_back(current);
            current.clear();
        } else {
            current += c;
        }
        any = true;
    }
    if (any) groups.push_back(current);
    return groups;
}

std::string build_extend2_formula(const extend2_params& p) {
    switch (p.kind) {
    case extend2_kind::twyc:
        return extend_call("e_twyc",
                           {std::to_string(p.twyc_style), std::to_string(p.twyc_type), extend_trim(p.twyc_gap)});
    case extend2_kind::selffq:
        // The two bounds go in as typed, without the trimming the other edits get.
        return extend_call("e_selffq", {std::to_string(p.selffq_style), p.selffq_from, p.selffq_to});
    case extend2_kind::hmzh:
        // Kind and function names cross over: hmzh calls e_whzh, while hmzh2 calls e_hmzh.
        return extend_call("e_whzh",
                           {std::to_string(p.hmzh_style), p.hmzh_only_once ? "1" : "0", extend_trim(p.hmzh_digits)});
    case extend2_kind::hmzh2:
        return extend_call("e_hmzh", {std::to_string(p.hmzh2_style), extend_trim(p.hmzh2_numbers)});
    case extend2_kind::zbfq: {
        std::string text = "e_zbfq(" + zbfq_indicator_code(p.zbfq_indicator) + "," + (p.zbfq_by_tail ? "1" : "0");
        for (const std::string& g : partition_groups(extend_trim(p.zbfq_partition)))
            text += g.empty() ? ",jgf" : "," + g + ",jgf";
        // Each group was followed by ",jgf", and the last one is cut off here because jgf stands
        // only between groups. Groups "0,1" and "2,3" give "0,1,jgf,2,3" after the flag. The cut
        // counts on at least one group having been added.
        text.resize(text.size() >= 4 ? text.size() - 4 : 0);
        return text + ")";
    }
    case extend2_kind::none: break;
    }
    return {};
}

std::optional<int32_t> partition_zone_count(const std::string& text) {
    const std::optional<int32_t> k = whole_number_at_least(extend_trim(text), 1);
    if (!k || *k > 100) return std::nullopt;
    return k;
}

namespace {

// An empty zone still gets its separator, so zones {0,1}, {} and {2} give "0,1\\2" and
// partition_groups finds three groups again.
std::string zones_text(const std::vector<std::vector<int32_t>>& zones) {
    std::string text;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        if (z > 0) text += "\\";
        for (std::size_t i = 0; i < zones[z].size(); ++i) {
            if (i > 0) text += ",";
            text += std::to_string(zones[z][i]);
        }
    }
    return text;
}

}  // namespace

std::string equal_partition_text(int32_t k, int32_t low, int32_t high) {
    // There is one more bound than zones, because neighbouring zones share a bound. With bounds
    // -1, 4 and 9 the zones are 0..4 and 5..9. k must not be negative; partition_zone_count
    // ensures at least 1.
    std::vector<int32_t> bounds(static_cast<std::size_t>(k) + 1);
    partition_range(k, low, high, bounds);
    std::vector<std::vector<int32_t>> zones(static_cast<std::size_t>(k));
    // Zone z holds bounds[z] + 1 .. bounds[z + 1].
    for (int32_t z = 0; z < k; ++z)
        for (int32_t v = bounds[static_cast<std::size_t>(z)] + 1; v <= bounds[static_cast<std::size_t>(z) + 1]; ++v)
            zones[static_cast<std::size_t>(z)].push_back(v);
    return zones_text(zones);
}

std::string random_partition_text(int32_t k, int32_t low, int32_t high, std::mt19937& random) {
    std::vector<std::vector<int32_t>> zones(static_cast<std::size_t>(k));
    // k must be at least 1, or the distribution has no valid range. Values are dealt in ascending
    // order, so each zone comes out sorted, and the caller's generator moves on with every draw.
    std::uniform_int_distribution<int32_t> zone(0, k - 1);
    for (int32_t v = low; v <= high; ++v) zones[static_cast<std::size_t>(zone(random))].push_back(v);
    return zones_text(zones);
}

std::vector<int32_t> ticked_by_text(const std::string& text, int32_t low, int32_t high, bool two_digits) {
    std::vector<int32_t> out;
    for (int32_t v = low; v <= high; ++v) {
        std::string s = std::to_string(v);
        // Padding keeps 1 from matching inside "10" or "12", since it is searched as "01". Digits
        // running together still match across numbers: "0112" ticks 1, 11 and 12.
        if (two_digits && s.size() < 2) s = "0" + s;
        if (text.find(s) != std::string::npos) out.push_back(v);
    }
    return out;
}

std::string ticked_text(const std::vector<int32_t>& ticked, bool two_digits) {
    // Sorts a copy, so the caller's order stays; duplicates are kept.
    std::vector<int32_t> sorted = ticked;
    std::sort(sorted.begin(), sorted.end());
    std::string out;
    for (const int32_t v : sorted) {
        if (!out.empty()) out += ",";
        std::string s = std::to_string(v);
        if (two_digits && s.size() < 2) s = "0" + s;
        out += s;
    }
    return out;
}

std::optional<std::string> indicator_partition(const std::string& code, bool by_tail, const std::string& count_text,
                                               std::mt19937* random) {
    tnode_cell tree;
    try {
        tree = formula_compiler.compile(code);
    } catch (const orvanta_error&) {
        // A compile error is turned into a nil tree, so both failures share the one refusal below.
        // Other exceptions pass through.
        tree = tnode_cell{};
    }
    if (tree.is_nil()) {
        show_message(trend_refused_text);
        return std::nullopt;
    }
    int32_t low = -999999999;
    int32_t high = 999999999;
    {
        // Evaluating the formula over all draws can move the cursor of work_set, which other code
        // shares, so its place is put back.
        const auto cursor = work_set.save_cursor();
        formula_range_min_max(tree, 1, work_set.record_count(), low, high);
        work_set.restore_cursor(cursor);
    }
    const std::optional<int32_t> k = partition_zone_count(count_text);
    if (!k) {
        show_message(zone_count_refused_text);
        return std::nullopt;
    }
    if (by_tail) {
        // Tail digits replace the range just read, but the code must still have compiled to get
        // here.
        low = 0;
        high = 9;
    }
    // An empty text means there are no values to divide; unlike the refusals above it shows no
    // message and is not nullopt.
    if (high < low) return std::string{};
    return random ? random_partition_text(*k, low, high, *random) : equal_partition_text(*k, low, high);
}
