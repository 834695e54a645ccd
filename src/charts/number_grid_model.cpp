/*
 * Keeps a text snapshot of work_set for the grid, and beside it the picks of the selection row.
 * fill takes the snapshot; text and ball_sprite answer from it alone, so a later change to
 * work_set, such as a new forecast row, shows only after another fill. The picks are flags indexed
 * by number minus low_. The two export functions skip the snapshot and read work_set directly.
 */
#include "charts/number_grid_model.h"

#include <algorithm>
#include <utility>

#include "combination/zh_bet_commands.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// Builds a text such as "01 05 | 03,05". ball_sprite tells extra numbers from main ones by the
// comma or the bar in front of them, so these separators can't change on their own.
std::string grid_draw_text(const tdm_record& row, bool show_extra) {
    std::string text;
    for (int i = 1; i <= work_main_count; ++i) {
        if (i > 1) text += ' ';
        text += format_ball_number(row.fields[static_cast<std::size_t>(i)]);
    }
    if (show_extra && work_extra_count > 0) {
        text += " | ";
        for (int j = 1; j <= work_extra_count; ++j) {
            if (j > 1) text += ',';
            text += format_ball_number(row.fields[static_cast<std::size_t>(work_main_count + j)]);
        }
    }
    return text;
}

// 7 becomes "07 ", while a value of 10 or more, such as an issue, keeps its digits and only gains
// the blank.
std::string grid_export_value(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v) + " "; }

}  // namespace

std::string grid_pick_count_text(int main_count) { return "选号区红号个数应为" + std::to_string(main_count) + "个"; }

std::vector<int32_t> grid_zone_bounds(int32_t main_max, int zones) {
    zones = std::max(1, zones);
    const int32_t size = main_max / zones;
    const int32_t rest = main_max % zones;
    std::vector<int32_t> bounds{0};
    // For main_max 35 and 3 zones, size is 11 and rest is 2: zone 1 gets no extra number, zones 2
    // and 3 get one each, and the bounds are 0, 11, 23, 35.
    for (int i = 1; i <= zones; ++i) bounds.push_back(bounds.back() + size + (zones - i < rest ? 1 : 0));
    return bounds;
}

int grid_zone_of(const std::vector<int32_t>& bounds, int32_t number) {
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (number <= bounds[i]) return static_cast<int>(i);
    return static_cast<int>(bounds.size());
}

void number_grid_model::fill(bool show_extra) {
    show_extra_ = show_extra;
    low_ = main_min;
    const int32_t numbers = std::max(0, main_max - main_min + 1);
    // The picks outlive a refill as long as the count of numbers stays the same; a new count
    // starts with none.
    if (numbers != numbers_) selected_.assign(static_cast<std::size_t>(numbers), 0);
    numbers_ = numbers;
    bounds_ = grid_zone_bounds(main_max, zones_);
    issue_texts_.clear();
    draw_texts_.clear();
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const tdm_record& row = std::as_const(work_set).row(r);
        issue_texts_.push_back(row.fields[0] == forecast_issue ? grid_forecast_title : std::to_string(row.fields[0]));
        draw_texts_.push_back(grid_draw_text(row, show_extra));
    }
}

void number_grid_model::set_zone_count(int zones) {
    // The bounds are recomputed here so that zone_of_column follows at once, without a refill.
    zones_ = std::clamp(zones, grid_min_zones, grid_max_zones);
    bounds_ = grid_zone_bounds(main_max, zones_);
}

int number_grid_model::zone_of_column(int32_t column) const { return grid_zone_of(bounds_, number_of_column(column)); }

std::string number_grid_model::text(int32_t column, int32_t row) const {
    if (row < 0 || row >= rows() || column < 0 || column >= columns()) return {};
    const bool header = row == 0;
    const bool pick = row == pick_row();
    if (column == 0)
        return header ? grid_issue_title : pick ? grid_pick_title : issue_texts_[static_cast<std::size_t>(row - 1)];
    if (column == text_column()) return header || pick ? std::string{} : draw_texts_[static_cast<std::size_t>(row - 1)];
    const std::string number = format_ball_number(number_of_column(column));
    if (header || pick) return number;
    // A number counts as drawn when its two-digit form occurs in the draw text, so extra numbers
    // fill their columns only if fill was told to include them.
    return draw_texts_[static_cast<std::size_t>(row - 1)].find(number) != std::string::npos ? number : std::string{};
}

