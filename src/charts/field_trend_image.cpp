/*
 * Keeps one number matrix per style in a file and draws the trend picture from it. Matrices read
 * from a style's file or a chosen file pass through field_checked, which enforces the size limit;
 * dialog answers are converted cell by cell. The edit and load functions return the new file text
 * instead of writing it. A matrix is stored row by row, while the dialog's cells run column by
 * column, so the conversions swap the index order. lay_field_image prints the matrix as the
 * heading and places each ball with field_column_of.
 */
#include "charts/field_trend_image.h"

#include <sstream>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// Zero is a valid cell value, so unused cells need the empty mark and not the zeros of a fresh
// array.
number_order field_empty_order() {
    number_order o{};
    o.fill(hns_empty_cell);
    return o;
}

// What the tab takes of a matrix file: a ".jz" the trend page takes, within 10 x 10.
hns_file_read field_checked(hns_file_read read) {
    // A read that already failed has no matrix and passes through with its own message.
    if (read.matrix && (read.matrix->columns > field_matrix_side || read.matrix->rows > field_matrix_side)) {
        read.matrix.reset();
        read.error = "矩阵的行数和列数都不能大于" + std::to_string(field_matrix_side);
    }
    return read;
}

std::string field_two_digit_text(const hns_matrix& m) {
    std::vector<std::string> lines;
    for (int32_t r = 0; r < m.rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < m.columns; ++c) line += format_ball_number(m.at(r * m.columns + c)) + " ";
        lines.push_back(std::move(line));
    }
    return hns_file_text(m.name, std::to_string(m.columns), std::to_string(m.rows), lines);
}

}  // namespace

std::string field_matrix_file(int32_t style) { return app_path("save/mb_tyd" + std::to_string(style) + ".jz"); }

hns_matrix default_field_matrix(const std::string& name) {
    hns_matrix m;
    m.name = name;
    m.columns = 6;
    m.rows = 6;
    m.order = field_empty_order();
    // Row by row means index 6 is the first cell of the second row and holds 7. Cells from 36 on
    // stay empty.
    for (int32_t k = 0; k < 36; ++k) m.order[static_cast<std::size_t>(k)] = k + 1;
    return m;
}

hns_file_read load_field_matrix(int32_t style, const std::string& style_name) {
    const std::string file = field_matrix_file(style);
    // A missing file is written first and then read back below, so a new style goes through the
    // same parsing and checks as an old one. The style name matters only in this case.
    if (!file_exists(file)) {
        try {
            make_folders(app_path("save"));
            write_hns_file(file, field_two_digit_text(default_field_matrix(style_name)));
        } catch (const io_error& e) {
            // A folder or write failure is returned as a message without a matrix; it does not
            // reach the caller as an exception.
            hns_file_read failed;
            failed.error = e.what();
            return failed;
        }
    }
    return field_checked(read_hns_file(file, field_empty_order()));
}

void save_tyzsd_styles(const std::vector<std::string>& styles) {
    std::string text;
    for (const std::string& s : styles) text += s + "\r\n";
    make_folders(app_path("save"));
    // The names are joined as UTF-8 and converted to GBK only here; an empty list produces an
    // empty file.
    write_file_atomic(app_path("save/tyzsdstyle.txt"), utf8_to_gbk(text));
}

jzset_request field_matrix_request(const hns_matrix& m) {
    jzset_request request;
    request.columns = m.columns;
    request.rows = m.rows;
    request.name = m.name;
    std::array<std::string, 100> cells;
    // The dialog has 100 cells whatever the matrix size, so those outside the matrix must already
    // read as empty.
    cells.fill(jzset_empty_cell);
    for (int32_t c = 0; c < m.columns && c < field_matrix_side; ++c)
        for (int32_t r = 0; r < m.rows && r < field_matrix_side; ++r) {
            const int32_t v = m.at(r * m.columns + c);
            // Column 2, row 3 is cell 2 * 10 + 3 = 23 in the dialog, but index 3 * 6 + 2 = 20 in a
            // matrix 6 columns wide.
            cells[static_cast<std::size_t>(c * 10 + r)] = v == hns_empty_cell ? jzset_empty_cell : std::to_string(v);
        }
    request.cells = cells;
    return request;
}

field_matrix_edit field_matrix_from_dialog(const jzset_result& typed) {
    field_matrix_edit out;
    out.matrix.name = typed.name;
    out.matrix.columns = typed.columns;
    out.matrix.rows = typed.rows;
    out.matrix.order = field_empty_order();
    std::vector<std::string> lines;
    for (int32_t r = 0; r < typed.rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < typed.columns; ++c) {
            const std::string& text = typed.cell(c, r);
            const auto value = hns_cell_text_value(text);
            // The first bad cell ends the conversion. The matrix is then only partly filled and
            // the text is empty, so callers must look at error first.
            if (!value) {
                out.error = "“" + text + "”不是有效的整数";
                return out;
            }
            out.matrix.order[static_cast<std::size_t>(r * typed.columns + c)] = *value;
            line += hns_cell_text_two_digits(text) + " ";
        }
        lines.push_back(std::move(line));
    }
    out.text = hns_file_text(typed.name, std::to_string(typed.columns), std::to_string(typed.rows), lines);
    return out;
}

