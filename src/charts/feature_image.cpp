/*
 * Shows, for each position of a draw, which value of one chosen attribute its number has.
 * feature_value returns that value as a column offset, and feature_label turns the same offset
 * into the text of headings, balls and picks, so the two must agree. feature_columns_of fixes how
 * many offsets a kind has. The row callback reads the numbers straight from the record it is
 * given.
 */
#include "charts/feature_image.h"

#include "store/draw_tables.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

feature_columns feature_columns_of(feature_kind k) {
    switch (k) {
    case feature_kind::tails: return {10, 20, 1};
    case feature_kind::parity:
    case feature_kind::prime: return {2, 40, 2};
    case feature_kind::mod3: return {3, 40, 2};
    case feature_kind::mod4: return {4, 30, 2};
    // Relies on the remainder kinds being consecutive in the enum: mod7 is 4 places after mod3, so
    // it gets 4 + 3 = 7 columns.
    default: return {static_cast<int32_t>(k) - static_cast<int32_t>(feature_kind::mod3) + 3, 20, 2};
    }
}

int32_t feature_value(feature_kind k, int32_t number) {
    switch (k) {
    case feature_kind::tails: return number % 10;
    case feature_kind::parity: return number % 2 != 0 ? 0 : 1;
    case feature_kind::prime: return is_prime(number) ? 0 : 1;
    // The divisor is the column count, so 17 under mod5 falls in column 2.
    default: return number % feature_columns_of(k).values;
    }
}

std::string feature_label(feature_kind k, int32_t value) {
    if (k == feature_kind::parity && (value == 0 || value == 1)) return value == 0 ? "奇" : "偶";
    if (k == feature_kind::prime && (value == 0 || value == 1)) return value == 0 ? "质" : "合";
    return std::to_string(value);
}

// Outside the tails the index is not wrapped, so a high position can pass the ball pictures and
// get a plain disc from put_image_ball.
int32_t feature_ball_index(feature_kind k, int32_t g) { return k == feature_kind::tails ? g % 9 : g; }

image_frame feature_frame(feature_kind k) { return number_groups_frame(2, feature_columns_of(k).values); }

image_grid_place lay_feature_image(t_s_grid& g, feature_kind k, const trect& bounds) {
    g.clear_cells();
    const feature_columns cols = feature_columns_of(k);
    const image_frame f = feature_frame(k);
    lay_image_columns(g, f, cols.width, cols.border);
    for (std::size_t i = 0; i < f.groups.size(); ++i) {
        const image_group& group = f.groups[i];
        const auto gi = static_cast<int32_t>(i);
        for (int32_t c = group.first; c < group.first + group.count; ++c) {
            g.set_col_color(c, g.palette2.colors[i % 7]);
            g.set_text(c, 1, feature_label(k, c - group.first));
        }
        // The gap after every group but the last.
        if (i + 1 < f.groups.size()) {
            // number_groups_frame leaves one column free between groups. After the last group that
            // column would lie at used_cols, outside the picture.
            g.set_col_width(group.first + group.count, 20);
            g.set_col_visible(group.first + group.count, 0);
        }
        title_image_group(g, group, image_position_title(gi));
    }
    for (int32_t c = 1; c < f.used_cols; ++c) {
        g.cell(c, 0).back_color = image_title_color;
        g.cell(c, 1).back_color = image_label_color;
    }
    return fill_image_rows(g, f, bounds, [&](t_s_grid& grid, int32_t row, int32_t record) {
        const tdm_record& draw = active_work_set().row(record);
        for (std::size_t i = 0; i < f.groups.size(); ++i) {
            // fields[0] is the issue, so position i is at i + 1.
            const int32_t v = feature_value(k, draw.fields[i + 1]);
            // In C++ a negative number has a negative remainder, which would point left of the
            // group.
            if (v < 0 || v >= cols.values) continue;
            const auto gi = static_cast<int32_t>(i);
            put_image_ball(grid.cell(f.groups[i].first + v, row), feature_ball_index(k, gi), feature_label(k, v));
        }
    });
}

// The kind is captured by value because the style is used after this call has returned.
image_pick_style feature_pick_style(feature_kind k) {
    return {[k](int32_t, int32_t offset) { return feature_label(k, offset); },
            [k](int32_t g, int32_t) { return feature_ball_index(k, g); }};
}
