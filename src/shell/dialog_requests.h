#pragma once
// The dialogs and windows that the shell and the layers above it ask for by request type
// (platform/typed_requests.h): the request and answer types live here, below both the asker and
// the subsystem that provides them from its install function. Asking for one that nobody provided
// opens nothing and answers nothing (an empty answer), and the test of unprovided requests lists
// it, so a missing dialog is seen instead of a button that silently does nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/typed_requests.h"

// The formula input dialog "辅助输入" (f_fzsr) of the indicator analysis subsystem: on OK the
// formula the user built, without blanks and in lower case.
struct formula_input_result {
    std::string formula{};
};
struct formula_input_request {
    static constexpr const char* request_name = "formula_input";
    using answer = std::optional<formula_input_result>;
};

// The indicator analysis window "指标剖析" on one series of the working draws. Every opener goes
// through this one call: the window writes the series into its scratch field of every work_set
// row, takes the range, the caption and the names, stands 36 draws back from the newest, shows
// itself and puts the cursor of work_set back. Nothing is read back.
//   ask(series_analysis_request{.formula = "z_hz", .caption = "和值", .series_code = "和值"});
enum class analysis_instance : uint8_t {
    page,      // f_zbpxz, shown modally
    embedded,  // f_zbpxz_embedded inside the trend window, shown in place; the cursor stays on the newest draw
};

struct series_range {
    int32_t low = 0;
    int32_t high = 0;
};

struct series_analysis_request {
    static constexpr const char* request_name = "series_analysis";
    using answer = void;
    analysis_instance instance = analysis_instance::page;
    // The series: the value of every work_set row, oldest first; or, when absent, the indicator code
    // or formula below evaluated on every row. A formula that does not compile shows "公式有误".
    std::optional<std::vector<int32_t>> values{};
    std::string formula{};
    std::string caption{};      // the window's caption
    std::string series_code{};  // the name the status bar and exported conditions show
    // zbpxz_zb_code(), the formula that the filter export and the code dialog use; absent: the
    // formula above (empty for a series of values, which clears it).
    std::optional<std::string> formula_text{};
    // The value range; absent: smallest .. largest value, widened to work_main_count values when
    // the series is constant.
    std::optional<series_range> range{};
    bool status_shows_signal_chart = false;  // status bar: the caption followed by "的信号图"
    bool filter_export_enabled = true;       // "过滤设置" of the signal chart
};

// The value picker "取值选择" (f_getchoiceextend_plus) of the combination window, which the alarm
// settings, the trend window and the extra charts also use: the user ticks the accepted values of
// a series, by hand, by automatic tests or from a typed list. On OK the chosen values, and the
// range, which "扩展可选范围" may have widened to 0..2000.
//   if (auto c = ask(value_choice_request{.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183}))
//       keep(c->values, c->tolerance);
struct value_choice_result {
    std::vector<int32_t> values{};  // ascending
    int32_t value_min = 0;
    int32_t value_max = 0;
    bool tolerance = false;
    std::string name{};  // possibly edited
};
struct value_choice_request {
    static constexpr const char* request_name = "value_choice";
    using answer = std::optional<value_choice_result>;
    std::string formula{};  // the series' formula, for the tests against the current draw and the
                            // filter assistant; empty for plain numbers (no filter assistant)
    std::string name{};     // the condition name; it also chooses how the values are labelled
    std::string caption{"取值选择"};
    int32_t value_min = 0;
    int32_t value_max = 0;
    bool tolerance_shown = true;  // "是否容错"; hidden for conditions without tolerance
    // "变化", "升降" and "过滤助手" look at the formula's own series over the draws; off for values
    // that only stand in for another series (a conversion of it, say).
    bool series_options = true;
    bool tolerance = false;
    std::vector<int32_t> ticked{};  // the values of the condition being edited
};

// The wait box (f_formwait) behind show_wait: shows the text, or hides itself for an empty text.
struct wait_box_request {
    static constexpr const char* request_name = "wait_box";
    using answer = void;
    std::string text{};
};

