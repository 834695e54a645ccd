#pragma once
// Dialogs that a lower layer opens but a higher one provides. The request and result types live
// here, below both; the subsystem that owns a dialog provides it from its install function. A slot
// that nobody provided opens nothing and answers nothing (an empty result), and the test of
// unprovided slots lists it, so a missing dialog is seen instead of a button that silently does
// nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class dialog_slot_base {
public:
    dialog_slot_base(const char* name, const char* owner) : name_(name), owner_(owner) {}
    dialog_slot_base(const dialog_slot_base&) = delete;
    dialog_slot_base& operator=(const dialog_slot_base&) = delete;
    virtual ~dialog_slot_base() = default;

    const char* name() const { return name_; }    // the dialog's window name, e.g. "f_fzsr"
    const char* owner() const { return owner_; }  // the subsystem whose install function provides it
    virtual bool available() const = 0;

private:
    const char* name_;
    const char* owner_;
};

template <class Signature>
class dialog_slot;

template <class Result, class... Args>
class dialog_slot<Result(Args...)> final : public dialog_slot_base {
public:
    using function = std::function<Result(Args...)>;
    using dialog_slot_base::dialog_slot_base;

    // Called by the owner's install function; an empty function takes the dialog away again.
    // Returns what was provided before (tests put it back).
    function provide(function f) { return std::exchange(f_, std::move(f)); }
    bool available() const override { return static_cast<bool>(f_); }
    // Opens the dialog. Unprovided: nothing happens and the result is empty.
    Result run(Args... args) const {
        if (!f_) return Result();
        return f_(args...);
    }

private:
    function f_;
};

// ---- The slots ----

// The formula input dialog "辅助输入" (f_fzsr) of the indicator analysis subsystem: on OK the
// formula the user built, without blanks and in lower case.
struct formula_input_request {};
struct formula_input_result {
    std::string formula{};
};
using formula_input_slot = dialog_slot<std::optional<formula_input_result>(const formula_input_request&)>;
formula_input_slot& formula_input_dialog();

// The indicator analysis window "指标剖析" on one series of the working draws. Every opener goes
// through this one call: the window writes the series into its scratch field of every work_set
// row, takes the range, the caption and the names, stands 36 draws back from the newest, shows
// itself and puts the cursor of work_set back. Nothing is read back.
//   series_analysis_window().run({.formula = "z_hz", .caption = "和值", .series_code = "和值"});
enum class analysis_instance : uint8_t {
    page,      // f_zbpxz, shown modally
    embedded,  // f_zbpxz_embedded inside the trend window, shown in place; the cursor stays on the newest draw
};

struct series_range {
    int32_t low = 0;
    int32_t high = 0;
};

struct series_analysis_request {
    analysis_instance instance = analysis_instance::page;
    // The series: the value of every work_set row, oldest first; or, when absent, the indicator code
    // or formula below evaluated on every row. A formula that does not compile shows "公式有误".
    std::optional<std::vector<int32_t>> values{};
    std::string formula{};
    std::string caption{};      // the window's caption
    std::string series_code{};  // the name the status bar and exported conditions show
    // zbpxz_zb_code, the formula that the filter export and the code dialog use; absent: the
    // formula above (empty for a series of values, which clears it).
    std::optional<std::string> formula_text{};
    // The value range; absent: smallest .. largest value, widened to work_main_count values when
    // the series is constant.
    std::optional<series_range> range{};
    bool status_shows_signal_chart = false;  // status bar: the caption followed by "的信号图"
    bool filter_export_enabled = true;       // "过滤设置" of the signal chart
};
using series_analysis_slot = dialog_slot<void(const series_analysis_request&)>;
series_analysis_slot& series_analysis_window();

// The value picker "取值选择" (f_getchoiceextend_plus) of the combination window, which the alarm
// settings, the trend window and the extra charts also use: the user ticks the accepted values of
// a series, by hand, by automatic tests or from a typed list. On OK the chosen values, and the
// range, which "扩展可选范围" may have widened to 0..2000.
//   if (auto c = value_choice_dialog().run({.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183}))
//       keep(c->values, c->tolerance);
struct value_choice_request {
    std::string formula{};  // the series' formula, for the tests against the current draw and the
                            // filter assistant; empty for plain numbers (no filter assistant)
    std::string name{};     // the condition name; it also chooses how the values are labelled
    std::string caption{"取值选择"};
    int32_t value_min = 0;
    int32_t value_max = 0;
    bool tolerance_shown = true;  // "是否容错"; hidden for conditions without tolerance
    bool tolerance = false;
    std::vector<int32_t> ticked{};  // the values of the condition being edited
};
struct value_choice_result {
    std::vector<int32_t> values{};  // ascending
    int32_t value_min = 0;
    int32_t value_max = 0;
    bool tolerance = false;
    std::string name{};  // possibly edited
};
using value_choice_slot = dialog_slot<std::optional<value_choice_result>(const value_choice_request&)>;
value_choice_slot& value_choice_dialog();

