#pragma once
// The chart options of "图表设置" (f_chart_set) as the dialog shows them: the flags and byte sizes
// and the colours of the settings record. Sizes are typed as text; a text that is no whole number
// 0..255 refuses the whole dialog, so nothing is stored from it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct chart_options {
    bool show3d = true, shownet = true, showmark = true, showpoint = true, showpointborder = true;
    // 节点宽, 节点高, 节点边框宽度, 线宽, 字体大小
    std::array<std::string, 5> sizes{};
    int point_style = 1;  // 方形 圆形 三角 倒三角 十字 叉形 星形 菱形
    int32_t c_point = 0, c_pointborder = 0, c_line = 0, c_mark_font = 0;
};

inline constexpr std::array<const char*, 5> chart_size_captions{"节点宽", "节点高", "节点边框宽度", "线宽", "字体大小"};
inline constexpr std::array<const char*, 8> point_style_names{"方形", "圆形", "三角", "倒三角",
                                                              "十字", "叉形", "星形", "菱形"};

// The options as cpdatainfo holds them (a flag of 1 is ticked).
chart_options chart_options_from_settings();
// Why the options cannot be stored ("节点宽必须是0到255之间的整数"), or nothing.
std::optional<std::string> chart_options_refusal(const chart_options& o);
// Stores the options into cpdatainfo; false (and nothing stored) when they are refused.
bool store_chart_options(const chart_options& o);

// The properties dialog "图表属性设置" (f_zsdset) of the indicator trend tab: the maximum of
// "限制y轴最大值" must be a whole number.
inline constexpr std::array<const char*, 23> y_max_choices{"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                                           "90",  "100", "120", "150", "200", "250", "300", "350",
                                                           "400", "500", "600", "700", "800", "900", "1000"};
