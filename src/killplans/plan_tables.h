#pragma once
// The kill-number window's eight plan tables: for each tab ten plans ("方案一" .. "方案十") of N
// formula texts, plan-major. The tabs, the evaluations, the plan-synthesis window and the
// statistics dialogs all read the same tables (kill_plan_tables()); the tab handlers write them
// back through the plan files (plan_files.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "killplans/plan_kinds.h"

inline constexpr int plans_per_table = 10;
inline constexpr const char* default_plan_formula = "ref(z_hw,1)";
inline constexpr const char* default_ddtj_formula = "ref(z_hw,1)+1";

// "hmsh", "lmsh", ..: the middle of the tab's control names and the stem of its plan file.
std::string_view kind_name(plan_kind kind);
// Formula slots of one plan: 60, 60, 15, 10, 30, 1000, 100, 100.
int plan_slots(plan_kind kind);

// Ten plans of `slot_count` formulas; formula i (0-based) of plan p is element p * slot_count + i.
class plan_table {
public:
    plan_table() = default;
    explicit plan_table(int slot_count)
        : slots_(slot_count), formulas_(static_cast<std::size_t>(slot_count) * plans_per_table) {}

    int slot_count() const { return slots_; }
    // range_error for a plan outside 0..9 or a formula outside 0..slots-1.
    const std::string& at(int plan, int formula) const;
    std::string& at(int plan, int formula);
    // The formulas of one plan, in order.
    std::vector<std::string> plan(int plan) const;
    const std::vector<std::string>& all() const { return formulas_; }
    std::vector<std::string>& all() { return formulas_; }

    bool operator==(const plan_table&) const = default;

private:
    int slots_ = 0;
    std::vector<std::string> formulas_;
};

struct kill_plan_tables {
    std::array<plan_table, plan_kind_count> tables{};
    kill_plan_tables();
    plan_table& of(plan_kind kind) { return tables[static_cast<std::size_t>(kind)]; }
    const plan_table& of(plan_kind kind) const { return tables[static_cast<std::size_t>(kind)]; }
};

// The program's tables (hmsh_plans .. selfsh_plans), empty until the window loads them.
kill_plan_tables& kill_plans();
