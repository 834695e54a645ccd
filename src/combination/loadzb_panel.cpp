/*
 * Keeps the display list of the indicator panel, paints the visible part of it into a grid and
 * turns mouse points back into rows. load() reads the catalogue and take() resets the rows, tabs,
 * highlight and scroll bars from it; draw() then fills the grid from the scroll position and the
 * caller's rows. hit_at() relies on what the last draw() left in the grid and in rows_shown_, and
 * toggle(), highlight() and hint_at() build on its hits. The rows belong to the caller, and the
 * display lines refer to them by index.
 */
#include "combination/loadzb_panel.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

namespace {

constexpr int32_t grid_columns = 10;
constexpr int32_t grid_rows = 40;
constexpr tcell_pen border_pen{loadzb_panel::border_color, 1, pen_solid};
constexpr int32_t frame_width = 2;

// The texts whose widths make the columns (the "取" column is one row height wide).
constexpr const char* width_texts[] = {" 选择 ", "除3余0号码个数遗漏值     ", "", " 0 1 2 3 4 5 6 7 8 9              ",
                                       " 容错 "};
constexpr const char* header_texts[] = {"选", "指标名称", "取", "取值显示", "容错"};

t_s_font panel_font(bool bold = false) {
    t_s_font f;
    f.size = 9;
    f.style = bold ? font_bold : 0;
    return f;
}

}  // namespace

loadzb_panel::loadzb_panel() : grid_(grid_columns, grid_rows) {
    // The whole grid scrolls sideways, so the cells under the mouse are where they are drawn.
    grid_.fixed_cols = 0;
    vertical_.large_change = 10;
    horizontal_.small_change = 10;
    horizontal_.large_change = 50;
}

// Relies on take() adding the summary tab after all the groups. With no tabs, as after a failed
// load, the answer is false.
bool loadzb_panel::summary_tab_active() const {
    return !tabs_.empty() && active_tab_ == static_cast<int32_t>(tabs_.size()) - 1;
}

bool loadzb_panel::load(tloadzbinfo& rows) {
    tabs_.clear();
    active_tab_ = 0;
    const std::string file = loadzb_catalogue_file();
    std::string text;
    try {
        // Thrown only to reach the handler below, so that a missing file and a failed read end in
        // the same message.
        if (!file_exists(file)) throw io_error(loadzb_catalogue_missing_text);
        text = read_file_bytes(file);
    } catch (const io_error&) {
        show_message(loadzb_catalogue_missing_text);
        return false;
    }
    take(rows, parse_loadzb_catalogue(gbk_to_utf8(text)));
    return true;
}

void loadzb_panel::take(tloadzbinfo& rows, const loadzb_catalogue& catalogue) {
    // Row i belongs to indicator i, the same number the display lines carry, so the order must not
    // be changed here.
    rows.rows.resize(catalogue.indicators.size());
    for (std::size_t i = 0; i < catalogue.indicators.size(); ++i) {
        tloadzbinfo_data& row = rows.rows[i];
        row.caption = catalogue.indicators[i].caption;
        row.formula = catalogue.indicators[i].formula;
        row.values.clear();
    }
    lines_ = catalogue.lines;
    tabs_ = catalogue.groups;
    tabs_.emplace_back(summary_tab);
    active_tab_ = 0;
    highlighted_line_ = -1;
    vertical_.min = 1;
    // Scroll positions count from 1. The maximum is held at 1 or more even for an empty catalogue,
    // because std::clamp needs a lower bound that is not above the upper one.
    vertical_.max = std::max<int32_t>(1, line_count());
    vertical_.position = 1;
    horizontal_.min = 1;
    horizontal_.max = 1;
    horizontal_.position = 1;
    grid_.scroll_x = 1;
}

std::string loadzb_panel::values_text(const tloadzbinfo_data& row) {
    std::string out;
    // A space follows each value, the last one included: 3 and 7 give "3 7 ".
    for (const int32_t v : row.values) out += std::to_string(v) + " ";
    return out;
}

