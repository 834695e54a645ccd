#pragma once
// The search plans of the page "追号攻略" for the current lottery type and main-number count: three
// display options and up to 150 plan items, each with twenty formulas (one per scheme). The list of
// items ends at the first item whose name is empty.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t zhgl_item_max = 150;
constexpr int32_t zhgl_formula_max = 20;

struct tzhgl_ssjh_item_data {
    std::string str_ssjh_mm;         // plan name "计划命名"; empty = no item
    std::string str_ssjh_item_type;  // plan type "计划类型"
    uint8_t b_ssjh_style = 0;        // 0 "定码", 1 "杀码"
    uint8_t b_ssjh_fa = 0;           // the scheme in use, index of its formula (0..19)
    uint8_t b_ssjh_fix_qsq = 1;      // fixed start issue on
    int32_t i_ssjh_qs = 20;          // draws computed at the start
    int32_t i_ssjh_hmgs = 3;         // number count
    int32_t i_ssjh_zq = 5;           // plan cycle
    int32_t i_ssjh_fix_qsq = 1;      // the fixed start issue
    std::array<std::string, zhgl_formula_max> a_str_ssjh_gs;
};

struct tzhgl_ssjh_item {
    bool bln_ssjh_sort = true;    // "将计算结果排序"
    bool bln_ssjh_nolong = true;  // "省略显示超长结果"
    bool bln_ssjh_getzh = true;   // "显示组号结果"
    std::array<tzhgl_ssjh_item_data, zhgl_item_max> data;
};

tzhgl_ssjh_item& zhgl_ssjh_items();

// Number of items in use: those before the first empty name.
int32_t zhgl_item_count(const tzhgl_ssjh_item& items);
