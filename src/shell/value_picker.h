#pragma once
// The indicator-value picker "取值" without its widgets: one tick per value, the tolerance box
// "容错", tick all / none / invert, and the filter assistant "过滤助手" that opens the indicator
// analysis window on the picker's formula.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class t_s_dm;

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
    void tick_all() { ticks_.assign(ticks_.size(), true); }    // "全选"
    void untick_all() { ticks_.assign(ticks_.size(), false); }  // "全不选"
    void invert();                                               // "反选"

    bool tolerance() const { return tolerance_; }
    void set_tolerance(bool on) { tolerance_ = on; }
    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }

    value_pick_result result() const;

    // "过滤助手" is offered only while the analysis window is there.
    static bool filter_assistant_available();
    // Writes the formula's value of every work_set row into field 10 and shows the analysis window
    // on that series. Nothing when the formula does not compile (its callers pass the formula of an
    // existing indicator); errors of an evaluation travel to the caller.
    void filter_assistant() const;

private:
    std::vector<std::string> values_;
    std::vector<bool> ticks_;
    std::string formula_;
    std::string name_;
    bool tolerance_ = false;
};

// The filter assistant's walk over a table: evaluate() on every row from the first, the value
// written into field 10 of the row (in memory only). Returns smallest and largest value; when
// they are equal the largest becomes smallest + main_count - 1.
struct value_range {
    int32_t low{};
    int32_t high{};
};
value_range filter_assistant_range(t_s_dm& table, const std::function<int32_t()>& evaluate, int32_t main_count);

// What the filter assistant hands to the analysis window: its caption (the formula followed by
// "（过滤助手）") and the value range of the series in field 10.
inline constexpr const char* filter_assistant_suffix = "（过滤助手）";
struct filter_assistant_view {
    std::string caption{};
    value_range range{};
};
// Compiles the formula with formula_compiler, writes its value on every row of work_set into
// field 10 (in memory only) and leaves work_set's cursor 36 rows back from the newest, where the
// analysis window starts. Nothing when the formula does not compile; errors of the compile or of
// an evaluation travel to the caller.
std::optional<filter_assistant_view> prepare_filter_assistant(const std::string& formula);
