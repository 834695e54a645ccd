/*
 * Decides the fill, text colour and list items of one grid cell from the grid's texts alone,
 * keeping no state between calls. plan_cell_looks settles the two header rows and the accuracy row
 * first, then takes the row's background, then works through the columns from the left. The column
 * that plan_list_column finds by counting from the right edge goes to look_list_items, which
 * splits the cell and marks items against the draw in column 2 or the value in column 3. Anything
 * left is coloured by whether its text holds "正确".
 */
#include "killplans/plan_grid_look.h"

#include <sstream>

#include "formula/codes/digit_codes.h"
#include "platform/format_int_padded.h"

namespace {

constexpr plan_rgb look_white{255, 255, 255};
constexpr plan_rgb look_black{0, 0, 0};
constexpr plan_rgb look_title_fill{251, 183, 166};
constexpr plan_rgb look_accuracy_fill{255, 162, 255};
constexpr plan_rgb look_green{139, 248, 145};
constexpr plan_rgb look_exception_fill{214, 234, 235};
constexpr plan_rgb look_blue{0, 0, 255};
constexpr plan_rgb look_violet{204, 102, 219};
constexpr plan_rgb look_red{255, 0, 0};
constexpr plan_rgb look_teal{0, 96, 96};
constexpr plan_rgb look_right_text{13, 4, 172};
constexpr plan_rgb look_value_text{194, 75, 24};

// The tabs whose rows are white behind every cell.
bool look_white_rows(plan_kind kind) {
    return kind == plan_kind::hmsh || kind == plan_kind::hmtd || kind == plan_kind::fqtd || kind == plan_kind::hmsw;
}

// Runs of blanks count as one separator and blank text gives an empty vector, so callers need no
// test for trailing blanks.
std::vector<std::string> look_blank_split(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; in >> item;) items.push_back(item);
    return items;
}

