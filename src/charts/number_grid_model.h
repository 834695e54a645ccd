#pragma once
// The number grid that the data transformation and the interval view show work_set in: one row per
// draw with the drawn numbers in the columns of their values, coloured zones of columns, a
// selection row ("选号区") whose numbers can be written into the forecast row, and the export of
// the draws as a text file.
//
// Columns: 0 the issue, 1..N the numbers main_min..main_max, N + 1 the draw text. Rows: 0 the
// header, 1..count the draws of work_set in order ("预测区" for the forecast row), count + 1 the
// selection row.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* grid_issue_title = "期号";
inline constexpr const char* grid_forecast_title = "预测区";
inline constexpr const char* grid_pick_title = "选号区";
inline constexpr int grid_default_zones = 3;  // "分区" lists "2" .. "15"
inline constexpr int grid_min_zones = 2;
inline constexpr int grid_max_zones = 15;
inline constexpr const char* grid_export_filter = "文本文件(*.txt)|*.txt";
inline constexpr const char* grid_export_title = "导出到文本文件";
std::string grid_pick_count_text(int main_count);  // "选号区红号个数应为" + n + "个"

// Upper bounds of the zones of 1..main_max split into z: entry 0 is 0, entry i the last number of
// zone i; the last (main_max mod z) zones are one number larger.
std::vector<int32_t> grid_zone_bounds(int32_t main_max, int zones);
// The zone (1..z) the number lies in: the first with number <= its bound; z + 1 beyond the last.
int grid_zone_of(const std::vector<int32_t>& bounds, int32_t number);

class number_grid_model {
public:
    // Rebuilds the rows from work_set (its cursor stays). With show_extra the draw texts carry the
    // extra numbers after "| ".
    void fill(bool show_extra);
    void set_zone_count(int zones);
    int zone_count() const { return zones_; }
    bool shows_extra() const { return show_extra_; }

    int32_t rows() const { return static_cast<int32_t>(draw_texts_.size()) + 2; }
    int32_t columns() const { return numbers_ + 2; }
    int32_t number_columns() const { return numbers_; }
    int32_t pick_row() const { return rows() - 1; }
    int32_t text_column() const { return numbers_ + 1; }
    bool is_number_column(int32_t column) const { return column >= 1 && column <= numbers_; }
    int32_t number_of_column(int32_t column) const { return low_ + column - 1; }
    // The zone of a number column's number (1..z).
    int zone_of_column(int32_t column) const;

    std::string text(int32_t column, int32_t row) const;
    // The ball a draw row shows in a number column: -1 none, 0 a main number, 1 an extra number.
    int ball_sprite(int32_t column, int32_t row) const;

    // The selection row, by number (main_min..main_max); flags sized by the zone.
    bool selected(int32_t number) const;
    void toggle(int32_t number);
    void clear_selection();
    std::vector<int32_t> selected_numbers() const;
    void select(const std::vector<int32_t>& numbers);

    // "将选号导入到预测区": exactly work_main_count selected numbers become the forecast row of
    // work_set (added when there is none); another count gives the message and changes nothing.
    bool selection_to_forecast();
    // "清除预测区": the forecast row leaves work_set (no file is written).
    void clear_forecast();

private:
    std::vector<std::string> issue_texts_;
    std::vector<std::string> draw_texts_;
    std::vector<uint8_t> selected_;
    std::vector<int32_t> bounds_;
    int32_t low_ = 1;
    int32_t numbers_ = 0;
    int zones_ = grid_default_zones;
    bool show_extra_ = false;
};

// The export lines of work_set, first draw to last, CRLF after each. The transform window's form:
// every field 0..work_main_count (+ work_extra_count with extra numbers) as decimal text, "0" in
// front of a value under 10, a blank after each. The interval view's form: the issue, a blank, the
// main numbers two-digit without separator.
std::string transform_export_text(bool with_extra);
std::string interval_export_text();
