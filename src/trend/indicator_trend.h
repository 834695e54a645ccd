#pragma once
// The tab "指标走势" without its widgets: the history of one indicator in the chart zsd_indicator
// and a feature of it (rise and fall, parity, primality, remainder class, tail, amplitude,
// omission, ...) in zsd_feature, the layout of both on the picture, the value ranges, scrolling and
// zoom, the run statistics of the memo and the formulas its filter exports hand to the combination
// window.
//
// The indicator is evaluated over the draws once when it is chosen (and for 升降 its rise test
// once); a feature change recomputes the feature from the kept values, and scrolling only paints.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trend/t_s_zsd.h"

inline constexpr std::array<const char*, 8> trend_feature_names{"升降", "奇偶", "质合", "012路",
                                                                "尾数", "振幅", "遗漏", "遗漏振幅"};
inline constexpr const char* trend_refused_text = "无权限使用该指标，或指标有误";
inline constexpr const char* trend_inaccessible_text = "该指标不能访问";

enum class trend_feature_source : uint8_t {
    feature,    // rb_zbzs_tz: one of trend_feature_names
    big_small,  // rb_zbzs_dx "大小" by the middle value
    remainder,  // rb_zbzs_ys "除" divisor "余数"
};

struct trend_feature_choice {
    trend_feature_source source = trend_feature_source::feature;
    int feature = 0;  // index into trend_feature_names
    int32_t middle = 17;
    int32_t divisor = 4;
};

// "显示指标及特征图", "只显示指标走势图", "只显示特征走势图".
enum class trend_show_mode : uint8_t { both, indicator_only, feature_only };

// A whole number of at least `minimum` from a combo's text, else nothing.
std::optional<int32_t> whole_number_at_least(const std::string& text, int32_t minimum);

// The feature's name in captions: the feature's own name, "大小", or "除" + divisor + "余数".
std::string trend_feature_name(const trend_feature_choice& choice);

// What "特征转至过滤" hands over: the formula, the caption, and for the picker route the two items
// of the value picker (empty: the combination window's own addforselfzb).
struct feature_filter {
    std::string formula;
    std::string caption;
    std::vector<std::string> picker_items;
};
feature_filter feature_filter_of(const std::string& code, const std::string& title, const trend_feature_choice& choice);

// The line of a condition from the value picker in the combination window's lists, and the
// message after it ("的过滤取值已设置好,...").
std::string picked_condition_line(const std::string& caption, const std::vector<int32_t>& values, bool tolerance);
std::string picked_condition_message(const std::string& caption, bool main_zone, const std::string& extra_label);

class indicator_trend_model {
public:
    t_s_zsd indicator;
    t_s_zsd feature;
    trend_show_mode show_mode = trend_show_mode::both;

    // Evaluates the code over work_set (the cursor as it was); false with "无权限使用该指标，或指标
    // 有误" when it does not compile, the charts keeping their content.
    bool load_indicator(const std::string& code, const std::string& title);
    bool loaded() const { return !code_.empty(); }
    const std::string& code() const { return code_; }
    const std::string& title() const { return title_; }
    // The feature chart from the kept values (evaluating the rise test once per indicator).
    void apply_feature(const trend_feature_choice& choice);

    // The areas and plots on a picture of width w and height h whose text is text_h high.
    void layout(int32_t w, int32_t h, int32_t text_h);
    // A chart not placed yet starts at the newest draws; the feature chart follows the indicator's
    // window; the value ranges by the range mode. Shows "该指标不能访问" for an inaccessible one.
    void prepare_draw();
    void scroll_to(int32_t first);
    // "缩小" and "放大": false when the limits leave the window as it is.
    bool zoom_out();
    bool zoom_in();
    // The hidden "扩至": the window widened to n points ending where it ended, the first point
    // kept at 1 or more; false for n outside 2..point_count.
    bool extend_to(int32_t n);

    // The statistics range of stat_mode (clamped to the points) and the memo's three lines.
    std::pair<int32_t, int32_t> statistics_range() const;
    std::vector<std::string> statistics_lines() const;

    bool chart_shown(const t_s_zsd& chart) const;

private:
    std::string code_;
    std::string title_;
    std::vector<int32_t> values_;  // the indicator on every draw, oldest first
    std::vector<int32_t> issues_;
    std::vector<int32_t> rises_;  // sj(code) on every draw, evaluated on first use
    trend_feature_choice choice_{};
    void range_of(t_s_zsd& chart) const;
    void set_window(int32_t first, int32_t count);
};
