/*
 * Turns a finished plan grid into a one-sheet workbook or a plain text table. Both read the cell
 * texts alone, not the marks, so they depend on the grid's layout and on the wording of its cells;
 * button, caption and text layout come from the plan kind's traits.
 */
#include "killplans/plan_grid_export.h"

#include "killplans/row_frequency.h"

namespace {

// The first `width` characters of a UTF-8 text.
std::string grid_export_cut(const std::string& text, int32_t width) {
    // Each step passes one lead byte and its continuation bytes (10xxxxxx), so a character is
    // never split: width 2 on "公式1" keeps 6 bytes.
    std::size_t at = 0;
    for (int32_t i = 0; i < width && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

xlsx_sheet plan_grid_sheet(const plan_grid& grid) {
    xlsx_sheet sheet{"Sheet1", {}};
    for (int32_t r = 0; r < grid.rows; ++r) {
        std::vector<std::string>& row = sheet.rows.emplace_back();
        for (int32_t c = 0; c < grid.cols; ++c) {
            const std::string& text = grid.text(r, c);
            // Finds the last of the blanks before the word: "07    正确" is cut to "07" and three
            // blanks, which the trimming removes.
            const auto right = text.find(" 正确");
            row.push_back(right == std::string::npos ? text : plan_cell_trimmed(text.substr(0, right)));
        }
    }
    return sheet;
}

std::optional<plan_text_export> plan_text_export_of(plan_kind kind) { return plan_traits(kind).text_export; }

std::string plan_export_button(plan_kind kind) { return plan_traits(kind).export_button; }

std::string plan_export_caption(plan_kind kind) { return plan_traits(kind).export_caption; }

std::string plan_text_export_text(const plan_grid& grid, int32_t n, const std::string& count_text,
                                  const plan_text_export& layout) {
    const int32_t k = plan_cell_whole_number(count_text);
    std::string text = " 期 数 ";
    for (int32_t i = 1; i <= k; ++i) text += "公式" + std::to_string(i) + " ";
    text += "\r\n";
    const std::string blanks(static_cast<std::size_t>(layout.blanks), ' ');
    // Rows 1 to n are the draws and n+1 the forecast; the header rows 0 and n+2 are left out.
    // Formula j stands in grid column j+2, and a column beyond the grid gives only the blanks.
    for (int32_t r = 1; r <= n + 1 && r < grid.rows; ++r) {
        text += (grid.cols > 1 ? grid.text(r, 1) : std::string()) + (r == n + 1 ? "   " : "  ");
        for (int32_t j = 1; j <= k; ++j) {
            const std::string cell = j + 2 < grid.cols ? grid.text(r, j + 2) : std::string();
            text += grid_export_cut(plan_cell_trimmed(cell), layout.value_width) + blanks;
        }
        text += "\r\n";
    }
    return text;
}
