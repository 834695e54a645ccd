#pragma once
// The formula dialogs behind the kill-number page's search and optimisation buttons: the plan
// generator (Tf_scfa) on 大底推荐, the formula search (Tf_searchgs) on the tabs it can judge, and
// the indicator collection (Tf_zbcollect) behind the 形态 tab's "编辑". Registered as commands of
// the page under the buttons' names; what a dialog hands back is saved through the page's save.
#include <optional>

#include "killplans/plan_optimise.h"

class Tf_tdsh;

// The generator's request for 大底推荐: the style's formula slots and value range, the tab's
// count preselected, target accuracy from 1, the chosen plan's formulas. None when the tab has
// nothing to evaluate.
std::optional<plan_optimise_request> ddtj_optimise_request(Tf_tdsh& window, bool whole_plan);

void register_plan_formula_dialogs();