// The wait box (f_formwait) behind show_wait: shows the text, or hides itself for an empty text.
using wait_box_slot = dialog_slot<void(const std::string& text)>;
wait_box_slot& wait_box_window();

// The interval view "隔期处理" (f_jgcl) of the extra-charts subsystem, preset from the current
// type's interval settings. It stores the user's choice in cpdatainfo and rebuilds work_set itself.
struct interval_view_request {
    int32_t style = 0;    // b_jgcl_style: 0 "无间隔", 1 "间隔期数", other "期尾号"
    int32_t periods = 0;  // i_jgcl_qs
    int32_t offset = 0;   // i_jgcl_offset
    int32_t tail = 1;     // b_jgcl_qwh
};
using interval_view_slot = dialog_slot<void(const interval_view_request&)>;
interval_view_slot& interval_view_window();

// The data transformation window "数据变换荐杀" (f_bh) of the extra-charts subsystem: transforms
// work_set and sets data_transform_index (0 when the user restored the original draws).
struct transform_request {};
using transform_slot = dialog_slot<void(const transform_request&)>;
transform_slot& transform_window();

// The recommendation window "智能推荐" (f_zntj) of the prediction subsystem. It uses the bet list as
// its work area while open and saves its plans when the caller asks (a window slot). What the user
// asked to hand to the combination window comes back.
struct recommendation_request {};
struct recommendation_result {
    bool to_combination = false;  // the user asked for a transfer
    bool compound = false;        // the active tab was "复式推荐" (ts_fstj), else "单注推荐" (ts_dztj)
    std::vector<std::array<uint8_t, 9>> tickets{};  // single tickets: numbers 1..9 at [0..8]
    std::array<uint8_t, 50> compound_numbers{};     // numbers 1..50 at [0..49]
    std::string compound_count_text = "12";         // e_fstj_zh, "推荐号码个数"
};
using recommendation_slot = dialog_slot<std::optional<recommendation_result>(const recommendation_request&)>;
recommendation_slot& recommendation_window();

// The limit-condition search "极限条件搜索" (f_searchcond) of the prediction subsystem; it may add
// conditions to the combination window's lists.
struct condition_search_request {};
using condition_search_slot = dialog_slot<void(const condition_search_request&)>;
condition_search_slot& condition_search_window();

// The condition-group dialog "条件分组" (f_tjfz) of the combination window, opened by the alarm
// window on the members its caller put into cond_group_members (one line per member). The
// combination window shows the lines under the caption; on OK (with at least one member) it builds
// the group into a new last entry of custom_indicator_conds, shows it in its custom-condition list
// and answers true. Its caption is "条件分组" again afterwards.
struct condition_group_request {
    std::string caption{};
    std::vector<std::string> lines{};
};
using condition_group_slot = dialog_slot<bool(const condition_group_request&)>;
condition_group_slot& condition_group_dialog();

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
    indicator_condition_list list = indicator_condition_list::custom;
    std::string caption{};
    std::string formula{};
    bool tolerance = false;
    std::vector<int32_t> values{};  // ascending
};
using condition_export_slot = dialog_slot<bool(const condition_export_request&)>;
condition_export_slot& condition_export_window();

// The trend window's chart options "图表设置" (f_chart_set), which the analysis window's signal
// chart also opens: true when the user accepted the options (they are then in the settings).
struct chart_options_request {};
using chart_options_slot = dialog_slot<bool(const chart_options_request&)>;
chart_options_slot& chart_options_dialog();

// The trend analysis window "综合分析" (f_fxd) brought into the page area on one of its chart tabs,
// named by the tab's object name (e.g. "ts_hns"), as the combination window's extension links ask.
struct trend_tab_request {
    std::string tab{};
};
using trend_tab_slot = dialog_slot<void(const trend_tab_request&)>;
trend_tab_slot& trend_tab_window();

// Every slot, for the test of what is not provided yet.
std::vector<const dialog_slot_base*> dialog_slots();
