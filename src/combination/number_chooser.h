#pragma once
// The number chooser "取值选择" (f_getchoiceextend) without its widgets: one button per value of the
// caller's range, chosen or not, picked by clicking or by simple conditions (odd/even,
// prime/composite, remainders by 3, 4 and 5, a value range). The combination window chooses its
// optional and fixed numbers of both zones with it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combination/value_choice.h"
#include "store/paint/t_s_grid_canvas.h"
#include "store/combination_helpers.h"

inline constexpr tcolor chooser_free_color = rgb(53, 191, 202);
inline constexpr tcolor chooser_chosen_color = rgb(227, 28, 199);
inline constexpr const char* chooser_condition_hint = "设置好条件后,请点击'按条件选择'按钮";

// Preselection modes of the callers: fixed numbers and optional numbers start from the numbers
// already chosen.
inline constexpr int32_t preselect_fixed = -1;
inline constexpr int32_t preselect_optional = -2;

struct number_choice_request {
    int32_t low = 1;
    int32_t high = 33;
    int32_t reference = 0;  // for the draw-relative conditions, which every caller leaves off
    int32_t preselect_mode = preselect_optional;
    std::vector<int32_t> preselected{};  // the numbers that start chosen
};

struct number_choice_result {
    std::vector<int32_t> chosen{};  // ascending, within low..high
};

// The condition boxes of GroupBox1. A setter does what the box's click does to its sub-controls.
struct chooser_conditions {
    // "奇偶" (cb_jo, rb_js / rb_os), "质合" (cb_zh, rb_zs / rb_hs) and "除3余数" .. "除5余数" with
    // their remainder boxes; the value picker's other tests stay off.
    value_tests classes;
    bool change = false;  // cb_change "振幅", off for every caller
    std::string change_from, change_to;
    bool range = false;  // cb_qzfw "取值范围"
    std::string range_from, range_to;
    bool two_mean = false;  // cb_twojz "二期均值", off for every caller
    std::string two_mean_from, two_mean_to;

    void set_change(bool on) { change = on, change_from.clear(), change_to.clear(); }
    void set_range(bool on) { range = on, range_from.clear(), range_to.clear(); }
    void set_two_mean(bool on) { two_mean = on, two_mean_from.clear(), two_mean_to.clear(); }
    // A remainder box is disabled while its divisor's box is not ticked.
    void set_remainder_value(int divisor, int remainder, bool on);
    // Every box unticked as its click would ("重置").
    void clear();
};

class number_chooser_model {
public:
    static constexpr int32_t button_count = tchoice_picker_layout::button_count;

    // The caller's steps and the show: the buttons laid out for low..high, all of them not chosen,
    // the conditions unticked, then the preselected numbers chosen.
    void start(const number_choice_request& request);
    number_choice_result result() const;

    // The layout of the buttons and boxes; the dialog sets the design heights of its two boxes
    // before start.
    tchoice_picker_layout& layout() { return layout_; }
    const tchoice_picker_layout& layout() const { return layout_; }
    int32_t low() const { return layout_.value_low; }
    int32_t high() const { return layout_.value_high; }

    bool chosen(int32_t v) const;
    tcolor color(int32_t v) const { return chosen(v) ? chooser_chosen_color : chooser_free_color; }
    void toggle(int32_t v);  // a click on the value's button
    void choose_all();       // "全选"
    void choose_none();      // "全不选"
    void reverse();          // "反选"
    void reset();            // "重置": none chosen, every condition unticked

    chooser_conditions& conditions() { return conditions_; }
    const chooser_conditions& conditions() const { return conditions_; }
    // "按条件选择": exactly the values that pass every ticked condition (all when none is ticked).
    // An empty bound of "取值范围" shows its message and leaves nothing chosen (false); a bound that
    // is not a whole number raises conversion_error.
    bool select_by_conditions();

private:
    bool in_range(int32_t v) const { return v >= low() && v <= high() && v >= 0 && v < button_count; }

    tchoice_picker_layout layout_;
    std::array<bool, button_count> chosen_{};
    int32_t preselect_mode_ = 0;
    chooser_conditions conditions_;
};