void loadzb_panel::draw(const tloadzbinfo& rows, tcanvas& measure, tsize image) {
    grid_.clear_cells();
    measure.font = panel_font();
    // Every cell is given its plain look again, unused ones too, since the group colours and the
    // highlight of the previous draw would otherwise stay on rows that now show something else.
    for (int32_t c = 0; c < grid_columns; ++c) {
        for (int32_t r = 0; r < grid_rows; ++r) {
            t_s_cell& cell = grid_.cell(c, r);
            cell.height = cell_height;
            cell.back_color = clr_white;
            cell.font = panel_font();
            cell.align_left = 0;
            cell.border_left = cell.border_right = cell.border_top = cell.border_bottom = border_pen;
        }
    }
    for (int32_t c = 0; c < columns; ++c) {
        const int32_t width =
            c == static_cast<int32_t>(loadzb_column::pick) ? cell_height : measure.text_extent(width_texts[c]).width;
        grid_.set_col_width(c, width);
        t_s_cell& head = grid_.cell(c, 0);
        head.text = header_texts[c];
        head.back_color = header_color;
        head.font = panel_font(true);
    }
    grid_.cols_drawn = columns;
    grid_.set_bounds({inset, inset, image.width - inset, image.height - inset});

    int32_t r = 1;
    // Grid row 0 is the column header, so lines start at row 1. The loop ends at the last visible
    // row or when the lines run out, and either way r is one past the last filled row.
    for (; r <= grid_.visible_rows; ++r) {
        const int32_t line = line_of_grid_row(r);
        if (line < 0 || line >= line_count()) break;
        const loadzb_line& l = lines_[static_cast<std::size_t>(line)];
        // A group header takes the whole width: its cells are merged into one, and it has no entry
        // in rows to read.
        if (l.row < 0) {
            t_s_cell& head = grid_.cell(0, r);
            grid_.merge_in_row(r, 0, columns - 1, grid_.cell(columns - 1, r));
            head.text = l.text;
            head.align_left = 1;
            head.font = panel_font(true);
            for (int32_t c = 0; c < columns; ++c) grid_.cell(c, r).back_color = group_color;
            continue;
        }
        // The index comes from the catalogue, so rows must be the set that take() filled from it.
        const tloadzbinfo_data& row = rows.rows.at(static_cast<std::size_t>(l.row));
        t_s_cell& name = grid_.cell(static_cast<int32_t>(loadzb_column::name), r);
        name.text = row.caption;
        name.align_left = 1;
        grid_.cell(static_cast<int32_t>(loadzb_column::pick), r).text = "取";
        t_s_cell& values = grid_.cell(static_cast<int32_t>(loadzb_column::shown_values), r);
        values.text = values_text(row);
        values.align_left = 1;
        // The highlight is remembered by line, not by grid row, so it moves with its indicator
        // when the panel scrolls. The value -1 set by take() matches no line.
        if (line == highlighted_line_) {
            t_s_cell& lit = grid_.cell(static_cast<int32_t>(highlighted_column_), r);
            lit.back_color = grid_highlight_color;
            lit.font.color = clr_white;
        }
    }
    // This count includes the header: five lines shown give 6, and hit_at() then accepts grid rows
    // 1 to 5.
    rows_shown_ = r;
    grid_.rows_drawn = r;

    // The outer frame is drawn thicker.
    grid_.set_col_border_widths(0, 0, frame_width, 0, 0);
    grid_.set_col_border_widths(columns - 1, 0, 0, 0, frame_width);
    grid_.set_row_border_widths(0, frame_width, 0, 0, 0);
    // With no lines r is 1, and the bottom of the frame falls on the header row.
    grid_.set_row_border_widths(r - 1, 0, 0, frame_width, 0);
    grid_.layout();

    // A grid 700 wide in an image 600 wide gives a maximum of 700 - 600 + 30 = 130. One 500 wide
    // gives -70, which is raised to 1, so there is nothing to scroll. The position is clamped
    // afterwards because a wider image can lower the maximum beneath it.
    const int32_t beyond = grid_.total_width - image.width + 30;
    horizontal_.max = std::max(1, beyond);
    horizontal_.position = std::clamp(horizontal_.position, horizontal_.min, horizontal_.max);
    grid_.scroll_x = horizontal_.position;
}

std::optional<loadzb_hit> loadzb_panel::hit_at(tpoint p) const {
    const tgrid_hit cell = grid_.cell_at(p);
    // The column header, cells beyond the drawn columns and rows below the last filled one give no
    // hit; group headers are turned away further down.
    if (cell.col < 0 || cell.col >= columns || cell.row < 1 || cell.row >= rows_shown_) return std::nullopt;
    const int32_t line = line_of_grid_row(cell.row);
    if (line < 0 || line >= line_count()) return std::nullopt;
    const int32_t row = lines_[static_cast<std::size_t>(line)].row;
    if (row < 0) return std::nullopt;
    // The cast needs the loadzb_column values to follow the order of the drawn columns.
    return loadzb_hit{static_cast<loadzb_column>(cell.col), line, row};
}

