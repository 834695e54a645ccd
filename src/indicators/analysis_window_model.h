#pragma once
// The analysis window "指标剖析" without its widgets: the series it shows (a scratch field of every
// work_set row, its range and names), its eleven tabs, and what reset_for_series prepares for them
// (the issue choices, the value choice of the single-value tab, the default view of the signal
// chart). Two windows exist: the dialog f_zbpxz and the one inside the trend window; each has its
// own value column.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/auto_scroll.h"
#include "indicators/series_statistics.h"

// The formula of the series now shown, for the filter export and the code dialog; empty when the
// series has no formula. Every opening sets it.
std::string& zbpxz_zb_code();

enum class analysis_page : uint8_t { ftc, tjt, fxtj, txd, jzzs, ylfbd, mlsjfbd, mlsjtyzsd, sjzfdzs, dgqzylzs, yszsd };
inline constexpr std::size_t analysis_page_count = 11;

struct analysis_page_def {
    std::string_view sheet;
    std::string_view caption;
};
// In page order.
inline constexpr std::array<analysis_page_def, analysis_page_count> analysis_pages{{
    {"ts_ftc", "信号图"},
    {"ts_tjt", "出现次数统计图"},
    {"ts_fxtj", "分项统计"},
    {"ts_txd", "特性图表"},
    {"ts_jzzs", "均值走势图"},
    {"ts_ylfbd", "遗漏分布图表"},
    {"ts_mlsjfbd", "数据分布图"},
    {"ts_mlsjtyzsd", "田野走势图"},
    {"ts_sjzfdzs", "按期数分段走势"},
    {"ts_dgqzylzs", "单个取值遗漏走势"},
    {"ts_yszsd", "余数走势图"},
}};

// The signal chart's view of the series and its signal type.
enum class signal_view : uint8_t { regular, amplitude, omission, omission_amplitude, tail, remainder };
enum class signal_kind : uint8_t { rise_fall, odd_even, prime_composite, big_small };

struct screen_point {
    int32_t x = -1;
    int32_t y = -1;
};

// Issues every range-based tab offers, with the default range: the last 100 draws, or all.
struct issue_choices {
    std::vector<std::string> issues;  // every draw of work_set, oldest first
    int from = -1;                    // index of the default "from" issue, -1 when there is none
    int to = -1;                      // index of the default "to" issue
};

class analysis_window_model {
public:
    explicit analysis_window_model(int value_column) : value_column_(value_column) {}

    int value_column() const { return value_column_; }
    // The series as the statistics read it: the value column of work_set.
    analysed_series series() const;

    std::string caption;      // set by the opener
    std::string series_code;  // the display name of the series (not a formula)
    std::string status_text;  // panel 0 of the status bar
    int32_t value_min = 0;
    int32_t value_max = 0;
    bool filter_export_enabled = true;  // "过滤设置" of the signal chart

    std::array<uint8_t, 500> txd_column_flags{};  // flagged columns of the characteristics grid
    int32_t selected_number = -1;                 // value picked in the omission table, -1 = none
    screen_point image_crosshair{};               // last crosshair drawn on an image chart
    uint8_t ball_display_mode = 0;                // hits in the grids: 0 ball+number .. 3 square
    scroll_menu_state grid_scroll;                // menu "pm1" of the omission and characteristics grids
    scroll_menu_state chart_scroll;               // menu "pm_zsd" of the trend pictures

    signal_view view = signal_view::regular;
    signal_kind signal = signal_kind::rise_fall;
    std::string zone_count_text = "2";  // itemised statistics: zones
    std::string divisor_text = "3";     // itemised statistics: divisor

    issue_choices issues;
    std::vector<std::string> single_values;  // value choice of the single-value omission tab
    std::string single_value_text;

    // What changed the signal chart's choices, so that the tab can redraw.
    struct reset_effects {
        bool view_changed = false;
        bool signal_changed = false;
    };
    // Prepares every tab for the series now in work_set: the signal chart back to "常规图" and
    // "升降图", no flagged column and no picked value, zones 2 and divisor 3, the issues of every
    // draw with the default range, and the values value_min..value_max to choose from (at most
    // 10000; the text stays when there is none). The cursor of work_set does not move.
    reset_effects reset_for_series();

    // The status bar after the user picks a page: the series name, "的" and the page's caption.
    void page_changed(analysis_page page);
    // The page the window shows; it stays from one opening to the next.
    analysis_page shown_page() const { return shown_page_; }

private:
    int value_column_;
    analysis_page shown_page_ = analysis_page::ftc;
};
