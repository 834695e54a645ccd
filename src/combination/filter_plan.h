#pragma once
// How a filtering run tests one candidate: its numbers against the optional and fixed numbers, then
// the main-zone conditions with their tolerance, then the history and the two shapes. Made once
// per run from the compiled conditions and the run's own copy of the draws (condition_lowering
// turns the formulas into tests over the candidate's numbers); each worker tests through its own
// tester on its own table over those draws, and results do not depend on the worker.
//
// Tolerance: a refusing condition without the "容错" flag refuses the candidate; each refusing
// condition with it counts one, and the candidate passes when the count lies in the total range
// (the range box ticked) or is 0 (not ticked).
//
// Candidates come in batches of up to 64 (neighbours in the enumeration's order, whose table sums
// follow from one another with a row or two); each condition is tried over the candidates of the
// batch still alive at once (batch_expression.h). Number groups and tail groups are table sums too.
// The conditions are tried in the order that refuses soonest for the least work (their costs and
// how often each refuses a fixed sample of the candidates), which decides nothing but the time:
// every condition that can change the verdict is tried, and the order is the same on every worker.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "combination/batch_expression.h"
#include "combination/candidate_expression.h"
#include "combination/candidate_space.h"
#include "combination/compiled_conditions.h"
#include "combination/draw_shapes.h"
#include "combination/folded_conditions.h"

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
    // One condition as the tester tries it.
    struct entry {
        int32_t n = 0;  // canonical number
        compiled_conditions::kind kind = compiled_conditions::kind::none;
        int32_t index = 0;  // within its kind: indicator i, group i, advanced i
        int32_t root = -1;  // lowered expression (indicators and advanced)
        int32_t lane = -1;  // its value is this lane of the table sums
        bool tolerated = false;
        int32_t cost = 0;
        double refuses = 0.5;                  // the share of the sample it refuses
        accepted_values values{value_list{}};  // the values (hit counts) it accepts, beside the test
        const group_test* group = nullptr;
        bool on_placeholder = false;  // its expression reads the placeholder draw (an indicator or formula node)
        int32_t folded = -1;          // its verdict folded onto one value of the numbers (folded_conditions.h)
        // An indicator on the placeholder draw as the whole expression: its value for a candidate,
        // shared by every condition on the same indicator, is slot `shared` of the tester's values.
        int32_t shared = -1;
    };

public:
    // The candidates' numbers are low..high at positions 1..k (the master context's k). The
    // options may be left out where only single conditions are tested (the statistics).
    filter_plan(const compiled_conditions& set, candidate_context& master, int low, int high, bool combination_game,
                const filter_options& options = {});
    ~filter_plan();
    filter_plan(const filter_plan&) = delete;
    filter_plan& operator=(const filter_plan&) = delete;

    const compiled_conditions& conditions() const { return set_; }
    // How many of the conditions are tested without their formula (for the benchmark's record).
    int32_t lowered_count() const;
    // Whether condition n (canonical numbering) is tested as a lookup of its verdict on the value of
    // one table sum or shape (or combine_cond over such), not by evaluating its expression.
    bool folded(int32_t n) const;

    // Most candidates in one batch.
    static constexpr int max_batch = batch_evaluator::max_batch;

    class tester {
    public:
        // own: a context over this thread's copy of the master's draws.
        tester(const filter_plan& plan, candidate_context& own);
        // The whole test of the run for one candidate. Candidates of the plan's space may say so
        // (in_range): their numbers need no check against the tables.
        bool passes(const std::array<uint8_t, 8>& c, bool in_range = false);
        // The same for up to max_batch candidates whose numbers lie in the plan's range: bit i for
        // candidate i.
        uint64_t passes_batch(const std::array<uint8_t, 8>* c, int n);

        // The candidate for holds().
        void take(const std::array<uint8_t, 8>& c, bool in_range = false) { in_range_ = start(c, in_range); }
        // Condition n (canonical numbering) alone on the candidate taken, as evalzh judges it.
        bool holds(int32_t n);
        bool accepts(int32_t n, const std::array<uint8_t, 8>& c) {
            take(c);
            return holds(n);
        }
        // For up to max_batch neighbouring candidates of the plan's space: refused[j] += how many of
        // them condition conditions[j] refuses alone, as holds() judges it. Each condition runs over
        // the whole batch, no condition stops another; those that read the placeholder draw take
        // each candidate onto it once and are evaluated there one after another.
        void count_refused(const std::array<uint8_t, 8>* c, int n, std::span<const int32_t> conditions,
                           int64_t* refused);

    private:
        friend class filter_plan;                                    // samples the conditions through a tester
        bool start(const std::array<uint8_t, 8>& c, bool in_range);  // false: a number beyond the tables
        bool numbers_allowed() const;
        bool condition_holds(const entry& e, bool in_range);
        bool shapes_pass() const;
        bool passes_by_formulas(const std::array<uint8_t, 8>& c);
        // The candidates of the batch in `active` that the condition accepts.
        uint64_t batch_holds(const entry& e, uint64_t active);
        // How many of the batch's candidates the condition refuses, every one of them tried.
        int32_t batch_refusals(const entry& e);
        // Condition e on the candidate the single evaluator holds, an indicator read once per
        // candidate whichever conditions read it (shared_seen_ says which are read already).
        bool holds_on_placeholder(const entry& e);
        bool in_range_ = true;

        const filter_plan& plan_;
        candidate_context& own_;
        batch_evaluator batch_;
        expression_evaluator& eval_;
        candidate_view view_;
        std::array<int32_t, max_batch> values_{};
        std::vector<int32_t> shared_values_;  // per shared indicator of the plan
        std::vector<uint8_t> shared_seen_;
        // The same over a batch: the values of the candidates of bit mask shared_have_[s].
        std::vector<std::array<int32_t, max_batch>> shared_columns_;
        std::vector<uint64_t> shared_have_;
    };

private:
    void order_tests(candidate_context& master, const candidate_space& space);
    void add_group_lanes();
    void fold_conditions();

    const compiled_conditions& set_;
    filter_options options_;
    int k_;
    int low_;
    int high_;
    uint64_t optional_mask_ = 0;
    uint64_t fixed_mask_ = 0;
    bool every_number_allowed_ = false;  // every number of low..high optional, none fixed
    expression_pool pool_;
    folded_conditions folded_;
    std::vector<entry> entries_;  // canonical order
    std::vector<entry> steps_;    // the same in the order they are tried
    int32_t max_depth_ = 1;       // of the lowered conditions
    int32_t shared_count_ = 0;    // indicators read on the placeholder by some condition as a whole
    history_draws history_;
};
