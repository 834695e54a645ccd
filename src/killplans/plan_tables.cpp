/*
 * Keeps one shared set of plan tables, built on the first kill_plans() call with empty texts in
 * every slot, and looks formulas up with a bounds check.
 */
#include "killplans/plan_tables.h"

#include "platform/errors.h"

std::string_view kind_name(plan_kind kind) { return plan_traits(kind).name; }

int plan_slots(plan_kind kind) { return plan_traits(kind).slot_count; }

const std::string& plan_table::at(int plan, int formula) const {
    if (plan < 0 || plan >= plans_per_table || formula < 0 || formula >= slots_)
        throw range_error("方案或公式序号越界");
    // With 60 slots, formula 5 of plan 2 is element 2 * 60 + 5 = 125.
    return formulas_[static_cast<std::size_t>(plan * slots_ + formula)];
}

std::string& plan_table::at(int plan, int formula) {
    // Reuses the const overload's check; dropping const is valid because this object is not const.
    return const_cast<std::string&>(static_cast<const plan_table&>(*this).at(plan, formula));
}

std::vector<std::string> plan_table::plan(int p) const {
    std::vector<std::string> out;
    for (int i = 0; i < slots_; ++i) out.push_back(at(p, i));
    return out;
}

kill_plan_tables::kill_plan_tables() {
    for (plan_kind kind : page_order_kinds) of(kind) = plan_table(plan_slots(kind));
}

kill_plan_tables& kill_plans() {
    static kill_plan_tables tables;
    return tables;
}
