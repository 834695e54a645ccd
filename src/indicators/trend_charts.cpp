/*
 * Paints three trend pictures over a window of draws and prepares the data behind them. Each
 * painter checks its start row, guards the table cursor with row_restore, sets up a coordinate
 * system and then walks the rows, moving the cursor to read each value. The distribution and field
 * charts share draw_value_discs and pass it a function that turns a value into a height, based on
 * a distribution_layout or on the field rows kept in a text file.
 */
#include "indicators/trend_charts.h"

#include <algorithm>
#include <cmath>

#include "store/indicators/number_classes.h"
#include "store/paint/trend_painter.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "shell/text_numbers.h"
#include "indicators/image_charts.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

namespace {

// Indexed by chart number, so the array must be at least as long as the longest list
// remainder_divisors returns, three for style 0.
constexpr std::array<tcolor, 3> remainder_pens{clr_red, clr_blue, rgb(0, 128, 0)};
constexpr int32_t disc_radius = 10;

chart_frame view_frame(int32_t start_row, int32_t periods) {
    chart_frame f;
    f.x_from = start_row;
    f.x_to = start_row + periods;
    f.x_minor = 1;
    f.x_major = 3;
    return f;
}

// The axis keeps its full width when the data ends early: with 100 rows, start 90 and 36 periods,
// drawing stops at row 100 while the axis runs to 126.
int32_t last_row_of_view(const analysed_series& s, int32_t start_row, int32_t periods) {
    return std::min(s.rows(), start_row + periods);
}

// Draws at their heights: a small point for each, and from the second on a line from just past the
// previous point and a blue disc with the value in white.
template <class HeightOf>
void draw_value_discs(tcanvas& canvas, const tcoordinate& co, const analysed_series& s, int32_t start_row,
                      int32_t periods, HeightOf height_of) {
    tpoint previous{};
    const int32_t last = last_row_of_view(s, start_row, periods);
    for (int32_t r = start_row; r <= last; ++r) {
        s.table.set_rec_no(r);
        const int32_t v = s.value(r);
        const tpoint p = coord_draw_point(co, canvas, r, height_of(v), 1);
        if (r > start_row) {
            const double dx = p.x - previous.x;
            const double dy = p.y - previous.y;
            // The lower bound of 1 prevents a division by zero when both points coincide. For dx
            // 30 and dy 40 the length is 50, so the line starts 6 right and 8 down from the
            // previous centre, on the edge of its disc.
            const double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
            const tpoint from{previous.x + coord_near(disc_radius * dx / length),
                              previous.y + coord_near(disc_radius * dy / length)};
            canvas.pen = {clr_black, 1, pen_solid};
            canvas.line(from, p);
            canvas.brush.set_color(clr_blue);
            canvas.pen = {clr_blue, 1, pen_solid};
            // Painted after the line so that it covers the line's end; the next line starts at
            // this disc's edge and leaves the number readable.
            canvas.ellipse({p.x - disc_radius, p.y - disc_radius, p.x + disc_radius, p.y + disc_radius});
            // The text is the draw's value, while its height can be a place or a row looked up
            // from that value.
            const std::string text = std::to_string(v);
            const t_s_font font = canvas.font;
            canvas.font.color = clr_white;
            canvas.font.style = font_bold;
            const tsize size = canvas.text_extent(text);
            canvas.brush.clear = true;
            canvas.text_out(p.x - size.width / 2, p.y - size.height / 2, text);
            canvas.font = font;
            canvas.brush.set_color(clr_white);
            canvas.pen = {clr_black, 1, pen_solid};
        }
        previous = p;
    }
}

// Dashed purple line across the plot at a height in value units.
void draw_separator(tcanvas& canvas, const tcoordinate& co, double y) {
    // Pixel rows grow downwards, so the height is subtracted: with origin_y 400, y_min 1 and
    // y_scale 20, a y of 3.5 lands at 400 - 50 = 350.
    const int32_t py = co.origin_y - coord_near((y - co.y_min) * co.y_scale);
    canvas.pen = {chart_middle_line_color, 1, pen_dash};
    canvas.line({co.origin_x, py}, {co.origin_x + coord_near(co.plot_width), py});
    canvas.pen = {clr_black, 1, pen_solid};
}

}  // namespace

