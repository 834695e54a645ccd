/*
 * Builds the plans for a new self-defined kill file by running the indicator as the only formula
 * of a value job over the draws of work_set and taking its smallest and largest value as the
 * range. It returns the result without writing a file.
 */
#include "killplans/scs_new.h"

#include <algorithm>

#include "killplans/plan_value_job.h"
#include "platform/messages.h"
#include "store/draw_tables.h"

std::optional<scs_plans> new_scs_plans(const std::string& code, const std::string& caption, const plan_table& plans) {
    const int32_t draws = work_set.record_count();
    if (draws == 0) {
        show_message("没有开奖数据，无法确定指标的取值范围。");
        return std::nullopt;
    }
    plan_value_job job;
    job.table = &work_set;
    job.rows = draws;
    job.formulas = {code};
    const plan_value_job_result r = run_plan_value_job(job, nullptr);
    if (r.matrix.not_compiled.empty() || r.matrix.not_compiled[0] != 0) {
        show_message("指标有误");
        return std::nullopt;
    }
    // Both stay empty until a draw gives a value. If every draw failed, the test after the loop
    // sees no lo and refuses the indicator as out of range.
    std::optional<int32_t> lo, hi;
    for (int32_t row = 0; row < draws; ++row) {
        if (r.matrix.failed[static_cast<std::size_t>(row)] != 0) continue;  // no value on that draw
        const int32_t v = r.matrix.at(row, 0);
        lo = std::min(lo.value_or(v), v);
        hi = std::max(hi.value_or(v), v);
    }
    if (!lo || *lo < 0 || *hi > scs_value_limit) {
        show_message("指标" + code + "的取值不在0至2000之间，不能用作自定义杀的指标。");
        return std::nullopt;
    }
    scs_plans scs;
    scs.code = code;
    scs.caption = caption;
    scs.from = *lo;
    scs.to = *hi;
    scs.plans = plans;
    return scs;
}
