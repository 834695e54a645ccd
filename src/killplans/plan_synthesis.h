#pragma once
// The plan synthesis: the plans in use of one plan type set side by side, at one issue (the
// comparison: each plan's list, its count and its hits, and the union of all plans) or over a run
// of issues (the combination: per draw the numbers, each plan's list and the merged list). The
// formula values come from the plan evaluation's value job (all cores, the same values on any
// number of threads) over a history snapshot's working rows and a clean forecast row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "killplans/plan_tables.h"
#include "store/history_snapshot.h"

class job_control;
class kill_plans_model;

// The five plan types in the order of the type combos.
enum class synthesis_type { hmsh = 0, hmtd = 1, hmsw = 2, selfsh = 3, lmsh = 4 };
inline constexpr int synthesis_type_count = 5;

// "红码杀号", "红码定胆", "红码杀尾", "自定义杀号", "蓝码杀号".
const std::vector<std::string>& synthesis_type_names();
// "常规显示", "按频率从低到高", "按频率从高到低".
const std::vector<std::string>& synthesis_order_names();

// What a type decides, for the current lottery type.
struct synthesis_type_rules {
    plan_kind table = plan_kind::hmsh;
    int formulas = 60;  // N: formulas of one plan
    int32_t lo = 0;     // values that count
    int32_t hi = 0;
    int width = 1;                     // characters of one value text
    std::vector<std::string> headers;  // columns 0..3 of the comparison grid
};
synthesis_type_rules synthesis_rules(synthesis_type type);

// A value's text: padded to 3 with blanks for 自定义杀号, two digits on lotto-style types, else
// decimal.
std::string synthesis_value_text(synthesis_type type, int32_t v);
// The value texts, each followed by one blank.
std::string synthesis_list_text(synthesis_type type, const std::vector<int32_t>& values);

// The plans in use, in display order (plan numbers 1..10); at least one.
struct synthesis_plan_selection {
    std::vector<std::string> using_items{"方案1", "方案2", "方案3", "方案4", "方案5",
                                         "方案6", "方案7", "方案8", "方案9", "方案10"};
    std::vector<std::string> usable_items;
    // "<<": item `index` of the usable list joins the plans in use at the end.
    bool move_to_using(int index);
    // ">>": item `index` of the plans in use leaves them; never the last one.
    bool move_to_usable(int index);
    // The plan numbers of the using list: the last character of each item, "0" read as 10.
    std::vector<int> plan_order() const;
};

struct synthesis_settings {
    synthesis_type type = synthesis_type::hmsh;
    int formula_count = 5;  // formulas used per plan, 1..N (0 gives empty lists)
    int list_order = 0;     // 0 常规显示, 1 按频率从低到高, 2 按频率从高到低
    std::vector<int> plan_order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::string indicator_code;  // 自定义杀号: the custom indicator
    int threads = 0;             // 0: default_job_threads()
};

// One row of the comparison: a plan ("方案" + number) or the union ("方案组合").
struct synthesis_comparison_row {
    std::string label;
    std::string list;
    std::vector<int32_t> values;  // the listed values in list order
    int32_t count = 0;            // values within the type's range
    std::optional<int32_t> hits;  // none at the prediction row ("未知")
};

struct synthesis_comparison {
    bool complete = false;                       // false: stopped by the message
    std::optional<std::string> message;          // "公式有误", "自定义指标有误", a value out of range
    std::vector<synthesis_comparison_row> rows;  // the plans in use, then "方案组合"
    std::optional<int32_t> indicator_value;      // 自定义杀号 on the analysed row
    std::string numbers;                         // the analysed draw's numbers as the combination's column 2 shows them
};

// The comparison at one issue; none for the prediction row ("预测期"). An issue that no row has is
// refused with a message; the rows keep their labels when the build stops.
synthesis_comparison compare_plans(const history_snapshot& history, const kill_plan_tables& tables,
                                   const synthesis_settings& settings, std::optional<int32_t> issue,
                                   job_control* control = nullptr);

struct synthesis_combination {
    bool cancelled = false;  // the caller keeps its previous grid
    std::optional<std::string> message;
    // Rows of "序号", "期号", the numbers, one list per plan in use and the merged list; row 0 the
    // headers. The last row is "预测期" unless the build stopped before it.
    std::vector<std::vector<std::string>> cells;
    int columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
};

// The combination from the start issue to the prediction row; a start issue that no row has is
// refused with a message and no cells.
synthesis_combination combine_plans(const history_snapshot& history, const kill_plan_tables& tables,
                                    const synthesis_settings& settings, int32_t start_issue,
                                    job_control* control = nullptr);

// A list cell cut into its values, each marked when it occurs among the numbers of `numbers` (the
// combination's column 2 or the comparison's `numbers`): what the painters show in red.
struct synthesis_field {
    std::string text;
    bool hit = false;
};
std::vector<synthesis_field> synthesis_fields(const std::string& list, const std::string& numbers);

// The numbers column's header for the type ("尾号", "指标", or the lottery's zone label).
std::string synthesis_numbers_header(synthesis_type type);

// The custom-kill indicator the window offers for 自定义杀号: that of the loaded custom-kill file,
// empty until one is loaded.
std::string loaded_custom_kill_indicator(const kill_plans_model& model);