std::vector<int32_t> remainder_divisors(int style) {
    switch (style) {
    case 0: return {3, 4, 5};
    case 1: return {6, 7};
    case 2: return {8, 9};
    case 3: return {10, 11};
    case 4: return {12, 13};
    case 5: return {14, 15};
    default: return {};
    }
}

void draw_remainder_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                          int32_t periods, int style) {
    const std::vector<int32_t> divisors = remainder_divisors(style);
    // An unknown style gives no divisors; returning here also keeps the division of the height by
    // the chart count from dividing by zero.
    if (divisors.empty() || start_row < 1 || start_row > s.rows()) return;
    const row_restore restore(s.table);
    const auto charts = static_cast<int32_t>(divisors.size());
    const int32_t chart_height = height / charts;
    const std::vector<std::string> x_labels = issue_labels_every_third(s, start_row, periods);
    const int32_t zero_half = canvas.text_extent("0").width / 2;
    for (int32_t i = 0; i < charts; ++i) {
        const int32_t m = divisors[static_cast<std::size_t>(i)];
        chart_frame f = view_frame(start_row, periods);
        // Multiplying before dividing spreads the rounding over the charts. A height of 500 with
        // three charts gives bottoms of 136, 303 and 470, so the last one still ends exactly 30
        // above the canvas edge.
        f.bottom = (i + 1) * height / charts - 30;
        f.width = width - 60;
        f.height = chart_height - 50;
        f.y_to = m - 1;
        std::vector<std::string> y_labels;
        for (int32_t k = 1; k <= m; ++k) y_labels.push_back(std::to_string(k));
        tcoordinate co = chart_coordinate(canvas, f, x_labels, y_labels);
        canvas.pen = {clr_black, 1, pen_solid};
        coord_draw_frame(co, canvas, "除" + std::to_string(m) + "余数");

        tpoint previous{};
        const int32_t last = last_row_of_view(s, start_row, periods);
        for (int32_t r = start_row; r <= last; ++r) {
            s.table.set_rec_no(r);
            // A value of 17 gives 2, 1 and 2 for the divisors 3, 4 and 5; the largest remainder of
            // a positive value is m - 1, the top of the axis.
            const int32_t rest = s.value(r) % m;
            const tpoint p = coord_draw_point(co, canvas, r, rest, 4);
            if (r > start_row) {
                canvas.pen = {remainder_pens[static_cast<std::size_t>(i)], 1, pen_solid};
                canvas.line(previous, p);
                const std::string text = std::to_string(rest);
                canvas.brush.clear = true;
                canvas.text_out(p.x - zero_half, p.y - 5 - canvas.text_extent(text).height, text);
                canvas.brush.set_color(clr_white);
            }
            previous = p;
        }
        canvas.pen = {clr_black, 1, pen_solid};
        s.table.set_rec_no(start_row);
    }
}

int32_t distribution_layout::position_of(int32_t value) const {
    const auto it = std::find(order.begin(), order.end(), value);
    return it == order.end() ? static_cast<int32_t>(order.size()) : static_cast<int32_t>(it - order.begin()) + 1;
}

