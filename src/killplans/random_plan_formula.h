#pragma once
// Formulas nobody wrote: a weighted sum of the 和尾 of the six draws before, plus a constant,
// folded into the range lo..hi:
//   ((r1*ref(z_hw,1))+(r2*ref(z_hw,2))+...+(r6*ref(z_hw,6))+r7)%m+lo,  m = hi - lo + 1,
// every r a fresh integer 0..99. The sum is never negative, so the value stays in lo..hi.
// The engine is the caller's, seeded once by its owner (or fixed by a test): seeding per call from
// the clock would repeat one formula in a tight loop.
#include <random>
#include <string>

std::string random_plan_formula(int lo, int hi, std::mt19937_64& random);

// The kill-number window's engine, seeded from the clock when first used.
std::mt19937_64& plan_random_engine();
