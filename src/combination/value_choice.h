#pragma once
// The value picker "取值选择" without its widgets: the list of values with their labels and ticks,
// the automatic selection by tests (odd/even, prime/composite, tail digit, remainders by 3..9,
// amplitude and rise/fall against the current draw, a value range, a typed list), the typed list's
// text file, "扩展可选范围" and the filter assistant's request. One picker serves every caller and
// keeps the tests, their bounds and the typed list from one opening to the next; every opening
// unticks the test boxes themselves.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialog_requests.h"

inline constexpr int32_t value_choice_widest = 2000;    // "扩展可选范围" lists 0..2000
inline constexpr std::size_t typed_value_limit = 2001;  // tokens read from a typed list
inline constexpr int64_t value_choice_limit = 100000;   // values the list can hold
inline constexpr std::string_view change_bounds_missing_text = "变化量未输入数据";
inline constexpr std::string_view range_bounds_missing_text = "取值范围未输入数据";
inline constexpr std::string_view value_formula_error_text = "公式有误";
inline constexpr std::string_view typed_list_filter = "文本文件(*.txt)|*.txt";
inline constexpr std::string_view typed_list_open_title = " 打开取值文本";
inline constexpr std::string_view typed_list_save_title = "保存取值文本";

// How the values are labelled, chosen by the condition name.
enum class value_label_kind {
    plain,      // the number
    padded,     // "单选号码", "组选号码": zero-padded to work_main_count digits
    two_digit,  // a name ending with "二码": 07
    pattern,    // a name with a pattern or count word ("单选奇偶", "组选大小" ...): 1=  奇偶
};

// The test boxes and their dependent controls. A box's setter does what its click does.
struct value_tests {
    bool odd_even = false;  // "奇偶"
    bool odd = true;        // "奇数", else "偶数"
    bool prime_composite = false;
    bool prime = true;  // "质数", else "合数"
    bool tail = false;  // "尾数"
    std::string tail_digits{"0 1 2 3 4 5 6 7 8 9"};
    std::array<bool, 7> remainder{};                  // "除3余数" .. "除9余数"
    std::array<std::array<bool, 9>, 7> remainders{};  // [divisor - 3][remainder]: "除5余2" ...
    bool change = false;                              // "振幅": from <= |v - current| <= to
    std::string change_from{};
    std::string change_to{};
    bool rise_fall = false;  // "升降"
    bool rise = true;        // "升", else "降"
    bool range = false;      // "取值范围"
    std::string range_from{"0"};
    std::string range_to{"2000"};
    bool typed = false;  // "文本方式输入"
    std::string typed_text{};

    void set_odd_even(bool on) { odd_even = on, odd = true; }
    void set_prime_composite(bool on) { prime_composite = on, prime = true; }
    void set_rise_fall(bool on) { rise_fall = on, rise = true; }
    void set_change(bool on) { change = on, change_from.clear(), change_to.clear(); }
    void set_remainder(int divisor, bool on);  // off unticks that divisor's remainder boxes
    void set_typed(bool on);                   // off clears the typed text
    // Unticks every test box as its click would; the typed list stays.
    void clear();
};

// The typed list's values: runs of "0".."9", "-" and "." are tokens, anything else separates them;
// at most `limit` tokens (2001 for the typed list). conversion_error for a token that is not a
// whole number ("1.5", "3-5", "-"). The quick pick of the 常用指标 panel reads its text alike.
std::vector<int32_t> parse_typed_values(std::string_view text, std::size_t limit = typed_value_limit);

// Whether v passes the ticked tests that look at v alone: odd/even, prime/composite, tail digit and
// the remainders. The number chooser of the optional and fixed numbers tests its values by them too.
bool passes_class_tests(const value_tests& t, int32_t v);

class value_choice_model {
public:
    // Before the first opening the list holds 0..2000 with both bounds 0, as the dialog is created.
    value_choice_model();

    // The caller's steps: formula, name, caption, the list of value_min..value_max (unticked), the
    // tolerance box and the ticks of the condition being edited; then, as every showing does, the
    // test boxes are unticked.
    void start(const value_choice_request& request);
    value_choice_result result() const;

    // Rebuilds the list of min..max, every value unticked, labelled and laid out by the name; the
    // value range test's bounds become min and max. range_error (nothing changed) for a range of
    // more than 100000 values.
    void fill_value_list(int32_t min, int32_t max);
    void extend_range() { fill_value_list(0, value_choice_widest); }  // "扩展可选范围"

    int32_t value_min() const { return value_min_; }
    int32_t value_max() const { return value_max_; }
    std::size_t item_count() const { return labels_.size(); }
    const std::string& label(std::size_t item) const { return labels_.at(item); }
    bool ticked(std::size_t item) const { return ticks_.at(item); }
    void tick(std::size_t item, bool on) { ticks_.at(item) = on; }
    void tick_value(int32_t v, bool on);  // values outside the list are ignored
    void tick_all() { ticks_.assign(ticks_.size(), true); }
    void untick_all() { ticks_.assign(ticks_.size(), false); }
    void invert();
    // "重置": every value and the tolerance box unticked, the test boxes cleared.
    void reset();

    int font_size() const { return font_size_; }
    int columns() const { return columns_; }
    value_label_kind label_kind() const { return label_kind_; }

    const std::string& formula() const { return formula_; }
    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }
    const std::string& caption() const { return caption_; }
    bool tolerance() const { return tolerance_; }
    void set_tolerance(bool on) { tolerance_ = on; }
    bool tolerance_shown() const { return tolerance_shown_; }
    // "变化", "升降" and "过滤助手" usable for this showing.
    bool series_options() const { return series_options_; }

    value_tests& tests() { return tests_; }
    const value_tests& tests() const { return tests_; }

    // "按以上条件设置取值": ticks exactly the values that pass every ticked test (all of them when
    // no test is ticked). A typed list that does not parse raises conversion_error before any
    // tick changes. A test against the current draw without a formula that compiles shows
    // "公式有误" and changes nothing; empty bounds of "振幅" or "取值范围" show their message and
    // leave the list unticked. False after a message.
    bool select_automatically();

    // "载入" / "保存" of the typed list through the file choosers; io_error travels.
    void load_typed_list();
    void save_typed_list() const;

    // "过滤助手": offered for a series with a formula.
    bool filter_assistant_shown() const { return !formula_.empty(); }
    series_analysis_request filter_assistant_request() const;

private:
    std::string value_label(int32_t v) const;

    std::string formula_;
    std::string name_;
    std::string caption_{"取值选择"};
    int32_t value_min_ = 0;
    int32_t value_max_ = 0;
    std::vector<std::string> labels_;
    std::vector<bool> ticks_;
    int font_size_ = 8;
    int columns_ = 5;
    value_label_kind label_kind_ = value_label_kind::plain;
    bool tolerance_ = false;
    bool tolerance_shown_ = true;
    bool series_options_ = true;
    value_tests tests_;
};
