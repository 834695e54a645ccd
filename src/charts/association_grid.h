#pragma once
// The grid of "关联分析" without its widgets: every draw of the working set that meets the
// conditions (numbers at positions, the last digit of the issue, indicators restricted to chosen
// values) beside the draw that followed it, the indicator values of both, the series of one column
// for the analysis window, and the text export of the next draws.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/tnode_cell.h"

class t_s_dm;

struct association_conditions {
    std::array<std::optional<int32_t>, 7> positions{};  // none: "all"
    bool unpositioned = false;                          // 主号不对位
    std::optional<int32_t> issue_tail{};
};

// A condition combo's text: "all" (any number), a whole number, or not acceptable.
struct association_combo {
    bool acceptable = false;
    std::optional<int32_t> number{};  // none: "all"
};
association_combo association_combo_value(const std::string& text);

// An indicator in use: its compiled formula and the values it accepts (empty: every value).
struct association_indicator {
    const tnode_cell* formula = nullptr;
    std::vector<int32_t> accepted{};
};

// "确定" with no indicator ticked and none in use: it would change nothing, so it says what it needs.
inline constexpr const char* association_no_indicator_text =
    "请先勾选指标一、指标二或指标三，并点击“选择”选好指标，再点击确定。";

struct association_draw {
    int32_t issue = 0;
    std::vector<int32_t> numbers{};  // main, then extra numbers
    std::vector<int32_t> values{};   // the in-use indicators' values
};

struct association_row {
    association_draw now;
    std::optional<association_draw> next;
};

class association_grid {
public:
    association_grid(int32_t main_count, int32_t extra_count, int32_t indicator_count, std::string main_label = "红号",
                     std::string extra_label = "蓝号");

    // W: the columns of one half (issue, numbers, indicator values); the grid has 2W.
    int32_t main_count() const { return main_count_; }
    int32_t half_width() const { return main_count_ + extra_count_ + indicator_count_ + 1; }
    int32_t column_count() const { return 2 * half_width(); }
    // R and R': the matching draws and those among them with a next draw.
    int32_t match_count() const { return static_cast<int32_t>(rows.size()); }
    int32_t next_count() const;
    // The texts of the header row (zone labels from the current type) and of a cell of row r
    // (0 = the first match): numbers with two digits, "预测区" for a forecast row on the left.
    std::string header(int32_t column) const;
    std::string cell(int32_t r, int32_t column) const;
    // "本期系列共有R条;下期系列共有R'条"
    std::string counts_text() const;
    // The number or value of a cell of row r; none for an issue column or an empty cell.
    std::optional<int32_t> cell_value(int32_t r, int32_t column) const;

    std::vector<association_row> rows;

private:
    int32_t main_count_;
    int32_t extra_count_;
    int32_t indicator_count_;
    std::string main_label_;
    std::string extra_label_;
};

// Walks the table (the working set: indicators read its current row) from the first draw and
// collects the matches; the zone labels are the current type's. The cursor is left on the last draw.
association_grid build_association_grid(t_s_dm& draws, const association_conditions& conditions,
                                        const std::vector<association_indicator>& indicators, int32_t main_count,
                                        int32_t extra_count);

// A column as a series of its own rows for the analysis window: the draws of the column's half
// (the next draws for a right-hand column) with the column's value, and its range (a constant series
// spans main-count values). None for an issue column or a column off the grid.
struct association_series {
    std::vector<association_draw> draws{};
    std::vector<int32_t> values{};
    int32_t value_min = 0;
    int32_t value_max = 0;
};
std::optional<association_series> association_column_series(const association_grid& grid, int32_t column);

// The export of the next draws: a line per row with a next draw, its issue and the next `cells`
// cells of the row (7 when the user says the type has extra numbers, else 6, whatever the type),
// each followed by one blank.
std::string association_next_export(const association_grid& grid, int32_t cells);
