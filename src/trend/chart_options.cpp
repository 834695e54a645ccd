/*
 * Carries the chart settings from cpdatainfo into a chart_options, with sizes as text for editing,
 * and back again. Storing runs chart_options_refusal first and touches the record only when it
 * finds nothing, so a refused dialog changes no field.
 */
#include "trend/chart_options.h"

#include "store/settings.h"

namespace {

// The limit of three characters keeps v at 999 or less, so it cannot overflow. "007" gives 7;
// "256", "-1" and " 5" give nothing.
std::optional<int> byte_of(const std::string& text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 255) return std::nullopt;
    return v;
}

}  // namespace

chart_options chart_options_from_settings() {
    const tcpdatainfo& s = cpdatainfo;
    chart_options o;
    o.show3d = s.bln_show3d == 1;
    o.shownet = s.bln_shownet == 1;
    o.showmark = s.bln_showmark == 1;
    o.showpoint = s.bln_showpoint == 1;
    o.showpointborder = s.bln_showpointborder == 1;
    // The order must match chart_size_captions and the indexes 0 to 4 in store_chart_options.
    o.sizes = {std::to_string(s.b_point_width), std::to_string(s.b_point_height), std::to_string(s.b_pointborder_width),
               std::to_string(s.b_line_width), std::to_string(s.b_mark_font_size)};
    o.point_style = s.b_point_style;
    o.c_point = s.c_point;
    o.c_pointborder = s.c_pointborder;
    o.c_line = s.c_line;
    o.c_mark_font = s.c_mark_font;
    return o;
}

std::optional<std::string> chart_options_refusal(const chart_options& o) {
    for (std::size_t i = 0; i < o.sizes.size(); ++i)
        if (!byte_of(o.sizes[i])) return std::string(chart_size_captions[i]) + "必须是0到255之间的整数";
    return std::nullopt;
}

bool store_chart_options(const chart_options& o) {
    // Past this test byte_of has a value for all five sizes, which the dereferences below rely on.
    if (chart_options_refusal(o)) return false;
    tcpdatainfo& s = cpdatainfo;
    s.bln_show3d = o.show3d ? 1 : 0;
    s.bln_shownet = o.shownet ? 1 : 0;
    s.bln_showmark = o.showmark ? 1 : 0;
    s.bln_showpoint = o.showpoint ? 1 : 0;
    s.bln_showpointborder = o.showpointborder ? 1 : 0;
    s.b_point_width = static_cast<uint8_t>(*byte_of(o.sizes[0]));
    s.b_point_height = static_cast<uint8_t>(*byte_of(o.sizes[1]));
    s.b_pointborder_width = static_cast<uint8_t>(*byte_of(o.sizes[2]));
    s.b_line_width = static_cast<uint8_t>(*byte_of(o.sizes[3]));
    s.b_mark_font_size = static_cast<uint8_t>(*byte_of(o.sizes[4]));
    // Without the lower bound a style of -1 would be stored as 255.
    s.b_point_style = static_cast<uint8_t>(o.point_style < 0 ? 0 : o.point_style);
    s.c_point = o.c_point;
    s.c_pointborder = o.c_pointborder;
    s.c_line = o.c_line;
    s.c_mark_font = o.c_mark_font;
    return true;
}
