#pragma once
// The "过滤条件" entries of the kill-number page: the 形态 grid's menu entry, which offers the
// style's values in the value picker "取值" and hands the ticked ones to the combination window as
// a custom indicator condition, and the plain buttons of 不定位杀号, 不定位定胆, 红码杀尾 and
// 自定义杀, which open the combination window's own condition dialogs. Registered as the commands
// of those entries and buttons.
#include "killplans/plan_tables.h"

class Tf_tdsh;

// "过滤条件" of the 形态 grid's menu.
void xtjs_picked_to_condition(Tf_tdsh& window);

void register_tab_filter_commands();
