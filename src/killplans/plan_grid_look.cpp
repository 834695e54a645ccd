#include "killplans/plan_grid_look.h"

#include <sstream>

#include "formula/codes/digit_codes.h"
#include "platform/format_int_padded.h"

namespace {

constexpr plan_rgb white{255, 255, 255};
constexpr plan_rgb black{0, 0, 0};
constexpr plan_rgb title_fill{251, 183, 166};
constexpr plan_rgb accuracy_fill{255, 162, 255};
constexpr plan_rgb green{139, 248, 145};
constexpr plan_rgb exception_fill{214, 234, 235};
constexpr plan_rgb blue{0, 0, 255};
constexpr plan_rgb violet{204, 102, 219};
constexpr plan_rgb red{255, 0, 0};
constexpr plan_rgb teal{0, 96, 96};
constexpr plan_rgb right_text{13, 4, 172};
constexpr plan_rgb value_text{194, 75, 24};

// The tabs whose rows are white behind every cell.
bool white_rows(plan_kind kind) {
    return kind == plan_kind::hmsh || kind == plan_kind::hmtd || kind == plan_kind::fqtd || kind == plan_kind::hmsw;
}

std::vector<std::string> blank_split(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; in >> item;) items.push_back(item);
    return items;
}

std::optional<int32_t> whole_number(const std::string& text) {
    const std::vector<std::string> parts = blank_split(text);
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

plan_rgb row_background(const plan_grid_style& style, const plan_grid& g, int32_t row) {
    if (style.kind == plan_kind::ddtj) {
        if (g.cols <= 3) return white;
        const std::string& verdict = g.text(row, 3);
        if (verdict == "是") return green;
        return verdict.empty() || verdict == "否" ? white : exception_fill;
    }
    if (white_rows(style.kind) || g.cols < 2) return white;
    return g.text(row, g.cols - 2) == "0" ? green : white;
}

bool pair_in_draw(const std::string& item, const std::string& draw) {
    const std::optional<int32_t> pair = whole_number(item);
    const std::optional<int32_t> number = whole_number(draw);
    if (!pair || !number || *pair < 0 || *pair > 99 || *number < 0) return false;
    try {
        return digit_pair_in_number(*pair, *number);
    } catch (const std::exception&) {
        return false;
    }
}

void list_items(const plan_grid_style& style, const plan_grid& g, int32_t row, plan_cell_look& look) {
    const std::string& cell = g.text(row, *plan_list_column(style.kind, g));
    const std::vector<std::string> drawn = blank_split(g.text(row, 2));
    const auto in_draw = [&](const std::string& item) {
        for (const std::string& d : drawn)
            if (d == item) return true;
        return false;
    };
    look.list = true;
    look.text = black;
    switch (style.kind) {
    case plan_kind::hmsw:
        look.first_left = 1;
        look.step_sample = "01";
        for (const std::string& item : blank_split(cell)) look.items.push_back({item, in_draw(item)});
        return;
    case plan_kind::xtjs: {
        const std::string& came = g.cols > 3 ? g.text(row, 3) : cell;
        for (const std::string& item : blank_split(cell)) {
            const bool wrong = item == came || (style.xtjs_pair && !blank_split(g.text(row, 2)).empty() &&
                                                pair_in_draw(item, g.text(row, 2)));
            look.items.push_back({item, wrong});
        }
        return;
    }
    case plan_kind::selfsh: {
        look.step_sample = "0123";
        const std::string value = g.cols > 3 ? g.text(row, 3) : std::string();
        if (value.empty() || value == " ") return;  // no indicator value on this row: nothing drawn
        const std::optional<int32_t> v = whole_number(value);
        for (const std::string& item : blank_split(cell)) {
            const std::optional<int32_t> killed = whole_number(item);
            look.items.push_back({format_int_padded(killed.value_or(0), 3, true), v && killed && *v == *killed});
        }
        return;
    }
    default:
        look.step_sample = "012";
        for (const std::string& item : blank_split(cell)) look.items.push_back({item, in_draw(item)});
        return;
    }
}

}  // namespace

std::optional<int32_t> plan_list_column(plan_kind kind, const plan_grid& grid) {
    if (kind == plan_kind::ddtj) return std::nullopt;
    const bool short_tail = kind == plan_kind::lmsh || kind == plan_kind::selfsh || kind == plan_kind::xtjs;
    const int32_t col = grid.cols - (short_tail ? 3 : 5);
    if (col < 3) return std::nullopt;
    return col;
}

plan_cell_look plan_cell_looks(const plan_grid_style& style, const plan_grid& g, int32_t row, int32_t col) {
    plan_cell_look look;
    if (row == 0 || row == g.rows - 2) {
        look.background = title_fill;
        look.text = black;
        return look;
    }
    if (row == g.rows - 1) {
        look.background = accuracy_fill;
        look.text = black;
        return look;
    }
    look.background = row_background(style, g, row);
    const bool xtjs = style.kind == plan_kind::xtjs;
    switch (col) {
    case 0: look.text = blue; return look;
    case 1: look.text = violet; return look;
    case 2: look.text = xtjs ? teal : red; return look;
    case 3:
        if (xtjs) {
            look.text = red;
            return look;
        }
        break;
    default: break;
    }
    if (plan_list_column(style.kind, g) == col) {
        list_items(style, g, row, look);
        return look;
    }
    if (g.text(row, col).find("正确") != std::string::npos) {
        look.text = right_text;
        if (white_rows(style.kind)) look.background = green;
        return look;
    }
    look.text = xtjs ? red : value_text;
    return look;
}
