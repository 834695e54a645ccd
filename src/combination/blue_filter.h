#pragma once
// The blue-number page ("蓝号过滤") without its widgets: the state of its 13 built-in conditions and
// the total tolerance, the enabling each check box's click brings, and the run that tests every
// extra number 1..type_extra_max as if it were drawn next.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combination/extra_zone_data.h"
#include "store/condition_records.h"
#include "store/t_s_dm.h"

// The total-tolerance row of either filter page.
struct total_tolerance_row {
    bool on = false;         // cb_bluercnum / cb_fqgl_rcnum
    std::string from = "0";  // range combos, items "0".."15"
    std::string to = "3";
};

struct blue_choice_condition {  // 奇偶, 质数合数, 大小区
    bool on = false;
    int32_t choice = 0;  // 0: 奇数 / 质数 / 小数区, 1: 偶数 / 合数 / 大数区
    bool tolerance = false;
};
struct value_set_condition {  // 除三余数 .. 遗漏值 here, 副号一 .. 副区差值 on the second-zone page
    bool on = false;
    bool tolerance = false;
};
struct blue_mean_condition {  // 二期均值 .. 十期均值
    bool on = false;
    std::string from, to;  // the bound edits
    bool tolerance = false;
};

constexpr std::array<int, 5> blue_mean_draws{2, 3, 4, 5, 10};

struct blue_page_state {
    std::array<blue_choice_condition, 3> choices;
    std::array<value_set_condition, 5> sets;  // blue_cond_values() entries 0..4
    std::array<blue_mean_condition, 5> means;
    total_tolerance_row total;

    // The click handlers: ticking a choice enables it; unticking clears its 容错. A mean ticked
    // gets the bounds 1 and extra_max; unticked, empty bounds and no 容错.
    void set_choice(int i, bool on);
    void set_value_set(int i, bool on);
    void set_mean(int i, bool on, int extra_max);
    // The reset's part: every condition and the total tolerance unticked by their clicks.
    void untick_all(int extra_max);
};

namespace blue_texts {
inline constexpr const char* forecast_cleared =
    "由于你未清除预测区，可能导至条件设置不对，现已将预测区清除，请重新设置条件，然后开始筛选。";
inline constexpr const char* choose_a_number = "请先在上边的列表中选择一组号码";
inline constexpr const char* choose_to_delete = "请先在上边的列表中选择一组需要删除的号码";
inline constexpr const char* list_full = "副区结果列表已满";
}  // namespace blue_texts

// The names of the 13 built-in conditions, in the order they are tested.
extern const std::array<const char*, 3> blue_choice_names;
extern const std::array<std::array<const char*, 2>, 3> blue_choice_items;
extern const std::array<const char*, 5> blue_set_names;
extern const std::array<const char*, 5> blue_mean_names;

struct blue_run_outcome {
    std::string error;             // a custom formula that does not compile: nothing else happened
    std::vector<uint8_t> passing;  // ascending
};

// Tests every n of 1..extra_max on the drawn rows of `draws` (k main numbers, one extra). Bounds and
// tolerance texts are read first: one that is not a number raises conversion_error before any test.
blue_run_outcome run_blue_filter(const blue_page_state& page, const textra_value_sets& sets, const tselfzb& custom,
                                 const t_s_dm& draws, int k, int extra_max);

// The result list's line of a number after a run ("07") and after "添加" (plain "7").
std::string blue_run_line(int32_t n);
// "过滤结果：共" + count + "个".
std::string blue_result_label(int32_t count);
