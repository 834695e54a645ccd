#pragma once
// The steps a lowered expression takes on a candidate's numbers, shared by the evaluator of one
// candidate and the one of a batch so that both compute exactly the same.
#include <algorithm>
#include <array>
#include <cstdint>

#include "combination/candidate_expression.h"
#include "combination/candidate_view.h"
#include "formula/operator_nodes.h"
#include "platform/checked_int.h"

inline int32_t apply_operator(char op, int32_t l, int32_t r) {
    switch (op) {
    case '+': return checked_add(l, r);
    case '-': return checked_sub(l, r);
    case '*': return checked_mul(l, r);
    case '/': return checked_div(l, r);
    case '%': return checked_mod(l, r);
    case '!': return cyclic_reduce(l, r);
    case '&': return l & r;
    case '^': return l ^ r;
    case '#': return l | r;
    case '>': return l > r ? 1 : 0;
    case '<': return l < r ? 1 : 0;
    default: return l == r ? 1 : 0;  // '='
    }
}

inline int32_t absolute_value(int32_t v) { return v < 0 ? checked_neg(v) : v; }

// A shape of the numbers c[1..k] (largest, smallest, span, adjacent_pairs, ac_value,
// distinct_tails), as the indicators compute it.
inline int32_t shape_value(cexpr_kind shape, const uint8_t* c, int k) {
    switch (shape) {
    case cexpr_kind::largest: return *std::max_element(c + 1, c + k + 1);
    case cexpr_kind::smallest: return *std::min_element(c + 1, c + k + 1);
    case cexpr_kind::span: {
        int largest = c[1], smallest = c[1];
        for (int p = 2; p <= k; ++p) {
            largest = std::max<int>(largest, c[p]);
            smallest = std::min<int>(smallest, c[p]);
        }
        return largest - smallest;
    }
    case cexpr_kind::adjacent_pairs: {
        int32_t pairs = 0;
        for (int p = 2; p <= k; ++p) pairs += c[p] - c[p - 1] == 1 ? 1 : 0;
        return pairs;
    }
    case cexpr_kind::ac_value: {
        // The distinct differences between two positions, less k - 1. Numbers below 64 take their
        // differences from one mask: the numbers' mask shifted down by each number holds every
        // difference to a larger one; equal numbers (a digit game) add the difference 0.
        uint64_t numbers = 0;
        bool small = true;
        for (int p = 1; p <= k; ++p) {
            small = small && c[p] < 64;
            numbers |= uint64_t{1} << (c[p] & 63);
        }
        if (small) {
            uint64_t differences = 0;
            for (int p = 1; p <= k; ++p) differences |= numbers >> c[p];
            const int repeated = bit_count(numbers) < k ? 1 : 0;
            return bit_count(differences & ~uint64_t{1}) + repeated - k + 1;
        }
        std::array<uint64_t, 4> seen{};
        for (int i = 1; i < k; ++i)
            for (int j = i + 1; j <= k; ++j) {
                const int d = c[j] > c[i] ? c[j] - c[i] : c[i] - c[j];
                seen[static_cast<std::size_t>(d >> 6)] |= uint64_t{1} << (d & 63);
            }
        const int distinct = bit_count(seen[0]) + bit_count(seen[1]) + bit_count(seen[2]) + bit_count(seen[3]);
        return distinct - k + 1;
    }
    case cexpr_kind::distinct_tails: {
        unsigned tails = 0;
        for (int p = 1; p <= k; ++p) tails |= 1u << (c[p] % 10);
        return bit_count(tails);
    }
    default: return 0;
    }
}
