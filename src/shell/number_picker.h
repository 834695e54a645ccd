#pragma once
// The number picker "号码选择" (f_selectwh) without its widgets: a checked list of numbers, all /
// reset / invert, and OK only with at least one number checked. The alarm editor picks number
// groups with it; the trend analysis window picks digits.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* number_picker_caption = "号码选择";
inline constexpr const char* number_picker_none_checked = "请选择号码！";

struct number_pick_request {
    std::string caption = number_picker_caption;
    int from = 0;
    int to = 9;
    bool two_digit = false;              // "07" rather than "7"
    std::vector<std::string> checked{};  // texts of the items checked at the start
};

class number_picker_model {
public:
    // One unchecked item per value from..to, then the request's items checked.
    void start(const number_pick_request& request);
    // One item per value from..to, as two-digit text with a leading zero or as plain decimal.
    void fill_numbers(int from, int to, bool two_digit);

    const std::vector<std::string>& items() const { return items_; }
    bool checked(std::size_t i) const { return checks_.at(i); }
    void set_checked(std::size_t i, bool on) { checks_.at(i) = on; }
    void check_all() { checks_.assign(checks_.size(), true); }     // "全选"
    void uncheck_all() { checks_.assign(checks_.size(), false); }  // "复位"
    void invert();                                                 // "反选"

    // "确定": the checked texts in list order, or nothing (with "请选择号码！") when none is checked.
    std::optional<std::vector<std::string>> accept() const;

private:
    std::vector<std::string> items_;
    std::vector<bool> checks_;
};

// The alarm editor's group: the numbers main_min..main_max as two digits, checked where their text
// occurs in the current group text.
number_pick_request number_group_request(const std::string& group);
// The picked texts joined by ",".
std::string join_number_group(const std::vector<std::string>& texts);
