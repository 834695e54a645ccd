#pragma once
// The indicator-value picker "取值" without its widgets: one tick per value, the tolerance box
// "容错", tick all / none / invert, and the filter assistant "过滤助手" that opens the indicator
// analysis window on the picker's formula.
#include <cstddef>
#include <string>
#include <vector>

struct value_pick_request {
    std::vector<std::string> values{};  // one item per value, as the caller words it
    std::string formula{};              // what the filter assistant analyses
    std::string name{};                 // the indicator's name, editable
};

struct value_pick_result {
    std::vector<int> ticked{};  // indexes of the ticked items, ascending
    std::string name{};
    bool tolerance = false;  // "容错"
};

class value_picker_model {
public:
    // Every item unticked and the tolerance box cleared, as on every show.
    void start(const value_pick_request& request);

    const std::vector<std::string>& values() const { return values_; }
    bool ticked(std::size_t item) const { return ticks_.at(item); }
    void tick(std::size_t item, bool on) { ticks_.at(item) = on; }
    void tick_all() { ticks_.assign(ticks_.size(), true); }     // "全选"
    void untick_all() { ticks_.assign(ticks_.size(), false); }  // "全不选"
    void invert();                                              // "反选"

    bool tolerance() const { return tolerance_; }
    void set_tolerance(bool on) { tolerance_ = on; }
    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }

    value_pick_result result() const;

    // "过滤助手" is offered only while the analysis window is there.
    static bool filter_assistant_available();
    // Opens the analysis window on the formula's value of every working draw, named by the picker's
    // name. A formula that does not compile is reported by the window; errors of an evaluation
    // travel to the caller.
    void filter_assistant() const;

private:
    std::vector<std::string> values_;
    std::vector<bool> ticks_;
    std::string formula_;
    std::string name_;
    bool tolerance_ = false;
};

// The caption of the analysis window that the filter assistant opens: the formula followed by this.
inline constexpr const char* filter_assistant_suffix = "（过滤助手）";
