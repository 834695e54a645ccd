#include "killplans/plan_row_list.h"

#include <algorithm>
#include <set>

#include "killplans/plan_grid_look.h"
#include "store/lottery_types.h"

namespace {

std::string row_list_trimmed_text(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value of a formula cell: its text before "正确", trimmed, as a whole decimal number.
std::optional<int32_t> row_list_formula_cell_value(const std::string& cell) {
    const std::string text = row_list_trimmed_text(cell.substr(0, cell.find("正确")));
    if (text.empty()) return std::nullopt;
    std::size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (at == text.size() || text.size() > 10) return std::nullopt;
    for (std::size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return static_cast<int32_t>(std::stol(text));
}

struct row_list_value_listing {
    int32_t low, high;
    const char* separator;
};

// The values of 形态 and 自定义杀 are listed as balls of the main zone.
row_list_value_listing row_list_listing_of(plan_kind kind) {
    switch (plan_traits(kind).numbers) {
    case plan_zone::extra: return {1, type_extra_max, "  "};
    case plan_zone::tails: return {0, 9, "  "};
    case plan_zone::codes: {
        int32_t high = 1;
        for (int i = 0; i < std::clamp(work_main_count, 1, 7); ++i) high *= 10;
        return {0, high - 1, ","};
    }
    case plan_zone::main:
    case plan_zone::values: break;
    }
    return {main_min, main_max, " "};
}

}  // namespace

std::optional<plan_row_list> plan_row_listing(plan_kind kind, const plan_grid& grid, int32_t row,
                                              int32_t formula_count) {
    // Every row an evaluation wrote has its number or its label (an issue, "预测期", a title, the
    // accuracy label); a formula column may be empty, for an empty slot of the plan.
    if (row < 0 || row >= grid.rows || grid.cols <= 4 || (grid.text(row, 0).empty() && grid.text(row, 1).empty()))
        return std::nullopt;
    plan_row_list result;
    result.codes = kind == plan_kind::ddtj;
    const int32_t n = grid.rows - 4;
    if (row < 1 || row > n + 1) return result;  // a title or the accuracy row: an empty line

    if (kind == plan_kind::xtjs || kind == plan_kind::selfsh) {
        if (const std::optional<int32_t> list = plan_list_column(kind, grid))
            result.line = row_list_trimmed_text(grid.text(row, *list));
        return result;
    }
    const row_list_value_listing how = row_list_listing_of(kind);
    const int32_t first = kind == plan_kind::ddtj ? 4 : 3;
    const int32_t end = std::min(first + std::max(formula_count, 0), plan_list_column(kind, grid).value_or(grid.cols));
    std::set<int32_t> flagged;
    for (int32_t col = first; col < end; ++col) {
        const std::optional<int32_t> v = row_list_formula_cell_value(grid.text(row, col));
        if (v && *v >= how.low && *v <= how.high) flagged.insert(*v);
    }
    for (int32_t v : flagged) {
        if (kind == plan_kind::ddtj) {
            if (!result.line.empty()) result.line += ",";
            result.line += pad_text(std::to_string(v), "0", work_main_count, false);
        } else {
            result.line += (kind == plan_kind::hmsh ? format_ball_number(v) : std::to_string(v)) + how.separator;
        }
    }
    return result;
}
