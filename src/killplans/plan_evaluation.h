#pragma once
// The evaluation of a kill-number plan over the history: the first fc formulas of a plan are
// evaluated on every draw from a start issue to the newest one and once more on a forecast row for
// the next issue; each value is judged against the draw (a kill is right when its value was not
// drawn, a fixed number when it was), and the result is a grid of plain texts with a mark for
// every cell, plus the value matrix behind it, for the tab's grid, the formula ranking and the
// statistics to read. The seven tabs are configurations of one walk (plan_tab_rules).
//
// The walk is a job on all cores over a history snapshot: the formulas are shared out among the
// workers, each compiles its formulas once and evaluates them over the working rows with a forecast
// row appended. The grid is built from the value matrix afterwards, so it is the same for any
// number of threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "killplans/plan_tables.h"
#include "killplans/xtjs_styles.h"
#include "store/history_snapshot.h"

class job_control;

// What a cell of the result grid shows, for the painter.
enum class plan_cell_mark : uint8_t {
    plain,
    header,      // rows 0 and n+2
    right,       // a formula's value that was right on its draw ("    正确" appended)
    wrong,       // a formula's value that was wrong on its draw
    prediction,  // a formula's value on the forecast row
    accuracy,    // a formula's accuracy
};

// A column's width as the grid computes it on its font: the width of `sample` times `times`, plus
// `extra` pixels; `fixed` > 0 gives that many pixels instead.
struct plan_column_width {
    std::string sample;
    int times = 1;
    int extra = 0;
    int fixed = 0;
};

struct plan_grid {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<std::string> texts;     // row-major
    std::vector<plan_cell_mark> marks;  // row-major
    std::vector<plan_column_width> widths;
    int32_t selected_row = 0;
    int32_t selected_col = 0;

    void resize(int32_t r, int32_t c);
    const std::string& text(int32_t r, int32_t c) const { return texts[index(r, c)]; }
    std::string& text(int32_t r, int32_t c) { return texts[index(r, c)]; }
    plan_cell_mark mark(int32_t r, int32_t c) const { return marks[index(r, c)]; }
    void set(int32_t r, int32_t c, std::string t, plan_cell_mark m = plan_cell_mark::plain);

private:
    std::size_t index(int32_t r, int32_t c) const { return static_cast<std::size_t>(r) * cols + c; }
};

// What one evaluation reads from the tab's controls.
struct plan_evaluation_input {
    plan_kind kind = plan_kind::hmsh;
    std::vector<std::string> formulas;  // formulas 1..fc of the chosen plan
    int32_t start_issue = 0;
    int list_order = 0;  // 0 常规显示, 1 按频率从低到高, 2 按频率从高到低
    // 形态及常用指标荐杀: the style (its pattern expression in `formula`, empty for 组选二码) and
    // the labels of its values (none for the indicator and two-digit styles).
    xtjs_style xtjs;
    std::vector<std::string> xtjs_labels;
    bool xtjs_two_digit = false;  // values shown as two-digit numbers
    // 大底推荐: index of ddtj_style_names (单选, 组六, 组三, 组选).
    int ddtj_style = 0;
    // 自定义杀: the indicator code.
    std::string selfsh_code;
    int threads = 0;  // 0: default_job_threads()
};

// The values of the formulas on the walked rows and the forecast row: row i (0-based, i = n is
// the forecast row), formula j (0-based).
struct plan_value_matrix {
    int32_t walked = 0;    // n
    int32_t formulas = 0;  // fc
    std::vector<int32_t> values;
    std::vector<uint8_t> failed;        // the formula failed there and counts as 1
    std::vector<uint8_t> not_compiled;  // per formula
    // Per formula: the formula shows and predicts nothing: an empty slot of the plan (which also
    // counts as failed and not compiled, so that it is never taken for a value) or, on 自定义杀, a
    // formula that did not compile. Its cells stay empty and it is never right.
    std::vector<uint8_t> no_value;
    std::vector<int32_t> actual;  // per walked row: the style's or indicator's value
    int32_t at(int32_t row, int32_t formula) const {
        return values[static_cast<std::size_t>(row) * formulas + formula];
    }
};

struct plan_evaluation_result {
    bool ran = false;        // false: nothing ran (no start issue, cancelled, a refused style)
    bool cancelled = false;  // the job was cancelled; keep the previous grid
    plan_grid grid;
    plan_value_matrix matrix;
    std::vector<int32_t> issues;         // the walked issues, oldest first
    std::vector<uint8_t> right;          // walked rows x formulas: 1 when right
    std::vector<int32_t> right_count;    // per formula
    std::optional<std::string> message;  // the one message after the walk
};

// Runs the evaluation over the history's working rows (a forecast row of the history is replaced by
// a clean one). A start issue that no working row has runs nothing. state_error when the
// evaluation context is not ready. An empty formula slot is no formula: it is not evaluated and not
// reported as wrong; when every formula in use is empty the grid shows the draws alone and the
// message says that the plan holds no formula (自定义杀 without an indicator: that none is loaded).
plan_evaluation_result evaluate_plan(const history_snapshot& history, const plan_evaluation_input& input,
                                     job_control* control = nullptr);

inline constexpr const char* empty_plan_text = "当前方案没有公式：请先输入公式，再按“确认修改”。";
inline constexpr const char* no_selfsh_file_text = "还没有指标杀值：请先“载入指标杀值”或“新建指标杀值”。";

// right / n rounded to three decimals (halves to the even neighbour), times 100, in its shortest
// decimal form: 45 of 50 gives "90", 1 of 3 gives "33.3".
std::string accuracy_text(int32_t right, int32_t n);

class kill_plans_model;
// What the tab's controls ask for: formulas 1..count of the chosen plan (the count kept within
// the plan's slots), the list order, the tab's style or indicator (自定义杀 before a file was loaded:
// none, over its empty plans). None when a 形态 style gives no style (its message shown unless
// say_why is false).
std::optional<plan_evaluation_input> tab_evaluation_input(const kill_plans_model& model, plan_kind kind,
                                                          int32_t start_issue, bool say_why = true);