// Returns true only when a tick changed; the other columns leave the row alone and are for the
// caller to handle.
bool loadzb_panel::toggle(tloadzbinfo& rows, const loadzb_hit& hit) const {
    tloadzbinfo_data& row = rows.rows.at(static_cast<std::size_t>(hit.row));
    switch (hit.column) {
    case loadzb_column::choose: row.chosen = row.chosen ? 0 : 1; return true;
    case loadzb_column::tolerance: row.tolerance = row.tolerance ? 0 : 1; return true;
    default: return false;
    }
}

void loadzb_panel::highlight(const loadzb_hit& hit) {
    highlighted_line_ = hit.line;
    highlighted_column_ = hit.column;
}

std::optional<loadzb_hint> loadzb_panel::hint_at(const tloadzbinfo& rows, tpoint p) const {
    const std::optional<loadzb_hit> hit = hit_at(p);
    if (!hit) return std::nullopt;
    const std::string& name = rows.rows.at(static_cast<std::size_t>(hit->row)).caption;
    switch (hit->column) {
    case loadzb_column::choose: return loadzb_hint{"勾选此处,将" + name + "纳入过滤条件"};
    case loadzb_column::name: return loadzb_hint{name, true};
    case loadzb_column::pick: return loadzb_hint{"给" + name + "取值"};
    case loadzb_column::shown_values: return loadzb_hint{"显示" + name + "已取的值,点击此处可通过键盘赋值或设定范围"};
    case loadzb_column::tolerance: return loadzb_hint{"勾选此处,将" + name + "纳入容错范围"};
    }
    return std::nullopt;
}

void loadzb_panel::scroll_to(int32_t first_line) {
    vertical_.position = std::clamp(first_line, vertical_.min, vertical_.max);
}

void loadzb_panel::scroll_sideways(int32_t offset) {
    horizontal_.position = std::clamp(offset, horizontal_.min, horizontal_.max);
    grid_.scroll_x = horizontal_.position;
}

void loadzb_panel::choose_tab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs_.size())) return;
    active_tab_ = index;
    const std::string& name = tabs_[static_cast<std::size_t>(index)];
    for (int32_t i = 0; i < line_count(); ++i) {
        const loadzb_line& l = lines_[static_cast<std::size_t>(i)];
        // The first header with the tab's name wins. Line index 7 becomes scroll position 8. If no
        // header has the name, as for the summary tab unless a group shares it, only active_tab_
        // changes.
        if (l.row < 0 && l.text == name) {
            scroll_to(i + 1);
            return;
        }
    }
}

std::vector<std::string> loadzb_panel::summary(const tloadzbinfo& rows) const {
    const auto counted = [](const std::string& head, int32_t chosen, int32_t empty) {
        std::string s = head + std::to_string(chosen) + "个";
        if (empty > 0) s += "，其中有" + std::to_string(empty) + "个条件未取值";
        return s;
    };
    std::vector<std::string> out;
    int32_t total = 0, total_empty = 0;
    const std::string* group = nullptr;  // rows before the first header belong to no group
    int32_t chosen = 0, empty = 0;
    // Runs at each header for the group before it, and writes no line for a group with nothing
    // chosen. The counts are reset even when there was no group, so that rows ahead of the first
    // header are not added to the first group.
    const auto close_group = [&] {
        if (group != nullptr && chosen > 0) out.push_back(counted(*group + "组共选定条件：", chosen, empty));
        chosen = empty = 0;
    };
    for (const loadzb_line& l : lines_) {
        if (l.row < 0) {
            close_group();
            group = &l.text;
            continue;
        }
        const tloadzbinfo_data& row = rows.rows.at(static_cast<std::size_t>(l.row));
        if (!row.chosen) continue;
        ++chosen;
        ++total;
        if (row.value_count() == 0) {
            ++empty;
            ++total_empty;
        }
    }
    // The last group has no header after it to close it.
    close_group();
    // The totals are known only after the loop, so they are put in front at the end. Two rows
    // chosen before the first header and three in a group give a total of 5 and a group line with
    // 3.
    out.insert(out.begin(), {counted("常用指标中，总共选定条件：", total, total_empty), ""});
    return out;
}
