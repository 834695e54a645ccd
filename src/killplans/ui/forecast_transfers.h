#pragma once
// "预测转至过滤" of the second-zone tabs and the state of the page's transfer buttons. 蓝码杀号
// hands the second-zone numbers its forecast leaves to the combination window (its optional
// numbers, or with one extra number its blue-number result list), 副区定胆 the numbers it fixes.
// The transfer buttons stay disabled until their tab has something to hand over: an evaluated
// forecast, a clicked 大底 row, a loaded self-defined indicator.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "killplans/plan_tables.h"

class Tf_tdsh;

// Formulas 1..G of the tab's forecast row as its grid shows them (a formula that failed shows, and
// counts, as 1); conversion_error for a cell that is no integer, before a transfer changes anything;
// none when the grid shows no forecast.
std::optional<std::vector<int32_t>> shown_forecast_cells(Tf_tdsh& window, plan_kind kind);

// False, after saying so, when the forecast holds no value inside lo..hi: the transfer then asks
// nothing and hands nothing over.
bool forecast_has_values(std::span<const int32_t> forecast, int lo, int hi);

void extra_kills_to_second_zone(Tf_tdsh& window);
void extra_fixed_to_second_zone(Tf_tdsh& window);

// The tab's "预测转至过滤" button (b_<tab>_convtocond); none on 红码杀尾, 大底推荐 and 形态.
const char* forecast_transfer_button(plan_kind kind);
// The tab's transfer, 更多操作 and statistics buttons (自定义杀: every button that works on the
// loaded file) wait, disabled, until its grid shows an evaluation (自定义杀: until a file is
// loaded); 大底推荐's 形成条件 and 转至投注 are also enabled by a press on its grid. The menu
// entries behind them still run, and say themselves when there is nothing to work on.
void wait_for_evaluation(Tf_tdsh& window, plan_kind kind);
void show_transfer_buttons(Tf_tdsh& window, plan_kind kind);
void enable_ddtj_transfers(Tf_tdsh& window);
