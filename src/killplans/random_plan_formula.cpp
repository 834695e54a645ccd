/*
 * Writes random formula texts and owns the one engine that lasts across calls.
 */
#include "killplans/random_plan_formula.h"

#include <chrono>

std::string random_plan_formula(int lo, int hi, std::mt19937_64& random) {
    std::uniform_int_distribution<int> weight(0, 99);
    std::string text = "(";
    for (int k = 1; k <= 6; ++k)
        text += "(" + std::to_string(weight(random)) + "*ref(z_hw," + std::to_string(k) + "))+";
    // For lo = 1 and hi = 33 the text ends in ")%33+1", so remainders 0..32 become 1..33.
    text += std::to_string(weight(random)) + ")%" + std::to_string(hi - lo + 1) + "+" + std::to_string(lo);
    return text;
}

std::mt19937_64& plan_random_engine() {
    static std::mt19937_64 engine(
        static_cast<std::mt19937_64::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return engine;
}
