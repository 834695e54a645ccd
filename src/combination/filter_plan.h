#pragma once
// How a filtering run tests one candidate: its numbers against the optional and fixed numbers, then
// the main-zone conditions with their tolerance, then the history and the two shapes. Made once
// per run from the compiled conditions and the run's own copy of the draws (condition_lowering
// turns the formulas into tests over the candidate's numbers); each worker tests through its own
// tester on its own copy of those draws, and results do not depend on the worker.
//
// Tolerance: a refusing condition without the "容错" flag refuses the candidate; each refusing
// condition with it counts one, and the candidate passes when the count lies in the total range
// (the range box ticked) or is 0 (not ticked). The conditions are tried cheapest first, which
// decides nothing but the time: every condition that can change the verdict is tried.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combination/candidate_expression.h"
#include "combination/compiled_conditions.h"
#include "combination/draw_shapes.h"

struct filter_options {
    std::array<int32_t, 50> optional_flags{};  // per number: non-zero = may be used (可选号码)
    std::array<int32_t, 50> fixed_flags{};     // per number: non-zero = must be used (胆码)
    bool not_in_history = false;               // 不允许所有主号与历史完全相同
    bool no_equal_spacing = false;             // 去除等间距组合
    bool no_special_runs = false;              // 去除特殊连号
    bool tolerance_range = false;              // the total-tolerance box
    int32_t tolerance_from = 0;
    int32_t tolerance_to = 3;
};

class filter_plan {
public:
    // The candidates' numbers are low..high at positions 1..k (the master context's k). The
    // options may be left out where only single conditions are tested (the statistics).
    filter_plan(const compiled_conditions& set, candidate_context& master, int low, int high,
                bool combination_game, const filter_options& options = {});
    ~filter_plan();
    filter_plan(const filter_plan&) = delete;
    filter_plan& operator=(const filter_plan&) = delete;

    const compiled_conditions& conditions() const { return set_; }
    // How many of the conditions are tested without their formula (for the benchmark's record).
    int32_t lowered_count() const;

    class tester {
    public:
        // own: a context over this thread's copy of the master's draws.
        tester(const filter_plan& plan, candidate_context& own);
        // The whole test of the run.
        bool passes(const std::array<uint8_t, 8>& c);
        // The candidate for holds().
        void take(const std::array<uint8_t, 8>& c) { in_range_ = start(c); }
        // Condition n (canonical numbering) alone on the candidate taken, as evalzh judges it.
        bool holds(int32_t n);
        bool accepts(int32_t n, const std::array<uint8_t, 8>& c) {
            take(c);
            return holds(n);
        }

    private:
        bool start(const std::array<uint8_t, 8>& c);  // false: a number beyond the tables
        bool numbers_allowed() const;
        bool condition_holds(int32_t entry, bool in_range);
        bool in_range_ = true;

        const filter_plan& plan_;
        candidate_context& own_;
        expression_evaluator eval_;
        candidate_view view_;
    };

private:
    struct entry {
        int32_t n = 0;  // canonical number
        compiled_conditions::kind kind = compiled_conditions::kind::none;
        int32_t index = 0;  // within its kind: indicator i, group i, advanced i
        int32_t root = -1;  // lowered expression (indicators and advanced)
        bool tolerated = false;
        int32_t cost = 0;
    };

    const compiled_conditions& set_;
    filter_options options_;
    int k_;
    int low_;
    int high_;
    uint64_t optional_mask_ = 0;
    uint64_t fixed_mask_ = 0;
    expression_pool pool_;
    std::vector<entry> entries_;       // canonical order
    std::vector<int32_t> test_order_;  // entries, cheapest first
    history_draws history_;
};