std::string field_matrix_plain_text(const hns_matrix& m) {
    return hns_plain_file_text(m, std::to_string(m.columns), std::to_string(m.rows));
}

field_matrix_load field_matrix_from_file(const std::string& path) {
    field_matrix_load out;
    std::vector<std::string> lines;
    try {
        lines = read_gbk_lines(path, line_breaks::any);
    } catch (const io_error&) {
        out.error = "无法读取矩阵文件：" + path;
        return out;
    }
    // The name, two counts, then at most ten matrix lines.
    const auto counts = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string{}; };
    // The heading is parsed alone first, to learn the row count and refuse an oversized matrix
    // before any matrix line is used. Lines the file lacks count as empty.
    std::string text = counts(0) + "\r\n" + counts(1) + "\r\n" + counts(2) + "\r\n";
    const hns_file_read head = field_checked(parse_hns_file(text, field_empty_order()));
    if (!head.matrix) {
        out.error = head.error;
        return out;
    }
    std::vector<std::string> kept;
    for (std::size_t i = 3; i < lines.size() && kept.size() < static_cast<std::size_t>(field_matrix_side); ++i)
        kept.push_back(lines[i]);
    // Surplus lines are dropped: a heading with 6 rows keeps 6 of the 10 lines collected.
    if (kept.size() > static_cast<std::size_t>(head.matrix->rows))
        kept.resize(static_cast<std::size_t>(head.matrix->rows));
    text = hns_file_text(counts(0), counts(1), counts(2), kept);
    // The second parse checks the rebuilt text itself, so the returned matrix and text always
    // describe the same content.
    const hns_file_read whole = field_checked(parse_hns_file(text, field_empty_order()));
    if (!whole.matrix) {
        out.error = whole.error;
        return out;
    }
    out.matrix = *whole.matrix;
    out.text = std::move(text);
    return out;
}

// The fixed rows are the title and one row for each matrix row.
image_frame field_frame(const hns_matrix& m) { return number_groups_frame(m.rows + 1, m.columns); }

// Going by columns means that a number held twice is found in its leftmost column. In the default
// matrix 14 is at index 13, so its column is 1.
int32_t field_column_of(const hns_matrix& m, int32_t number) {
    for (int32_t c = 0; c < m.columns; ++c)
        for (int32_t r = 0; r < m.rows; ++r)
            if (m.at(r * m.columns + c) == number) return c;
    return m.columns - 1;
}

image_grid_place lay_field_image(t_s_grid& g, const hns_matrix& m, bool tails, const trect& bounds) {
    g.clear_cells();
    const image_frame f = field_frame(m);
    lay_image_columns(g, f, 20, 2);
    for (std::size_t k = 0; k < f.groups.size(); ++k) {
        const image_group& block = f.groups[k];
        // A block of extra numbers heads only the matrix cells of their range: the blue balls of
        // 双色球 run through 1..16, not through all 36 cells of the main numbers' matrix.
        const bool extra = !tails && static_cast<int32_t>(k) >= work_main_count;
        for (int32_t c = block.first; c < block.first + block.count; ++c) {
            g.set_col_color(c, g.palette2.colors[k % 7]);
            for (int32_t r = 0; r < m.rows; ++r) {
                const int32_t v = m.at(r * m.columns + (c - block.first));
                // With tails, extra is false, so the blocks of extra numbers show the whole matrix
                // too.
                const bool shown = v != hns_empty_cell && !(extra && v > type_extra_max);
                g.set_text(c, r + 1, shown ? format_ball_number(v) : std::string{});
            }
        }
        // The column between two blocks is the gap left by number_groups_frame; the last block has
        // none.
        if (k + 1 < f.groups.size()) {
            g.set_col_width(block.first + block.count, 20);
            g.set_col_visible(block.first + block.count, 0);
        }
        title_image_group(g, block, image_position_title(static_cast<int32_t>(k)) + (tails ? "尾" : ""));
    }
    for (int32_t c = 1; c < f.used_cols; ++c) {
        g.cell(c, 0).back_color = image_title_color;
        for (int32_t r = 1; r <= m.rows; ++r) g.cell(c, r).back_color = image_label_color;
    }
    return fill_image_rows(g, f, bounds, [&](t_s_grid& grid, int32_t row, int32_t record) {
        const tdm_record& draw = active_work_set().row(record);
        for (std::size_t k = 0; k < f.groups.size(); ++k) {
            const int32_t number = draw.fields[k + 1];
            // The digit itself is looked up: 27 goes to the column of 7, and 30 to that of 0,
            // which the default matrix lacks, so its ball goes in the last column.
            const int32_t v = tails ? number % 10 : number;
            put_image_ball(grid.cell(f.groups[k].first + field_column_of(m, v), row), static_cast<int32_t>(k % 9),
                           tails ? std::to_string(v) : format_ball_number(v));
        }
    });
}

// Picks have no text, so press_image recognises them by their tag alone when they are clicked
// again.
image_pick_style field_pick_style() {
    return {[](int32_t, int32_t) { return std::string{}; }, [](int32_t k, int32_t) { return k % 9; }};
}
