/*
 * Turns evaluation results into a new order for a plan's formulas in three steps: one numeric key
 * per formula, a sorted list of formula numbers, and the plan rearranged by that list. The steps
 * share no state, so either kind of key can feed the same sort.
 */
#include "killplans/formula_ranking.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "platform/errors.h"

std::vector<double> accuracy_keys(const plan_evaluation_result& result) {
    const int32_t n = result.matrix.walked;
    std::vector<double> keys;
    keys.reserve(result.right_count.size());
    // 45 right of 50 walked draws gives 0.9; with no walked draws every key is 0 instead of a
    // division by zero.
    for (const int32_t right : result.right_count) keys.push_back(n > 0 ? static_cast<double>(right) / n : 0.0);
    return keys;
}

std::vector<double> frequency_keys(const plan_value_matrix& matrix, int32_t row) {
    if (row < 0 || row > matrix.walked) throw range_error("排序依据的行越界：" + std::to_string(row));
    // A formula without values (an empty slot) shares no value with another and comes last.
    const auto valued = [&](int32_t i) {
        return matrix.no_value.empty() || !matrix.no_value[static_cast<std::size_t>(i)];
    };
    std::map<int32_t, int> counts;
    for (int32_t i = 0; i < matrix.formulas; ++i)
        if (valued(i)) ++counts[matrix.at(row, i)];
    std::vector<double> keys;
    keys.reserve(static_cast<std::size_t>(matrix.formulas));
    // Row values 5, 5, 7 give the keys 2, 2, 1.
    for (int32_t i = 0; i < matrix.formulas; ++i) keys.push_back(valued(i) ? counts[matrix.at(row, i)] : 0);
    return keys;
}

std::vector<int> ranked_order(const std::vector<double>& keys, bool high_first) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Keys 0.5, 0.9, 0.5 with the highest first give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = keys[static_cast<std::size_t>(a)], kb = keys[static_cast<std::size_t>(b)];
        return high_first ? ka > kb : ka < kb;
    });
    return order;
}

std::vector<std::string> ranked_formulas(std::vector<std::string> plan, const std::vector<int>& order) {
    if (order.size() > plan.size()) throw range_error("可用公式个数越界：" + std::to_string(order.size()));
    // The copy is needed because plan is overwritten in place. Each entry of order must be below
    // order.size(), as it indexes this copy and not the whole plan.
    const std::vector<std::string> before(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) plan[i] = before[static_cast<std::size_t>(order[i])];
    return plan;
}
