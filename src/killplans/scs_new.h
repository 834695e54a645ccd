#pragma once
// A new self-defined kill file ("新建指标杀值"): the indicator the user picked, its value range
// over the history, and the plans the tab holds now.
#include <optional>
#include <string>

#include "killplans/scs_file.h"

// The lowest and the highest value of the indicator over the draws of work_set. None, with a
// message, when there are no draws, the code does not compile ("指标有误") or a value lies outside
// 0..2000, which the self-defined kill files cannot hold.
std::optional<scs_plans> new_scs_plans(const std::string& code, const std::string& caption, const plan_table& plans);
