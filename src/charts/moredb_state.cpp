/*
 * Small steps for the extra charts page that need no widgets: issue lists for the combos, the
 * style names from disk, and the emptying of the selection row.
 */
#include "charts/moredb_state.h"

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "store/t_s_dm.h"

moredb_state::moredb_state() = default;

std::vector<std::string> issue_texts(const t_s_dm& draws) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(draws.record_count()));
    for (int32_t r = 1; r <= draws.record_count(); ++r) out.push_back(std::to_string(draws.row(r).fields[0]));
    return out;
}

// Item indexes count from 0: 250 items give 150, so items 150 to 249 are the last hundred; 60
// items give 0.
int32_t default_from_item(int32_t item_count) { return item_count - 100 < 0 ? 0 : item_count - 100; }

std::vector<std::string> load_tyzsd_styles() {
    const std::string file = app_path("save/tyzsdstyle.txt");
    if (!file_exists(file)) {
        std::string text;
        for (int i = 1; i <= 10; ++i) text += "田野走势图" + std::to_string(i) + "\r\n";
        make_folders(app_path("save"));
        write_file_atomic(file, utf8_to_gbk(text));
    }
    return read_gbk_lines(file, line_breaks::any);
}

bool clear_selection_row(t_s_grid& grid, const image_grid_place& place) {
    // With 2 header rows, 500 draws and first_row 470, the draws fill grid rows 2 to 32 and the
    // selection row is 33.
    const int32_t row = grid.fixed_rows + (place.draw_count - place.first_row + 1);
    if (row < 0 || row >= grid.row_count) {
        grid.clear_row_buffer();
        return false;
    }
    for (int32_t c = grid.fixed_cols; c <= place.used_cols - 1 && c < grid.col_count; ++c) grid.cell(c, row).clear();
    // Saved after the clearing, so the buffer holds the emptied row and a redraw brings no old
    // pick back.
    grid.save_row(row);
    return true;
}