// Exactly one number may stand in the text: "7" and " 007 " both give 7, while "", "3 4" and "12a"
// give none. The check of `used` rejects the trailing letters that stol would ignore, and the
// range check matters where long is wider than 32 bits.
std::optional<int32_t> look_whole_number(const std::string& text) {
    const std::vector<std::string> parts = look_blank_split(text);
    if (parts.size() != 1) return std::nullopt;
    try {
        std::size_t used = 0;
        const long v = std::stol(parts[0], &used);
        if (used != parts[0].size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

plan_rgb look_row_background(const plan_grid_style& style, const plan_grid& g, int32_t row) {
    if (style.kind == plan_kind::ddtj) {
        // The verdict is read from column 3, so a narrower grid stays white instead of being read
        // past its last column.
        if (g.cols <= 3) return look_white;
        const std::string& verdict = g.text(row, 3);
        if (verdict == "是") return look_green;
        return verdict.empty() || verdict == "否" ? look_white : look_exception_fill;
    }
    if (look_white_rows(style.kind) || g.cols < 2) return look_white;
    // The last column but one holds the count of wrong formulas. A forecast row has no count
    // there, and its empty text is not "0", so it stays white.
    return g.text(row, g.cols - 2) == "0" ? look_green : look_white;
}

// Both texts must be single whole numbers, the pair within 0..99. A draw written as several
// blank-separated numbers therefore gives false, as does an exception from the digit test, so
// painting a cell goes on with the item simply not red.
bool look_pair_in_draw(const std::string& item, const std::string& draw) {
    const std::optional<int32_t> pair = look_whole_number(item);
    const std::optional<int32_t> number = look_whole_number(draw);
    if (!pair || !number || *pair < 0 || *pair > 99 || *number < 0) return false;
    try {
        return digit_pair_in_number(*pair, *number);
    } catch (const std::exception&) {
        return false;
    }
}

// Call it only for a cell in the list column: the optional from plan_list_column is dereferenced
// unchecked. The list flag is set before the items are read, so an empty cell is still a list
// cell, with no items.
void look_list_items(const plan_grid_style& style, const plan_grid& g, int32_t row, plan_cell_look& look) {
    const std::string& cell = g.text(row, *plan_list_column(style.kind, g));
    const std::vector<std::string> drawn = look_blank_split(g.text(row, 2));
    const auto in_draw = [&](const std::string& item) {
        // Items are compared as texts, so "1" does not match "01"; list and draw have to be
        // written in the same format. A row without a draw marks nothing.
        for (const std::string& d : drawn)
            if (d == item) return true;
        return false;
    };
    look.list = true;
    look.text = look_black;
    switch (style.kind) {
    case plan_kind::hmsw:
        look.first_left = 1;
        look.step_sample = "01";
        for (const std::string& item : look_blank_split(cell)) look.items.push_back({item, in_draw(item)});
        return;
    case plan_kind::xtjs: {
        const std::string& came = g.cols > 3 ? g.text(row, 3) : cell;
        for (const std::string& item : look_blank_split(cell)) {
            // Two ways to be wrong: the item equals the text of column 3, or, in the pair style,
            // its digits occur in the number of column 2.
            const bool wrong = item == came || (style.xtjs_pair && !look_blank_split(g.text(row, 2)).empty() &&
                                                look_pair_in_draw(item, g.text(row, 2)));
            look.items.push_back({item, wrong});
        }
        return;
    }
    case plan_kind::selfsh: {
        look.step_sample = "0123";
        const std::string value = g.cols > 3 ? g.text(row, 3) : std::string();
        if (value.empty() || value == " ") return;  // no indicator value on this row: nothing drawn
        const std::optional<int32_t> v = look_whole_number(value);
        for (const std::string& item : look_blank_split(cell)) {
            const std::optional<int32_t> killed = look_whole_number(item);
            // Comparison is by number here, so "7" matches "007". An item that is no number is
            // drawn as a padded 0 but cannot turn red, because `killed` is empty.
            look.items.push_back({format_int_padded(killed.value_or(0), 3, true), v && killed && *v == *killed});
        }
        return;
    }
    default:
        look.step_sample = "012";
        for (const std::string& item : look_blank_split(cell)) look.items.push_back({item, in_draw(item)});
        return;
    }
}

}  // namespace

std::optional<int32_t> plan_list_column(plan_kind kind, const plan_grid& grid) {
    if (kind == plan_kind::ddtj) return std::nullopt;
    const bool short_tail = kind == plan_kind::lmsh || kind == plan_kind::selfsh || kind == plan_kind::xtjs;
    // Counting from the right keeps this independent of the number of formulas. With 5 formulas
    // 蓝码杀号 has 11 columns and 蓝码定胆 13, and both give column 8. A change to the trailing columns of
    // a grid must be matched here.
    const int32_t col = grid.cols - (short_tail ? 3 : 5);
    if (col < 3) return std::nullopt;
    return col;
}

plan_cell_look plan_cell_looks(const plan_grid_style& style, const plan_grid& g, int32_t row, int32_t col) {
    plan_cell_look look;
    // With n walked draws a number grid has n + 4 rows: for n = 30, rows 0 and 32 are headers, 33
    // is the accuracy row and 31 the forecast.
    if (row == 0 || row == g.rows - 2) {
        look.background = look_title_fill;
        look.text = look_black;
        return look;
    }
    if (row == g.rows - 1) {
        look.background = look_accuracy_fill;
        look.text = look_black;
        return look;
    }
    look.background = look_row_background(style, g, row);
    const bool xtjs = style.kind == plan_kind::xtjs;
    switch (col) {
    case 0: look.text = look_blue; return look;
    case 1: look.text = look_violet; return look;
    case 2: look.text = xtjs ? look_teal : look_red; return look;
    case 3:
        if (xtjs) {
            look.text = look_red;
            return look;
        }
        break;
    default: break;
    }
    // Has to precede the "正确" test, since a list cell is painted by its items and not by its text
    // as a whole.
    if (plan_list_column(style.kind, g) == col) {
        look_list_items(style, g, row, look);
        return look;
    }
    if (g.text(row, col).find("正确") != std::string::npos) {
        look.text = look_right_text;
        // Where rows are white the cell itself turns green; on the other tabs it keeps the row's
        // background, which already carries the verdict.
        if (look_white_rows(style.kind)) look.background = look_green;
        return look;
    }
    look.text = xtjs ? look_red : look_value_text;
    return look;
}
