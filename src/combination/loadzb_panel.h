#pragma once
// The 常用指标 panel of the combination window without its widgets: the display list read from the
// catalogue with its tabs (one per group, then "取值汇总"), the self-drawn five-column grid
// ("选", "指标名称", "取", "取值显示", "容错"), its two scroll bars, what a click or a hover over
// the grid means, and the summary of the chosen rows. The rows themselves (which are ticked, their
// values) are the window's loadzb_rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combination/loadzb_catalogue.h"
#include "combination/zh_panel_records.h"
#include "store/paint/t_s_grid.h"

// One scroll bar: its range, position and steps.
struct loadzb_scroll {
    int32_t min = 1;
    int32_t max = 1;
    int32_t position = 1;
    int32_t small_change = 1;
    int32_t large_change = 1;
};

enum class loadzb_column : int32_t { choose = 0, name = 1, pick = 2, shown_values = 3, tolerance = 4 };

// A data cell of an indicator line.
struct loadzb_hit {
    loadzb_column column = loadzb_column::choose;
    int32_t line = -1;  // index into the display list
    int32_t row = -1;   // the panel row (index into loadzb_rows)
};

struct loadzb_hint {
    std::string text;
    bool hand_cursor = false;  // the name column
};

class loadzb_panel {
public:
    static constexpr int32_t columns = 5;
    static constexpr int32_t cell_height = 22;
    static constexpr int32_t inset = 10;  // the grid's distance from each edge of the image
    static constexpr const char* summary_tab = "取值汇总";
    static constexpr tcolor border_color = rgb(128, 128, 128);
    static constexpr tcolor header_color = rgb(236, 233, 216);
    static constexpr tcolor group_color = rgb(251, 232, 210);

    loadzb_panel();
    loadzb_panel(const loadzb_panel&) = delete;
    loadzb_panel& operator=(const loadzb_panel&) = delete;

    // Reads the catalogue of the current play way into the rows and the display list. The tabs are
    // emptied first; a missing or unreadable file is reported and leaves rows and lines as they were.
    bool load(tloadzbinfo& rows);
    // The catalogue's rows and lines: each row takes caption and formula and loses its values (its
    // ticks stay), the tabs are the groups and "取值汇总", the first tab chosen, the view at the top.
    void take(tloadzbinfo& rows, const loadzb_catalogue& catalogue);

    const std::vector<loadzb_line>& lines() const { return lines_; }
    int32_t line_count() const { return static_cast<int32_t>(lines_.size()); }
    const std::vector<std::string>& tabs() const { return tabs_; }
    int32_t active_tab() const { return active_tab_; }
    bool summary_tab_active() const;

    // Fills the grid for an image of the given size: column widths by the texts measured on the
    // canvas, the header row, then the display lines from the first shown one while rows fit.
    void draw(const tloadzbinfo& rows, tcanvas& measure, tsize image);
    t_s_grid& grid() { return grid_; }
    const t_s_grid& grid() const { return grid_; }
    // The grid rows drawn (the header row included) and the display line of grid row r >= 1.
    int32_t rows_shown() const { return rows_shown_; }
    int32_t line_of_grid_row(int32_t r) const { return vertical_.position + r - 2; }

    // The indicator cell under a point of the image; none over the header, a group line, below the
    // last line shown or outside the five columns.
    std::optional<loadzb_hit> hit_at(tpoint p) const;
    // A click on "选" or "容错" toggles the flag (true); other columns change nothing here.
    bool toggle(tloadzbinfo& rows, const loadzb_hit& hit) const;
    // The clicked name or "取" cell is drawn highlighted.
    void highlight(const loadzb_hit& hit);
    // The hint over a point; none outside the indicator cells.
    std::optional<loadzb_hint> hint_at(const tloadzbinfo& rows, tpoint p) const;

    const loadzb_scroll& vertical() const { return vertical_; }
    const loadzb_scroll& horizontal() const { return horizontal_; }
    void scroll_to(int32_t first_line);    // sb_loadzb_v: the first shown line, 1-based
    void scroll_sideways(int32_t offset);  // sb_loadzb_h

    // Choosing a tab shows its group's header as the first line; "取值汇总" moves nothing.
    void choose_tab(int32_t index);
    // The summary of the chosen rows by group, the total first and an empty line after it.
    std::vector<std::string> summary(const tloadzbinfo& rows) const;

    // The values as column 3 shows them: each value followed by one blank.
    static std::string values_text(const tloadzbinfo_data& row);

private:
    std::vector<loadzb_line> lines_;
    std::vector<std::string> tabs_;
    int32_t active_tab_ = 0;
    t_s_grid grid_;
    int32_t rows_shown_ = 0;
    loadzb_scroll vertical_;
    loadzb_scroll horizontal_;
    int32_t highlighted_line_ = -1;
    loadzb_column highlighted_column_ = loadzb_column::choose;
};
