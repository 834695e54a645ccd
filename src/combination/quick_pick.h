#pragma once
// The quick value pick "快速取值" (f_quickqz) of the 常用指标 panel without its widgets: the values
// typed as text ("2 4 10", "2,4,10") or a range from .. to, and the filter assistant that opens the
// indicator analysis on the row's formula. The dialog keeps its choice of "取值" or "设定范围"
// between showings; the caller fills the texts and the range before each one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* quick_pick_caption = "快速取值";
inline constexpr const char* quick_pick_hint_text =
    "文本框中输入的取值格式要求：不同的数值之间，以空格或逗号或其他非数值型字符分隔开即可。例子：如果要输入2、4、"
    "10,可以写成：2 4 10,或2,4,10,或2    4--10,以上形式都可以";
inline constexpr const char* quick_pick_assistant_suffix = "（过滤助手）";
inline constexpr int32_t quick_pick_widest = 2000;  // the range boxes list 0..2000

struct quick_pick_request {
    std::string caption{};  // the indicator's name
    std::string formula{};
    std::string indicator_name{};
    int32_t range_min = 0;  // the indicator's values over the draws, for "常规范围"
    int32_t range_max = 0;
    std::string from_text{};    // gb_from
    std::string to_text{};      // gb_to
    std::string values_text{};  // e_qz
};

struct quick_pick_result {
    std::vector<int32_t> values{};  // ascending, repeats kept
};

// The values of a typed text, read as the value picker reads its typed list: every run of "0".."9",
// "-" and "." is one whole number, anything else separates them. conversion_error for a run that
// is no whole number ("1.5", "4--10"); range_error for more values than a condition holds.
std::vector<int32_t> quick_pick_values(std::string_view text);

class quick_pick_model {
public:
    void start(const quick_pick_request& request);

    const std::string& caption() const { return request_.caption; }
    const std::string& formula() const { return request_.formula; }
    const std::string& indicator_name() const { return request_.indicator_name; }

    bool range_mode() const { return range_mode_; }
    void choose_values() { range_mode_ = false; }  // rb_qz "取值": e_qz on, the range off
    void choose_range() { range_mode_ = true; }    // rb_setfw "设定范围": the reverse
    void regular_range();                          // "常规范围": the indicator's own range

    std::string values_text;  // e_qz
    std::string from_text{"0"};
    std::string to_text{"2000"};

    // "确定": the typed values sorted, or from .. to (none when to is below from). conversion_error
    // for a text that is no whole number; range_error for more values than a condition holds.
    quick_pick_result accept() const;

    // "过滤助手" is offered while the analysis window is there.
    static bool filter_assistant_available();
    // The analysis window on the formula's value of every draw, named by the indicator; the window
    // says "公式有误" when the formula does not compile.
    void filter_assistant() const;

private:
    quick_pick_request request_;
    bool range_mode_ = false;
};
