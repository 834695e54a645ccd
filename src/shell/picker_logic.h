#pragma once
// What the shared pickers decide, apart from their widgets: the indicator tree by choose mode,
// the code the indicator picker returns, the issues the issue chooser offers and the value range
// the filter assistant hands to the analysis window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct picker_indicator {
    std::string code;
    std::string caption;
};

struct picker_indicator_set {
    std::string name;
    std::vector<picker_indicator> pairs;
};

// Where the indicator picker takes its sets from: the system sets of the current play way (the
// last one holds the extra-number indicators) and the user's own sets.
class indicator_set_source {
public:
    virtual ~indicator_set_source() = default;
    virtual std::vector<picker_indicator_set> system_sets() const = 0;
    virtual std::vector<picker_indicator_set> own_sets() const = 0;
};

// A small fixed list used until the program's indicator sets are connected.
class default_indicator_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override;
    std::vector<picker_indicator_set> own_sets() const override { return {}; }
};

// The sets the picker shows, system sets first, then own sets.
// Mode 0: everything. Mode 1 (main zone): every system set but the last, own pairs without "f_".
// Mode 2 (extra numbers): only the last system set, own pairs with "f_". An own set is listed even
// when none of its pairs passes.
std::vector<picker_indicator_set> picker_sets(const indicator_set_source& source, int choose_mode);

// The text with every blank (' ') removed.
std::string remove_blanks(const std::string& text);
// The code the picker returns: no blanks, ASCII letters in lower case.
std::string normalize_indicator_code(const std::string& code);

// Issue numbers of every row of the table, oldest first (the cursor is not moved).
class t_s_dm;
std::vector<int32_t> table_issues(const t_s_dm& table);

// The filter assistant's walk over the working set: evaluate() on every row from the first, the
// value written into field 10 of the row (in memory only). Returns smallest and largest value; when
// they are equal the largest becomes smallest + work_main_count - 1.
struct value_range {
    int32_t low;
    int32_t high;
};
value_range filter_assistant_range(t_s_dm& table, const std::function<int32_t()>& evaluate, int32_t main_count);

// What the filter assistant "过滤助手" hands to the analysis window: its caption (the formula
// followed by "（过滤助手）") and the value range of the series in field 10.
inline constexpr const char* filter_assistant_suffix = "（过滤助手）";
struct filter_assistant_view {
    std::string caption;
    value_range range;
};
// Compiles the formula with formula_compiler, writes its value on every row of work_set into
// field 10 (in memory only) and leaves work_set's cursor 36 rows back from the newest, where the
// analysis window starts. Nothing when the formula does not compile; errors of the compile or of
// an evaluation travel to the caller.
std::optional<filter_assistant_view> prepare_filter_assistant(const std::string& formula);

// The program's indicator sets (system sets of the play way, own sets). While neither part holds a
// set (no set files yet), the small fixed list stands in so the picker is never empty.
class program_indicator_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override;
    std::vector<picker_indicator_set> own_sets() const override;

private:
    bool empty() const;
};
