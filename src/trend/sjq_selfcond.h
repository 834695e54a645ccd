#pragma once
// The number-selection condition of the current data set ("当前数据集的出号设置"): how many of N
// per-draw formulas take one of the chosen values, as a combine_hmzh formula with its caption,
// and the quick selection of values by class.
#include <cstdint>
#include <string>
#include <vector>

struct sjq_choice {
    std::vector<std::string> members;  // the N formulas
    std::vector<std::string> items;    // the ticked value items, "7" or "0=label", in list order
    bool only_once = false;            // 重复号码不累加
    std::string caption;               // e_caption as typed
};

// combine_hmzh(0,<once>,N,f1..fN,v1..vk) with each item's value (the text before "=").
std::string sjq_formula(const sjq_choice& c);
// trimmed caption + "：号码组（" + labels joined by "," + "）的出号个数" [+ "（重复号码不累加）"].
std::string sjq_caption(const sjq_choice& c);

// The classes of combo_ws_sel, in its order; 0 "选号" selects nothing.
const std::vector<std::string>& sjq_class_names();
// Whether item text belongs to class k (1..14), read by the number before any "=". An item whose
// number part is not an integer belongs to none.
bool sjq_item_in_class(const std::string& item, int k);
