#pragma once
// How a recommendation plan turns the history into tickets and compounds. The optimiser measures
// a plan parameter with these rules and the recommendation window computes its tickets with them,
// so an optimised plan recommends what the optimiser scored.
//
// A plan is a lucky number L and a parameter P. For a target draw D (a row of the working set, or
// the row after the newest for the next draw), B is the rank of the draw before D among all
// main-zone combinations (the numbers sorted) and shift = L * B + P:
// - single ticket t (t = 1, 2, ..; the row t before D must exist): the main numbers are the
//   combination of row ((c + shift - 1) mod C) + 1, c the rank of the row t before D; the extra
//   numbers likewise over the extra combinations with that row's extra numbers as drawn;
// - compound: the numbers of the zone in order, then for i = 0, 1, .. (the row i + 1 before D must
//   exist) the places i and (c + shift) mod n exchange, c the rank of that row; the compound is
//   the first so many numbers. The extra zone the same with the extra ranks.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "prediction/combination_numbering.h"
#include "prediction/recommendation_plans.h"

// The zone sizes of the current type and the rank of every working-set row, computed once.
struct recommendation_context {
    int main_count = 0;   // M
    int extra_count = 0;  // E
    int main_low = 1, main_high = 0;
    int extra_low = 1, extra_high = 0;
    combination_numbering main{0, 0};
    combination_numbering extra{0, 0};
    // Per row r (1..rows), index 0 unused.
    std::vector<int32_t> issues{0};
    std::vector<int32_t> main_rank{0};
    std::vector<int32_t> extra_rank{0};
    std::vector<std::array<int32_t, 16>> numbers{{}};  // fields 1..M+E at [0..M+E-1]

    int32_t rows() const { return static_cast<int32_t>(issues.size()) - 1; }
    int main_size() const { return main_high - main_low + 1; }
    int extra_size() const { return extra_count > 0 ? extra_high - extra_low + 1 : 0; }
};

// The context of work_set and the current type (work_main_count, main_min .. main_max, ...).
// range_error when a zone holds more than 63 numbers.
recommendation_context current_recommendation_context();

inline int64_t plan_shift(int32_t lucky, int32_t rank_before, int32_t param) {
    return static_cast<int64_t>(lucky) * rank_before + param;
}
// Row 1..count of the ticket from rank c.
inline int32_t plan_ticket_row(int32_t c, int64_t shift, int32_t count) {
    int64_t m = (c + shift - 1) % count;
    if (m < 0) m += count;
    return static_cast<int32_t>(m) + 1;
}
// Exchanges places of perm (the zone's numbers) by the ranks of the rows before D, nearest first.
inline void permute_zone(std::span<uint8_t> perm, std::span<const int32_t> ranks_before, int64_t shift) {
    const auto n = static_cast<int64_t>(perm.size());
    if (n == 0) return;
    const std::size_t steps = std::min(perm.size(), ranks_before.size());
    for (std::size_t i = 0; i < steps; ++i) {
        int64_t j = (ranks_before[i] + shift) % n;
        if (j < 0) j += n;
        std::swap(perm[i], perm[static_cast<std::size_t>(j)]);
    }
}

// Up to `count` single tickets for target row r (1..rows + 1): main numbers then extra numbers.
std::vector<std::array<uint8_t, 9>> plan_tickets(const recommendation_context& ctx, const tzntj_plan& plan, int32_t r,
                                                 int32_t count);

struct plan_compound_numbers {
    std::vector<uint8_t> main;
    std::vector<uint8_t> extra;
};
// The compound for target row r (1..rows + 1); sizes at most the zones' sizes (range_error).
plan_compound_numbers plan_compound(const recommendation_context& ctx, const tzntj_plan& plan, int32_t r, int main_size,
                                    int extra_size);

// Hits of a ticket or compound on row r: how many of the draw's main (extra) numbers it holds.
std::pair<int, int> plan_hits(const recommendation_context& ctx, int32_t r, std::span<const uint8_t> main,
                              std::span<const uint8_t> extra);

// Text of numbers as two digits ("07") for lotto types, one digit otherwise, joined by blanks.
std::string plan_numbers_text(std::span<const uint8_t> numbers, bool two_digits);
