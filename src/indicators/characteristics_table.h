#pragma once
// The characteristics grid of "特性图表": every draw of an issue range classified by a list of
// components (tail digit, parity, prime/composite, small/big, 3 .. 15 zones, remainders by 3 .. 15),
// one sub-column per class with the class label where the draw's value falls. Like the omission
// table it is read cell by cell on demand.
//
// Columns: 0 issue, 1 value, then the sub-columns of the components in list order. Rows: 0 the
// component names (painted across their group), 1 the class labels, 2 .. R-2 draws, R-1 "选号区".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"
#include "indicators/omission_table.h"
#include "indicators/series_statistics.h"
#include "shell/startup_objects.h"

// ---- components ----

enum class component_kind : uint8_t { tail, parity, prime, halves, zones, remainder };
struct component_def {
    component_kind kind = component_kind::tail;
    int32_t n = 10;  // classes: 10, 2, 2, 2, the zones or the divisor
};
// The component a name stands for: "尾号", "奇偶", "质合", "小大", "三区" .. "十五区",
// "除三余数" .. "除十五余数".
std::optional<component_def> component_of_name(const std::string& name);
// The labels of the classes in order.
std::vector<std::string> component_labels(const component_def& c);
// The 0-based class of a value over the range value_min .. value_max; -1 for none (above the zones,
// or a negative value for a digit or remainder).
int32_t component_class(const component_def& c, int32_t value, int32_t value_min, int32_t value_max);
// The list entries the names make: class counts and first columns running on from 1.
std::vector<tzbpxz_zj1> component_entries(const std::vector<std::string>& names);

// ---- the grid ----

struct characteristics_settings {
    int from_index = -1;
    int to_index = -1;
    std::string from_issue;
    std::string to_issue;
    int32_t cell_width = 20;
};

// Flagged columns of the "选号区" row: the flag of column c at index c - 1.
using column_flags = std::array<uint8_t, 500>;

class characteristics_table {
public:
    void build(const analysed_series& s, int32_t value_min, int32_t value_max,
               const std::vector<tzbpxz_zj1>& components, const characteristics_settings& settings);
    void clear();

    bool empty() const { return rows_ == 0; }
    int32_t row_count() const { return rows_; }
    int32_t column_count() const { return columns_; }
    int32_t fixed_columns() const { return 2; }
    int32_t fixed_rows() const { return 2; }
    int32_t pick_row() const { return rows_ - 1; }

    std::string text(int32_t column, int32_t row) const;
    int32_t column_width(int32_t column) const;
    // 1-based list entry that owns a sub-column; 0 for columns 0 and 1.
    int32_t entry_of_column(int32_t column) const;
    // The columns a header cell spans: a component's group in row 0, the cell itself elsewhere.
    std::pair<int32_t, int32_t> span(int32_t column, int32_t row) const;

    // Paints one cell into rect (the whole group in row 0).
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect, uint8_t display_mode,
                    const column_flags& flags) const;

    // A mouse button on a cell: in the pick row a left click flags or unflags its column, a right
    // click clears every flag; elsewhere a right click asks for the display menu.
    enum class click_effect { none, repaint_cell, repaint_pick_row, display_menu };
    click_effect mouse_down(bool right_button, grid_cell cell, column_flags& flags) const;

private:
    struct entry {
        std::string name;
        component_def def;
        int32_t first_column = 0;  // its sub-columns are first_column + 1 ..
        std::vector<std::string> labels;
        std::vector<int32_t> bounds;  // zone bounds of the zone and small/big components
    };
    std::string label_at(int32_t column) const;
    bool is_draw_row(int32_t row) const { return row >= 2 && row - 2 < filled_; }

    int32_t rows_ = 0;
    int32_t columns_ = 0;
    int32_t filled_ = 0;
    int32_t cell_width_ = 20;
    std::vector<entry> entries_;
    std::vector<int32_t> entry_of_column_;  // by column
    std::vector<int32_t> issues_;
    std::vector<int32_t> values_;
};
