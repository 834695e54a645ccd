/*
 * Lays out three kinds of picture with one row per draw: seven counts, counts per zone, or the
 * range of the sum. extend_frame plans the columns, lay_extend_image writes the headings over that
 * plan, and fill_image_rows then calls back for each visible draw. The indicator functions are
 * given no draw, so they depend on the record that fill_image_rows selects in active_work_set()
 * before each callback.
 */
#include "charts/extend_image.h"

#include <algorithm>
#include <array>

#include "formula/codes/indicator_codes.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"

namespace {

// Indexed by the result of extend_sum_range, so the order and number of labels must match its 0 ..
// 7.
constexpr std::array<const char*, 8> extend_sum_labels = {"40以下",  "41-60",   "61-80",   "81-100",
                                                          "101-120", "121-140", "141-160", "161以上"};
// Columns 0 and 1 hold the issue and the draw; column 2 holds the sum itself, which belongs to no
// group.
constexpr int32_t extend_sum_first = 3;

// There is no range check: g must be below 7, the group count extend_frame sets for this kind.
const char* extend_count_title(std::size_t g) {
    // In the order of the indicators below.
    static constexpr std::array<const char*, 7> titles = {"大数个数", "奇数个数", "质数个数", "重号个数",
                                                          "连码组数", "尾组个数", "高尾个数"};
    return titles[g];
}

// The cases must stay in the order of the titles above, since both are indexed by the group.
int32_t extend_count_value(std::size_t g) {
    switch (g) {
    case 0: return zb_z_dsgs();
    case 1: return zb_z_jsgs();
    case 2: return zb_z_zsgs();
    case 3: return zb_z_cmgs();
    case 4: return zb_z_lmzs();
    case 5: return zb_z_wzgs();
    default: return zb_z_gwgs();
    }
}

// k counts from 1, so zone 2 of 3 gives "c_fq_0_3_2".
std::string extend_zone_code(int32_t zones, int32_t k) {
    return "c_fq_0_" + std::to_string(zones) + "_" + std::to_string(k);
}

}  // namespace

std::string extend_draw_text(const tdm_record& draw) {
    std::string text;
    for (int32_t i = 1; i <= work_main_count; ++i)
        text += std::to_string(draw.fields[static_cast<std::size_t>(i)]) + " ";
    if (work_extra_count > 0) {
        text += "- ";
        for (int32_t i = 1; i <= work_extra_count; ++i)
            text += std::to_string(draw.fields[static_cast<std::size_t>(work_main_count + i)]) + " ";
    }
    return text;
}

// Equal steps of 20 between two open ends: 41 and 60 both give 1, 61 gives 2, and 160 gives 119 /
// 20 + 1 = 6.
int32_t extend_sum_range(int32_t sum) {
    if (sum < 41) return 0;
    if (sum >= 161) return 7;
    return (sum - 41) / 20 + 1;
}

int32_t extend_count_columns() { return std::max(7, work_main_count + 1); }

image_frame extend_frame(extend_kind k, int32_t zones) {
    image_frame f;
    f.fixed_rows = 2;
    f.fixed_cols = 2;
    if (k == extend_kind::sums) {
        f.positions = 1;
        f.groups.push_back({extend_sum_first, 8});
        // used_cols is an exclusive end: the ranges take columns 3 .. 10, so it is 11.
        f.used_cols = extend_sum_first + 8;
        return f;
    }
    const int32_t each = extend_count_columns();
    f.positions = k == extend_kind::counts ? 7 : zones;
    // The groups touch (gap 0) and start after two fixed columns; with 7 columns each they begin
    // at 2, 9, 16 and so on.
    const int32_t shown = image_groups_that_fit(f.positions, each, 0, 2);
    for (int32_t g = 0; g < shown; ++g) f.groups.push_back({2 + each * g, each});
    f.used_cols = 2 + each * shown;
    return f;
}

image_grid_place lay_extend_image(t_s_grid& g, extend_kind k, int32_t zones, int32_t draw_width, const trect& bounds) {
    g.clear_cells();
    const image_frame f = extend_frame(k, zones);
    lay_image_columns(g, f, 20, 2);
    // Must follow lay_image_columns, which gives every used column the same width and a white
    // font; the red below is needed for the same reason.
    g.set_col_width(1, draw_width);
    for (int32_t r = 2; r < g.row_count; ++r) g.cell(1, r).font.color = clr_red;
    for (std::size_t i = 0; i < f.groups.size(); ++i) {
        const image_group& group = f.groups[i];
        std::string title;
        if (k == extend_kind::counts)
            title = extend_count_title(i);
        else if (k == extend_kind::zones)
            title = std::to_string(zones) + "-" + std::to_string(i + 1) + "分区个数";
        else
            title = "红球和值分布";
        for (int32_t c = group.first; c < group.first + group.count; ++c) {
            if (k == extend_kind::sums) {
                g.set_col_width(c, 60);
                g.set_text(c, 1, extend_sum_labels[static_cast<std::size_t>(c - group.first)]);
            } else {
                g.set_col_color(c, g.palette2.colors[i % 7]);
                g.set_text(c, 1, std::to_string(c - group.first));
            }
        }
        title_image_group(g, group, title);
    }
    if (k == extend_kind::sums) {
        g.set_col_width(2, 40);
        g.set_col_color(2, image_label_color);
        g.merge_in_col(2, 0, 1, g.cell(2, 1));
        g.set_text(2, 0, "和值");
    }
    // Done after the column colours, so that those cannot replace the heading colours.
    for (int32_t c = 1; c < f.used_cols; ++c) {
        g.cell(c, 0).back_color = image_title_color;
        g.cell(c, 1).back_color = image_label_color;
    }
    g.merge_in_col(1, 0, 1, g.cell(1, 1));
    g.set_text(1, 0, "开奖号");
    return fill_image_rows(g, f, bounds, [&](t_s_grid& grid, int32_t row, int32_t record) {
        grid.set_text(1, row, extend_draw_text(active_work_set().row(record)));
        if (k == extend_kind::sums) {
            const int32_t sum = zb_z_hz();
            grid.set_text(2, row, std::to_string(sum));
            const int32_t range = extend_sum_range(sum);
            // The ball carries no text, but put_image_ball still tags it, and the tag is what lets
            // the rows be joined by lines.
            put_image_ball(grid.cell(extend_sum_first + range, row), range % 9, {});
            return;
        }
        for (std::size_t i = 0; i < f.groups.size(); ++i) {
            const int32_t v = k == extend_kind::counts
                                  ? extend_count_value(i)
                                  : get_zb_value(extend_zone_code(zones, static_cast<int32_t>(i) + 1));
            // A value beyond the group's columns is left out; otherwise 7 in a group of 0 .. 6
            // would land in the next group's first column.
            if (v < 0 || v >= f.groups[i].count) continue;
            put_image_ball(grid.cell(f.groups[i].first + v, row), static_cast<int32_t>(i % 9), std::to_string(v));
        }
    });
}

// With sums there is a single group, so the offset has to choose the ball, as the range does in
// the draw rows.
image_pick_style extend_pick_style(extend_kind k) {
    return {[](int32_t, int32_t offset) { return std::to_string(offset); },
            [k](int32_t g, int32_t offset) { return (k == extend_kind::sums ? offset : g) % 9; }};
}
