#pragma once
// The formula-set tools of the kill-number page's tabs and the 形态 grid's "预测转至过滤":
// "导入公式文件" reads a formula set file into the chosen plan, "保存公式组" writes the chosen plan
// (whole or the formulas in use) as one, and the 形态 tab's forecast goes to the combination
// window as a custom indicator condition.
#include "killplans/plan_tables.h"

class Tf_tdsh;

void import_formula_set(Tf_tdsh& window, plan_kind kind);
void save_formula_set(Tf_tdsh& window, plan_kind kind);
void xtjs_forecast_to_condition(Tf_tdsh& window);
// "预测转至过滤" of 不定位杀号 (killed numbers) and 不定位定胆 (fixed numbers): a number group.
void forecast_to_number_group(Tf_tdsh& window, plan_kind kind);
// "预测转至过滤" of 自定义杀: a custom indicator condition on the loaded file's indicator.
void selfsh_forecast_to_condition(Tf_tdsh& window);
// "形成条件" and "转至投注" of 大底推荐: the codes of the row clicked last.
void ddtj_codes_to_condition(Tf_tdsh& window);
void ddtj_codes_to_bets(Tf_tdsh& window);

void register_formula_set_commands();