// The interval view behind the main menu's "隔期处理", preset from the current type's interval
// settings. It stores the user's choice in cpdatainfo and rebuilds work_set itself.
struct interval_view_request {
    static constexpr const char* request_name = "interval_view";
    using answer = void;
    int32_t style = 0;    // b_jgcl_style: 0 "无间隔", 1 "间隔期数", other "期尾号"
    int32_t periods = 0;  // i_jgcl_qs
    int32_t offset = 0;   // i_jgcl_offset
    int32_t tail = 1;     // b_jgcl_qwh
};

// The data transformation window behind the main menu's "数据变换荐杀": transforms work_set and
// sets data_transform_index (0 when the user restored the original draws).
struct transform_request {
    static constexpr const char* request_name = "transform";
    using answer = void;
};

// The recommendation window behind the main menu's "智能推荐". It leaves the bet list alone while
// open and keeps its plans when the caller has taken the answer over
// (recommendation_taken). What the user asked to hand to the combination window comes back.
struct recommendation_result {
    bool to_combination = false;  // the user asked for a transfer
    bool compound = false;        // the active tab was "复式推荐" (ts_fstj), else "单注推荐" (ts_dztj)
    std::vector<std::array<uint8_t, 9>> tickets{};  // single tickets: numbers 1..9 at [0..8]
    std::array<uint8_t, 50> compound_numbers{};     // numbers 1..50 at [0..49]
    std::string compound_count_text = "12";         // e_fstj_zh, "推荐号码个数"
};
struct recommendation_request {
    static constexpr const char* request_name = "recommendation";
    using answer = std::optional<recommendation_result>;
};
// Published once the answer of a recommendation_request has been taken over.
struct recommendation_taken {};

// The limit-condition search behind the main menu's "极限条件搜索"; it may add conditions to the
// combination window's lists.
struct condition_search_request {
    static constexpr const char* request_name = "condition_search";
    using answer = void;
};

// What the main window's data-view commands and transfers ask of the combination window, which
// offers them from its install function:
// a new play way or type empties the conditions of every zone (resetallcond, resetbluecond,
// resetsubcond);
struct combination_reset_request {
    static constexpr const char* request_name = "combination_reset";
    using answer = void;
};
// its bet list and results are emptied before the recommendation's tickets come in (clear_zh_results);
struct combination_clear_bets_request {
    static constexpr const char* request_name = "combination_clear_bets";
    using answer = void;
};
// it shows combo_list rows 1..combo_count as its bet list: no hit column, "投注结果：共N注", page 1,
// "继续过滤" enabled;
struct combination_bets_written_request {
    static constexpr const char* request_name = "combination_bets_written";
    using answer = void;
};
// its number-group list box gets the line of the group just appended to number_group_conds
// (lb_selfcond);
struct combination_group_appended_request {
    static constexpr const char* request_name = "combination_group_appended";
    using answer = void;
    std::string line{};
};
// it rebuilds its custom and second-zone condition lists (refresh_selfzb_list,
// refresh_sub_selfzb_list) after the limit-condition search changed them.
struct combination_lists_changed_request {
    static constexpr const char* request_name = "combination_lists_changed";
    using answer = void;
};

// The condition-group dialog "条件分组" (f_tjfz) of the combination window, opened by the alarm
// window on the members its caller put into cond_group_members (one line per member). The
// combination window shows the lines under the caption; on OK (with at least one member) it builds
// the group into a new last entry of custom_indicator_conds, shows it in its custom-condition list
// and answers true. Its caption is "条件分组" again afterwards.
struct condition_group_request {
    static constexpr const char* request_name = "condition_group";
    using answer = bool;
    std::string caption{};
    std::vector<std::string> lines{};
};

// The combination window's indicator-condition lists, which the analysis window's filter export
// ("过滤设置") appends to: the condition at the end of the list and its line, in the export's form,
// at the end of the list box. False when the list is full (the window has said so) or when the
// window is not there.
enum class indicator_condition_list : uint8_t {
    custom,  // custom_indicator_conds, lb_selfzb
    blue,    // blue_indicator_conds, lb_lhgl_selfzb
    extra,   // extra_indicator_conds, lb_fqgl_selfzb
};
struct condition_export_request {
    static constexpr const char* request_name = "condition_export";
    using answer = bool;
    indicator_condition_list list = indicator_condition_list::custom;
    std::string caption{};
    std::string formula{};
    bool tolerance = false;
    std::vector<int32_t> values{};  // ascending
};
