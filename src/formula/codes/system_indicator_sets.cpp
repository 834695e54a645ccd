/*
 * Builds the default indicator sets for a draw shape by filtering the catalogue. Each code's
 * prefix decides its group, and that group decides both the fit test and the set an entry goes
 * into. system_indicator_sets runs every catalogue entry through indicator_fits_shape, fills four
 * named sets and returns those that got entries.
 */
#include "formula/codes/system_indicator_sets.h"

#include <string>

#include "formula/codes/indicator_catalogue.h"
#include "formula/codes/indicator_codes.h"

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The digit right after the prefix ("z_num6yl" with "z_num" gives 6); 0 when there is none.
int digit_after(std::string_view code, std::string_view prefix) {
    // A code that ends with its prefix has no digit to read.
    if (code.size() <= prefix.size()) return 0;
    const char c = code[prefix.size()];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The order is the index into sets in system_indicator_sets, so both must change together.
enum class set_kind { main_values, main_positions, lines, extra };

set_kind kind_of(std::string_view code) {
    if (starts_with(code, "f_")) return set_kind::extra;
    if (starts_with(code, "z_num")) return set_kind::main_positions;
    if (starts_with(code, "xh") || starts_with(code, "xc")) return set_kind::lines;
    return set_kind::main_values;
}

}  // namespace

bool indicator_fits_shape(std::string_view code, int main_count, int extra_count) {
    if (main_count < 1) return false;
    switch (kind_of(code)) {
    case set_kind::extra:
        if (starts_with(code, "f_num")) return digit_after(code, "f_num") <= extra_count;
        // The difference and its amplitude take the second extra number minus the first.
        if (starts_with(code, "f_cz")) return extra_count >= 2;
        return extra_count >= 1;
    case set_kind::main_positions: return digit_after(code, "z_num") <= main_count;
    case set_kind::lines: {
        // "xh61": the line from the first to the sixth position.
        const int higher = digit_after(code, code.substr(0, 2));
        // Only the first digit is tested, as the higher position: "xh61" gives 6 and needs six
        // main numbers. A missing digit reads as 0 and is refused.
        return higher >= 2 && higher <= main_count;
    }
    case set_kind::main_values: return true;
    }
    return false;
}

std::vector<tzbcollect_node> system_indicator_sets(int main_count, int extra_count) {
    std::vector<tzbcollect_node> sets(4);
    sets[0].name = "主区常用指标";
    sets[1].name = "主区位置指标";
    sets[2].name = "主区线和线差";
    sets[3].name = "副区指标";
    for (const catalogue_entry& e : indicator_catalogue()) {
        // A catalogue entry without a fixed indicator behind it is left out, whatever its shape.
        if (!find_fixed_indicator(e.code) || !indicator_fits_shape(e.code, main_count, extra_count)) continue;
        tzbcollect_node& set = sets[static_cast<std::size_t>(kind_of(e.code))];
        set.add(std::string(e.code), std::string(e.display_name));
    }
    std::vector<tzbcollect_node> kept;
    // Moving the sets in index order keeps the extra set last.
    for (tzbcollect_node& set : sets) {
        if (set.entry_count > 0) kept.push_back(std::move(set));
    }
    return kept;
}