// Walks the range in strides of step and restarts one higher whenever it passes high, until every
// value has been placed once. For 0..5 with step 2 the order is 0, 2, 4, 1, 3, 5 and the runs are
// 3 and 3. A low above high leaves both lists empty.
distribution_layout layout_distribution(int32_t low, int32_t high, int32_t step) {
    distribution_layout layout;
    // 64-bit arithmetic keeps the count and the strides from overflowing near the ends of the
    // int32_t range.
    const int64_t n = int64_t{high} - low + 1;
    if (step < 1) throw range_error("分布步长超出范围");
    int64_t current = low;
    int64_t row_start = low;
    while (static_cast<int64_t>(layout.order.size()) < n) {
        layout.order.push_back(static_cast<int32_t>(current));
        current += step;
        if (current > high) current = ++row_start;
    }
    int32_t run = layout.order.empty() ? 0 : 1;
    for (std::size_t i = 1; i < layout.order.size(); ++i) {
        // A drop in value marks the start of a new run. When step exceeds high - low each stride
        // places one value, the order simply ascends and the whole of it counts as a single run.
        if (layout.order[i] < layout.order[i - 1]) {
            layout.runs.push_back(run);
            run = 0;
        }
        ++run;
    }
    if (run > 0) layout.runs.push_back(run);
    return layout;
}

std::optional<distribution_layout> distribution_for(const std::string& min_text, const std::string& max_text,
                                                    int style_index) {
    int32_t low = 0;
    int32_t high = 0;
    try {
        low = text_to_int(trimmed(min_text));
        high = text_to_int(trimmed(max_text));
    } catch (const conversion_error&) {
        show_message(distribution_range_error_text);
        return std::nullopt;
    }
    // The limit itself is refused: 0..99 passes, 0..100 does not. A maximum below the minimum
    // passes too and yields an empty layout, for which draw_data_distribution draws nothing.
    if (int64_t{high} - low >= distribution_span_limit) {
        show_message(distribution_range_error_text);
        return std::nullopt;
    }
    return layout_distribution(low, high, style_index + 2);
}

std::vector<std::string> distribution_style_items() {
    std::vector<std::string> items;
    for (uint8_t k = 1; k <= 15; ++k) {
        std::string numeral;
        chinese_numeral(k, numeral);
        items.push_back("图" + numeral);
    }
    return items;
}

void draw_data_distribution(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                            int32_t periods, const distribution_layout& layout) {
    const auto n = static_cast<int32_t>(layout.order.size());
    if (n == 0 || start_row < 1 || start_row > s.rows()) return;
    const row_restore restore(s.table);
    chart_frame f = view_frame(start_row, periods);
    f.bottom = height - 40;
    f.width = width - 60;
    f.height = height - 60;
    // Heights are places in the order, counted from 1, and not the values themselves; position_of
    // supplies them for the discs.
    f.y_from = 1;
    f.y_to = n;
    std::vector<std::string> y_labels;
    for (int32_t k = 1; k < n; ++k) y_labels.push_back(format_ball_number(layout.order[static_cast<std::size_t>(k)]));
    tcoordinate co = chart_coordinate(canvas, f, issue_labels_every_third(s, start_row, periods), y_labels);
    canvas.pen = {clr_black, 1, pen_solid};
    coord_draw_frame(co, canvas, "");
    // The value of the first place stands at the origin, where the frame writes no label.
    canvas.text_out(co.origin_x - co.y_label_width - 7, co.origin_y - co.y_label_height / 2,
                    format_ball_number(layout.order.front()));

    // Separators fall halfway between the last place of one run and the first of the next: runs of
    // 3 and 3 give one line at 3.5. The last run has nothing above it, so the loop stops before
    // it.
    int32_t boundary = 0;
    for (std::size_t i = 0; i + 1 < layout.runs.size(); ++i) {
        boundary += layout.runs[i];
        draw_separator(canvas, co, boundary + 0.5);
    }
    draw_value_discs(canvas, co, s, start_row, periods, [&layout](int32_t v) { return layout.position_of(v); });
}

std::string field_rows_file_name(int32_t row_count) {
    return app_path("database/tyzsd" + std::to_string(row_count) + ".txt");
}

