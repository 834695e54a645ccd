#pragma once
// The formula dialogs behind the kill-number page's search and optimisation buttons: the plan
// generator (Tf_scfa) on 大底推荐, on the 形态 grid's menu and behind every tab's "优化当前方案",
// the formula search (Tf_searchgs) on the tabs it can judge, and the indicator collection (Tf_zbcollect) behind the
// 形态 tab's "编辑". Registered as the commands of those buttons and entries; what a dialog hands back is saved
// through the page's save.
#include <optional>

#include "killplans/plan_optimise.h"
#include "killplans/plan_tables.h"

class Tf_tdsh;

// The generator's request for a tab: its formula slots (on 大底推荐 the style's) and value range,
// the tab's count preselected, the chosen plan's formulas; 大底推荐's target accuracy from 1. None
// when the tab has nothing to evaluate.
std::optional<plan_optimise_request> plan_optimise_request_for(Tf_tdsh& window, plan_kind kind, bool whole_plan);

void register_plan_formula_dialogs();
