/*
 * Turns the draw history in work_set into a context of numbers and combination ranks, then derives
 * tickets or compounds for a row from the draws before it and counts their hits.
 * current_recommendation_context must run first, since the other functions read its numberings and
 * per-row lists rather than work_set. Row r is looked up at index r. A plan's lucky number and
 * parameter act through one shift, which also depends on the main rank of the draw just before r,
 * so row r's own result never enters its recommendation.
 */
#include "prediction/recommendation_rules.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// Newest first: r = 5 and most = 3 give the ranks of rows 4, 3 and 2, while r = 1 gives an empty
// list.
std::vector<int32_t> ranks_before_row(const std::vector<int32_t>& ranks, int32_t r, std::size_t most) {
    std::vector<int32_t> out;
    for (int32_t row = r - 1; row >= 1 && out.size() < most; --row) out.push_back(ranks[static_cast<std::size_t>(row)]);
    return out;
}

// Fills the zone in ascending order, lets permute_zone reorder it by the ranks and the shift, and
// keeps the first take numbers. take must not exceed size, or resize would append zeros;
// plan_compound checks this beforehand.
std::vector<uint8_t> permuted_zone(int low, int size, std::span<const int32_t> ranks, int64_t shift, int take) {
    std::vector<uint8_t> perm(static_cast<std::size_t>(size));
    std::iota(perm.begin(), perm.end(), static_cast<uint8_t>(low));
    permute_zone(perm, ranks, shift);
    perm.resize(static_cast<std::size_t>(take));
    return perm;
}

}  // namespace

recommendation_context current_recommendation_context() {
    recommendation_context ctx;
    ctx.main_count = work_main_count;
    ctx.extra_count = work_extra_count;
    ctx.main_low = main_min;
    ctx.main_high = main_max;
    ctx.extra_low = type_extra_min;
    ctx.extra_high = type_extra_max;
    // Both numberings have to be ready before the loop, which ranks each draw with them.
    ctx.main = combination_numbering(ctx.main_size(), ctx.main_count);
    ctx.extra = combination_numbering(ctx.extra_size(), ctx.extra_count);
    const int32_t rows = work_set.record_count();
    const int width = std::min(ctx.main_count + ctx.extra_count, 16);
    for (int32_t r = 1; r <= rows; ++r) {
        const tdm_record& row = work_set.row(r);
        std::array<int32_t, 16> n{};
        // Field 0 holds the issue, so number i sits in field i + 1, the main numbers before the
        // extra ones.
        for (int i = 0; i < width; ++i) n[static_cast<std::size_t>(i)] = row.fields[static_cast<std::size_t>(i + 1)];
        std::array<int32_t, 16> sorted = n;
        // Only the main part of a copy is sorted for ranking; the context's numbers keep the
        // stored order, and the extra numbers are ranked in that order.
        std::sort(sorted.begin(), sorted.begin() + ctx.main_count);
        ctx.issues.push_back(row.fields[0]);
        ctx.numbers.push_back(n);
        ctx.main_rank.push_back(
            ctx.main.rank(std::span<const int32_t>(sorted.data(), static_cast<std::size_t>(ctx.main_count))));
        ctx.extra_rank.push_back(ctx.extra.rank(
            std::span<const int32_t>(n.data() + ctx.main_count, static_cast<std::size_t>(width - ctx.main_count))));
    }
    return ctx;
}