// The header, the selection row and the columns without numbers give -1.
int number_grid_model::ball_sprite(int32_t column, int32_t row) const {
    if (row < 1 || row >= pick_row() || !is_number_column(column)) return -1;
    const std::string& draw = draw_texts_[static_cast<std::size_t>(row - 1)];
    const std::string number = format_ball_number(number_of_column(column));
    std::size_t at = draw.find(number);
    if (at == std::string::npos) return -1;
    if (!show_extra_) return 0;
    // Looks at every occurrence, since a number can be both main and extra. In "01 05 | 03,05" the
    // first 05 follows a plain blank, the second a comma, so the result is 1: the extra ball wins.
    for (; at != std::string::npos; at = draw.find(number, at + 1)) {
        if (at >= 1 && draw[at - 1] == ',') return 1;
        if (at >= 2 && draw.compare(at - 2, 2, "| ") == 0) return 1;
    }
    return 0;
}

bool number_grid_model::selected(int32_t number) const {
    const int32_t i = number - low_;
    return i >= 0 && i < numbers_ && selected_[static_cast<std::size_t>(i)] != 0;
}

void number_grid_model::toggle(int32_t number) {
    const int32_t i = number - low_;
    // A number outside the grid is ignored; the flags stay 0 or 1 because the exclusive or flips
    // only the lowest bit.
    if (i >= 0 && i < numbers_) selected_[static_cast<std::size_t>(i)] ^= 1;
}

void number_grid_model::clear_selection() { std::fill(selected_.begin(), selected_.end(), 0); }

std::vector<int32_t> number_grid_model::selected_numbers() const {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < numbers_; ++i)
        if (selected_[static_cast<std::size_t>(i)] != 0) numbers.push_back(low_ + i);
    return numbers;
}

void number_grid_model::select(const std::vector<int32_t>& numbers) {
    clear_selection();
    // Without the test, a number listed twice would be switched on and then off again.
    for (const int32_t n : numbers)
        if (!selected(n)) toggle(n);
}

bool number_grid_model::selection_to_forecast() {
    // Comes back in ascending order, so the forecast row gets its main numbers sorted, whatever
    // the order of the clicks.
    std::vector<int32_t> numbers = selected_numbers();
    if (static_cast<int>(numbers.size()) != work_main_count) {
        show_message(grid_pick_count_text(work_main_count));
        return false;
    }
    // Saved before forecast_record, which may add a row to the set.
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    tdm_record& r = forecast_record();
    for (int i = 0; i < work_main_count; ++i)
        r.fields[static_cast<std::size_t>(i + 1)] = numbers[static_cast<std::size_t>(i)];
    // The test keeps both field indexes inside the record.
    if (work_main_count + 2 < tdm_field_count) {
        r.fields[static_cast<std::size_t>(work_main_count + 1)] = 1;
        r.fields[static_cast<std::size_t>(work_main_count + 2)] = 2;
    }
    r.fields[0] = forecast_issue;
    t_s_dm::cursor_state back = cursor;
    // Keeps the restored row between 1 and the present record count; a saved row 0 becomes 1.
    back.row = std::max(1, std::min(cursor.row, work_set.record_count()));
    work_set.restore_cursor(back);
    return true;
}

void number_grid_model::clear_forecast() { delete_forecast_row(); }

std::string transform_export_text(bool with_extra) {
    const int last = work_main_count + (with_extra ? work_extra_count : 0);
    std::string text;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const tdm_record& row = std::as_const(work_set).row(r);
        // Starts at 0 so that the issue leads the line; with 6 main numbers and 1 extra, last is 7
        // and a line has 8 values.
        for (int i = 0; i <= last && i < tdm_field_count; ++i)
            text += grid_export_value(row.fields[static_cast<std::size_t>(i)]);
        text += "\r\n";
    }
    return text;
}

std::string interval_export_text() {
    std::string text;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const tdm_record& row = std::as_const(work_set).row(r);
        text += std::to_string(row.fields[0]) + " ";
        // Issue 2024001 with the numbers 3, 11 and 25 gives "2024001 031125".
        for (int i = 1; i <= work_main_count; ++i) text += format_ball_number(row.fields[static_cast<std::size_t>(i)]);
        text += "\r\n";
    }
    return text;
}
