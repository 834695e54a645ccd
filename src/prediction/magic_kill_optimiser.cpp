/*
 * Draws random formulas and keeps those whose judged hits meet the targets. Mode 0 redraws all
 * four shared method formulas on each try and judges the whole plan set. Any other mode goes plan
 * by plan: a plan gets a new formula until it and the plans before it meet the targets together,
 * and is then left alone. Both count their tries against one limit, and the shared method formulas
 * are put back on return.
 */
#include "prediction/magic_kill_optimiser.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "formula/codes/digit_codes.h"
#include "platform/app_dir.h"
#include "platform/text_lines.h"
#include "prediction/magic_kill_schemes.h"
#include "store/evaluation_job.h"

namespace {

// Longest run of non-zero flags: 1,1,0,1 gives 2, and an empty list gives 0.
int32_t magic_longest(const std::vector<uint8_t>& flags) {
    int32_t best = 0;
    int32_t run = 0;
    for (uint8_t f : flags) {
        run = f ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Restores predict_method_formulas on every way out.
struct magic_method_formulas_kept {
    // Copied when the object is built, so it has to be created before the first write to
    // predict_method_formulas.
    std::array<std::string, 4> saved = predict_method_formulas;
    ~magic_method_formulas_kept() { predict_method_formulas = saved; }
};

}  // namespace

// A judgement that failed, was cancelled or covers no draws never meets the targets. The later
// steps rely on this: wrong_per_draw then has at least one element, so max_element can be
// dereferenced.
bool magic_targets_met(const magic_plan_hits& hits, const magic_optimise_targets& t) {
    if (hits.message || hits.cancelled || hits.draws <= 0) return false;
    const auto n = hits.right.size();
    std::vector<int32_t> wrong_per_draw(static_cast<std::size_t>(hits.draws), 0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::vector<uint8_t>& r = hits.right[k];
        // Both sides are multiplied out in 64 bits, so nothing is rounded. With 40 draws and
        // accuracy_from 75, 30 right gives 3000 against 3000 and passes, while 29 gives 2900 and
        // fails.
        const auto right = static_cast<int64_t>(std::count(r.begin(), r.end(), 1));
        // right / draws within from..to per cent, in integers.
        if (right * 100 < int64_t{t.accuracy_from} * hits.draws || right * 100 > int64_t{t.accuracy_to} * hits.draws)
            return false;
        std::vector<uint8_t> wrong(r.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            wrong[i] = r[i] ? 0 : 1;
            wrong_per_draw[i] += wrong[i];
        }
        if (t.plan_wrong_run_at_most && magic_longest(wrong) > *t.plan_wrong_run_at_most) return false;
    }
    // A draw is wrong for the scheme as soon as one plan misses it, so misses of different plans
    // join into one run: plan A wrong on draw 4 and plan B on draw 5 make a run of 2.
    std::vector<uint8_t> any_wrong(wrong_per_draw.size());
    for (std::size_t i = 0; i < any_wrong.size(); ++i) any_wrong[i] = wrong_per_draw[i] > 0 ? 1 : 0;
    if (t.scheme_wrong_run_at_most && magic_longest(any_wrong) > *t.scheme_wrong_run_at_most) return false;
    if (t.wrong_per_draw_at_most &&
        *std::max_element(wrong_per_draw.begin(), wrong_per_draw.end()) > *t.wrong_per_draw_at_most)
        return false;
    if (t.last_all_wrong_at_least) {
        int32_t tail = 0;
        // Counts back from the last draw while every plan is wrong: with 3 plans and wrong counts
        // 1,3,3 the tail is 2. The n > 0 test keeps an empty plan set, where 0 equals 0, from
        // counting every draw.
        for (auto i = wrong_per_draw.size(); i-- > 0 && n > 0 && wrong_per_draw[i] == static_cast<int32_t>(n);) ++tail;
        if (tail < *t.last_all_wrong_at_least) return false;
    }
    return true;
}

magic_optimise_outcome run_magic_optimise(const history_snapshot& history, const magic_optimise_request& request,
                                          job_control* control) {
    magic_optimise_outcome out;
    out.plans = request.plans;
    const magic_method_formulas_kept kept;
    std::mt19937_64 random{request.seed};
    const int threads = request.threads > 0 ? request.threads : default_job_threads();
    // Asked before each try, so max_tries bounds the tries of the whole run, not those of one
    // plan.
    const auto stopped = [&] {
        return (control && control->cancelled()) || (request.max_tries > 0 && out.tries >= request.max_tries);
    };
    if (request.mode == 0) {
        while (!stopped()) {
            // The formulas go into the shared array because judge_magic_plans takes only the
            // plans. A try that ends with a message just misses the targets, and the loop draws
            // again.
            for (std::string& f : predict_method_formulas) f = random_long_formula(random, request.pool);
            // Copied out at once, since the shared array is restored on return.
            out.method_formulas = predict_method_formulas;
            ++out.tries;
            const magic_plan_hits hits =
                judge_magic_plans(history, out.plans, request.first_row, request.last_row, threads);
            if (magic_targets_met(hits, request.targets)) {
                out.met = true;
                return out;
            }
        }
        out.stopped = true;
        return out;
    }
    for (std::size_t k = 0; k < out.plans.size(); ++k) {
        tmlszh_fa_data& p = out.plans[k];
        // Fits the body to the plan's value range by a remainder and an offset: i_zb_min 1 and
        // i_zb_max 33 end the text with "%33+1". It writes into out.plans, so the request keeps
        // its own formulas.
        const auto draw_formula = [&] {
            const std::string body =
                request.simple ? random_simple_formula(random) : random_long_formula(random, request.pool);
            p.b_method = 1;
            p.str_gs = std::string(request.simple ? "[q]" : "") + "(" + body + ")%" +
                       std::to_string(p.i_zb_max - p.i_zb_min + 1) + "+" + std::to_string(p.i_zb_min);
        };
        // Without a search nothing is judged: tries stays 0, and met at the end only says that
        // each plan got a formula.
        if (!request.search) {
            draw_formula();
            continue;
        }
        while (true) {
            if (stopped()) {
                out.stopped = true;
                return out;
            }
            draw_formula();
            // Plans 0..k only: the later ones have no drawn formula yet and must not influence
            // this judgement.
            std::vector<tmlszh_fa_data> tried(out.plans.begin(),
                                              out.plans.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            ++out.tries;
            const magic_plan_hits hits =
                judge_magic_plans(history, tried, request.first_row, request.last_row, threads);
            if (hits.message) {
                // The drawn formula itself failed: the search cannot go on with this plan.
                out.message = p.str_gs.find("[q]") != std::string::npos ? "简易公式有误！" : "公式有误！";
                return out;
            }
            if (magic_targets_met(hits, request.targets)) break;
        }
    }
    out.met = true;
    return out;
}

std::vector<std::string> magic_formula_pool() {
    const std::string file = app_dir() + "database/mlszh_pool.txt";
    std::vector<std::string> pool;
    if (std::filesystem::exists(file))
        for (std::string& line : read_gbk_lines(file, line_breaks::lf))
            if (!line.empty()) pool.push_back(std::move(line));
    // Also covers a file with nothing but empty lines, so the returned pool always has an entry.
    if (pool.empty()) pool = {"z_num1", "z_num2", "z_num3", "z_hz", "z_ac", "z_js", "(z_num1+z_num2)%10", "z_hz%3"};
    return pool;
}