std::vector<std::array<uint8_t, 9>> plan_tickets(const recommendation_context& ctx, const tzntj_plan& plan, int32_t r,
                                                 int32_t count) {
    std::vector<std::array<uint8_t, 9>> tickets;
    // Without an earlier draw there is no rank to start from, so row 1 gets no tickets.
    if (ctx.main.count() == 0 || r < 2) return tickets;
    const std::vector<int32_t> mains = ranks_before_row(ctx.main_rank, r, static_cast<std::size_t>(std::max(count, 0)));
    // Asking for as many extras as there are mains keeps index t on the same draw in both lists.
    // With r = 4 and count = 5 there are three tickets, from rows 3, 2 and 1.
    const std::vector<int32_t> extras = ranks_before_row(ctx.extra_rank, r, mains.size());
    // The newest draw sets the shift once; all tickets share it, in the extra zone too.
    const int64_t shift = plan_shift(plan.lucky_number, mains.front(), plan.plan_param);
    for (std::size_t t = 0; t < mains.size(); ++t) {
        std::array<uint8_t, 9> ticket{};
        std::array<uint8_t, 8> n{};
        // n is reused for the extra numbers, so the mains must be copied out before the second
        // call. Unused ticket slots stay 0.
        ctx.main.numbers(plan_ticket_row(mains[t], shift, ctx.main.count()), n);
        for (int i = 0; i < ctx.main_count; ++i) ticket[static_cast<std::size_t>(i)] = n[static_cast<std::size_t>(i)];
        if (ctx.extra_count > 0 && ctx.extra.count() > 0) {
            ctx.extra.numbers(plan_ticket_row(extras[t], shift, ctx.extra.count()), n);
            for (int i = 0; i < ctx.extra_count && ctx.main_count + i < 9; ++i)
                ticket[static_cast<std::size_t>(ctx.main_count + i)] = n[static_cast<std::size_t>(i)];
        }
        tickets.push_back(ticket);
    }
    return tickets;
}

plan_compound_numbers plan_compound(const recommendation_context& ctx, const tzntj_plan& plan, int32_t r, int main_size,
                                    int extra_size) {
    if (main_size < 0 || main_size > ctx.main_size() || extra_size < 0 || extra_size > ctx.extra_size())
        throw range_error("复式号码个数超出号码范围");
    // For row 1 the rank counts as 0 and the rank lists are empty, yet a compound still results. r
    // may be one past the last draw, since only earlier rows are read.
    const int32_t before = r - 1 >= 1 ? ctx.main_rank[static_cast<std::size_t>(r - 1)] : 0;
    const int64_t shift = plan_shift(plan.lucky_number, before, plan.plan_param);
    plan_compound_numbers out;
    // The history is capped at the zone's size: a zone of 33 numbers uses at most the 33 latest
    // draws before r.
    const std::vector<int32_t> mains = ranks_before_row(ctx.main_rank, r, static_cast<std::size_t>(ctx.main_size()));
    out.main = permuted_zone(ctx.main_low, ctx.main_size(), mains, shift, main_size);
    // Without extra numbers in the play way, out.extra stays empty whatever extra_size says.
    if (ctx.extra_count > 0) {
        const std::vector<int32_t> extras =
            ranks_before_row(ctx.extra_rank, r, static_cast<std::size_t>(ctx.extra_size()));
        out.extra = permuted_zone(ctx.extra_low, ctx.extra_size(), extras, shift, extra_size);
    }
    return out;
}

std::pair<int, int> plan_hits(const recommendation_context& ctx, int32_t r, std::span<const uint8_t> main,
                              std::span<const uint8_t> extra) {
    // A row not drawn yet scores no hits instead of failing.
    if (r < 1 || r > ctx.rows()) return {0, 0};
    const std::array<int32_t, 16>& d = ctx.numbers[static_cast<std::size_t>(r)];
    int hm = 0;
    int he = 0;
    // Each drawn number is counted among the picks, so their order doesn't matter: drawn 3 9 12
    // against 9 12 20 gives 2. A pick listed twice would count twice.
    for (int j = 0; j < ctx.main_count; ++j)
        hm += static_cast<int>(std::count(main.begin(), main.end(), d[static_cast<std::size_t>(j)]));
    for (int j = 0; j < ctx.extra_count && ctx.main_count + j < 16; ++j)
        he += static_cast<int>(std::count(extra.begin(), extra.end(), d[static_cast<std::size_t>(ctx.main_count + j)]));
    return {hm, he};
}

std::string plan_numbers_text(std::span<const uint8_t> numbers, bool two_digits) {
    std::string out;
    for (uint8_t v : numbers) {
        if (!out.empty()) out += ' ';
        // Numbers 3 and 12 give "03 12" with two_digits and "3 12" without.
        if (two_digits && v < 10) out += '0';
        out += std::to_string(v);
    }
    return out;
}