void load_field_rows(int32_t row_count, field_rows& rows) {
    if (row_count < 2 || row_count > field_row_limit) throw range_error("总行数超出范围");
    const std::string path = field_rows_file_name(row_count);
    // A missing file is created with defaults and then read back, so both cases fill rows through
    // the same code below.
    if (!file_exists(path)) {
        field_rows defaults;
        for (auto& chart : defaults)
            for (int32_t j = 0; j < row_count; ++j) chart[static_cast<std::size_t>(j)] = format_ball_number(j + 1);
        save_field_rows(row_count, defaults);
    }
    const std::vector<std::string> lines = read_gbk_lines(path, line_breaks::lf);
    for (int k = 0; k < field_chart_count; ++k) {
        for (int32_t j = 0; j < field_row_limit; ++j) {
            // The file is a flat list, chart after chart. With 5 rows per chart, k 2 and j 3 read
            // index 13. Slots from row_count on are emptied, so texts from an earlier, larger row
            // count do not linger.
            const auto line = static_cast<std::size_t>(k * row_count + j);
            std::string& row = rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
            row = j < row_count && line < lines.size() ? lines[line] : std::string();
        }
    }
}

void save_field_rows(int32_t row_count, const field_rows& rows) {
    std::string text;
    for (const auto& chart : rows)
        for (int32_t j = 0; j < row_count && j < field_row_limit; ++j)
            text += chart[static_cast<std::size_t>(j)] + "\r\n";
    // The folder must exist before the file is written into it.
    make_folders(app_path("database"));
    write_file_atomic(field_rows_file_name(row_count), utf8_to_gbk(text));
}

// Looks for the two digits as a substring of each row text, from row 1 up, and the first hit wins:
// 7 is sought as "07", and a value listed in rows 2 and 4 counts for row 2.
int32_t field_row_of(const field_rows& rows, int chart, int32_t row_count, int32_t value) {
    const std::string number = format_ball_number(value);
    const auto& texts = rows[static_cast<std::size_t>(chart)];
    for (int32_t j = 0; j < row_count && j < field_row_limit; ++j)
        if (texts[static_cast<std::size_t>(j)].find(number) != std::string::npos) return j + 1;
    return row_count + 1;
}

void draw_field_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                      int32_t periods, const field_rows& rows, int chart, int32_t row_count) {
    if (chart < 0 || chart >= field_chart_count || start_row < 1 || start_row > s.rows()) return;
    const row_restore restore(s.table);
    const auto& texts = rows[static_cast<std::size_t>(chart)];
    chart_frame f = view_frame(start_row, periods);
    f.left = canvas.text_extent(texts[0]).width + 20;
    f.bottom = height - 40;
    f.width = width - 220;
    f.height = height - 60;
    // One level above the last row is reserved for values that no row lists, since field_row_of
    // returns row_count + 1 for them.
    f.y_to = row_count + 1;
    // The clamp keeps the end iterator inside the fixed array of row texts, whatever row_count is
    // passed.
    const std::vector<std::string> y_labels(texts.begin(), texts.begin() + std::clamp(row_count, 0, field_row_limit));
    tcoordinate co = chart_coordinate(canvas, f, issue_labels_every_third(s, start_row, periods), y_labels);
    canvas.pen = {clr_black, 1, pen_solid};
    coord_draw_frame(co, canvas, "");
    // Lines between the rows; those above the top row would lie outside the plot.
    for (int32_t j = 1; j <= 9 && j + 0.5 < row_count + 1; ++j) draw_separator(canvas, co, j + 0.5);
    draw_value_discs(canvas, co, s, start_row, periods,
                     [&](int32_t v) { return field_row_of(rows, chart, row_count, v); });
}

// Returns 0 for an empty series, a start row the painters reject. With 100 rows the view starts at
// 64, so 36 periods reach exactly row 100; with 20 rows it starts at 1.
int32_t default_view_start(const analysed_series& s) { return s.rows() == 0 ? 0 : std::max(1, s.rows() - 36); }
