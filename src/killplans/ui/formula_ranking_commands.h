#pragma once
// "公式按准确率排序" and "公式按频率排序" of the kill-number page's grid menus: the tab in front
// (pm) or the 形态 tab (pm1) evaluated again, its formulas in use ranked, stored and evaluated.
void register_formula_ranking_commands();
