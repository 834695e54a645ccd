/*
 * Looks for the first parameter whose recommended tickets meet all conditions over past draws.
 * build_tables gathers what each target draw needs once, before the search: its numbers as bit
 * layers, the conditions covering it and the ranks of the rows before it. Workers then share those
 * tables read-only, count hits per condition for each parameter, in blocks for single tickets and
 * one by one for compound ones, and test the counts with candidate_passes. The smallest passing
 * position in search order is kept in one atomic, so the answer does not depend on which worker
 * finishes first.
 */
#include "prediction/plan_optimiser.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <numeric>
#include <string>

#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"

namespace {

// A number drawn more than eight times in one draw would count eight times at most.
constexpr int max_layers = 8;

// What a candidate needs of one target draw; nothing here depends on the candidate.
struct target_draw {
    std::array<uint64_t, max_layers> main_layers{};  // bit v in layer i: v occurs more than i times
    std::array<uint64_t, max_layers> extra_layers{};
    // Bit i stands for condition i, so at most 32 conditions fit; the limit of 20 stays below
    // that.
    uint32_t conditions = 0;          // the conditions whose range holds the draw
    int32_t rank_before = 0;          // B
    std::vector<int32_t> main_ranks;  // ranks of the rows before, nearest first
    std::vector<int32_t> extra_ranks;
};

struct optimiser_tables {
    std::vector<target_draw> draws;
    std::vector<uint32_t> accepting;  // [hm * (E + 1) + he]: the conditions a result with these hits counts for
    int extra_stride = 1;
    int max_main_hits = 0;
};

// Puts each value in the first layer that lacks it: 3, 3, 5 sets bits 3 and 5 in layer 0 and bit 3
// in layer 1, so a ticket holding 3 scores two hits.
void fill_layers(std::array<uint64_t, max_layers>& layers, const int32_t* values, int count) {
    for (int j = 0; j < count; ++j) {
        const int32_t v = values[j];
        if (v < 0 || v > 63) continue;  // no ticket number can equal it
        const uint64_t bit = uint64_t{1} << v;
        for (uint64_t& layer : layers)
            if (!(layer & bit)) {
                layer |= bit;
                break;
            }
    }
}

int layered_hits(const std::array<uint64_t, max_layers>& layers, uint64_t mask) {
    int hits = 0;
    for (uint64_t layer : layers) {
        // Layers are filled from the first on, so an empty one has only empty ones after it.
        if (!layer) break;
        hits += std::popcount(layer & mask);
    }
    return hits;
}

// The newest row whose issue is at most `hi`, 0 when none is.
int32_t newest_row_up_to(const recommendation_context& ctx, int32_t hi) {
    // Rows count from 1 and slot 0 of issues is skipped; it must exist, and the issues must ascend
    // for the binary search. With 101, 102, 103 and hi 102 the iterator lands on row 3, two past
    // first, which gives row 2.
    const auto first = ctx.issues.begin() + 1;
    const auto it = std::upper_bound(first, ctx.issues.end(), hi);
    return static_cast<int32_t>(it - first);
}

optimiser_tables build_tables(const recommendation_context& ctx, const optimiser_request& q) {
    optimiser_tables t;
    int32_t lo = 999999999;
    int32_t hi = -1;
    for (const tdztj_cond& c : q.conditions) {
        lo = std::min(lo, c.from_issue);
        hi = std::max(hi, c.to_issue);
    }
    const int m = ctx.main_count;
    const int e = ctx.extra_count;
    // The span covers all conditions at once, so draws in a gap between two ranges are collected
    // too, with conditions left 0, and count for none.
    for (int32_t r = newest_row_up_to(ctx, hi); r >= 1 && ctx.issues[static_cast<std::size_t>(r)] >= lo; --r) {
        target_draw d;
        const int32_t issue = ctx.issues[static_cast<std::size_t>(r)];
        for (std::size_t i = 0; i < q.conditions.size(); ++i)
            if (q.conditions[i].from_issue <= issue && issue <= q.conditions[i].to_issue) d.conditions |= 1u << i;
        const std::array<int32_t, 16>& n = ctx.numbers[static_cast<std::size_t>(r)];
        fill_layers(d.main_layers, n.data(), std::min(m, 16));
        // The extra numbers follow the main ones in the 16 slots; with 6 main and 1 extra the
        // extra is read from slot 6.
        fill_layers(d.extra_layers, n.data() + std::min(m, 16), std::clamp(16 - m, 0, e));
        d.rank_before = r >= 2 ? ctx.main_rank[static_cast<std::size_t>(r - 1)] : 0;
        const std::size_t main_rows = q.compound ? static_cast<std::size_t>(ctx.main_size())
                                                 : static_cast<std::size_t>(std::max(0, q.tickets_per_draw));
        // In single mode ticket i takes the ranks of the i-th row before the draw, so both lists
        // must have the same length, as the counting loops index them together. Near the start of
        // the history there are fewer rows and so fewer tickets.
        const std::size_t extra_rows = q.compound ? static_cast<std::size_t>(ctx.extra_size()) : main_rows;
        for (int32_t b = r - 1; b >= 1 && d.main_ranks.size() < main_rows; --b)
            d.main_ranks.push_back(ctx.main_rank[static_cast<std::size_t>(b)]);
        for (int32_t b = r - 1; b >= 1 && d.extra_ranks.size() < extra_rows; --b)
            d.extra_ranks.push_back(ctx.extra_rank[static_cast<std::size_t>(b)]);
        t.draws.push_back(std::move(d));
    }
    t.max_main_hits = m;
    t.extra_stride = e + 1;
    // With 6 main and 1 extra number, 4 main hits and 1 extra hit are looked up at 4 * 2 + 1 = 9.
    t.accepting.assign(static_cast<std::size_t>((m + 1) * (e + 1)), 0);
    for (int hm = 0; hm <= m; ++hm)
        for (int he = 0; he <= e; ++he)
            for (std::size_t i = 0; i < q.conditions.size(); ++i) {
                const tdztj_cond& c = q.conditions[i];
                if ((c.main_hits == -1 || c.main_hits == hm) && (e == 0 || c.extra_hits == -1 || c.extra_hits == he))
                    t.accepting[static_cast<std::size_t>(hm * (e + 1) + he)] |= 1u << i;
            }
    return t;
}

inline void count_result(const optimiser_tables& t, const target_draw& d, int hm, int he,
                         std::array<int32_t, max_optimiser_conditions>& counts) {
    hm = std::min(hm, t.max_main_hits);
    he = std::min(he, t.extra_stride - 1);
    uint32_t bits = t.accepting[static_cast<std::size_t>(hm * t.extra_stride + he)] & d.conditions;
    // Visits the set bits from the lowest up: 0b101 raises counts 0 and 2.
    while (bits) {
        ++counts[static_cast<std::size_t>(std::countr_zero(bits))];
        bits &= bits - 1;
    }
}

// The counts of every condition for parameter p.
std::array<int32_t, max_optimiser_conditions> count_candidate(const recommendation_context& ctx,
                                                              const optimiser_request& q, const optimiser_tables& t,
                                                              int32_t p) {
    std::array<int32_t, max_optimiser_conditions> counts{};
    const int32_t c_main = ctx.main.count();
    const int32_t c_extra = ctx.extra.count();
    const bool extras = ctx.extra_count > 0 && c_extra > 0;
    std::array<uint8_t, 64> perm{};
    std::array<uint8_t, 64> xperm{};
    for (const target_draw& d : t.draws) {
        const int64_t shift = plan_shift(q.lucky_number, d.rank_before, p);
        if (!q.compound) {
            for (std::size_t i = 0; i < d.main_ranks.size(); ++i) {
                const int hm =
                    layered_hits(d.main_layers, ctx.main.mask(plan_ticket_row(d.main_ranks[i], shift, c_main)));
                const int he = extras ? layered_hits(d.extra_layers,
                                                     ctx.extra.mask(plan_ticket_row(d.extra_ranks[i], shift, c_extra)))
                                      : 0;
                count_result(t, d, hm, he, counts);
            }
            continue;
        }
        const auto n = static_cast<std::size_t>(ctx.main_size());
        // The zone starts as low, low + 1 and so on, is reordered by the ranks and the shift, and
        // its first compound_main_count places become the ticket. The buffer holds 64 places, and
        // a number has to be below 64 to fit the mask.
        std::iota(perm.begin(), perm.begin() + static_cast<std::ptrdiff_t>(n), static_cast<uint8_t>(ctx.main_low));
        permute_zone(std::span<uint8_t>(perm.data(), n), d.main_ranks, shift);
        uint64_t mask = 0;
        for (int i = 0; i < q.compound_main_count; ++i) mask |= uint64_t{1} << perm[static_cast<std::size_t>(i)];
        int he = 0;
        if (ctx.extra_count > 0) {
            const auto xn = static_cast<std::size_t>(ctx.extra_size());
            std::iota(xperm.begin(), xperm.begin() + static_cast<std::ptrdiff_t>(xn),
                      static_cast<uint8_t>(ctx.extra_low));
            permute_zone(std::span<uint8_t>(xperm.data(), xn), d.extra_ranks, shift);
            uint64_t xmask = 0;
            for (int i = 0; i < q.compound_extra_count; ++i) xmask |= uint64_t{1} << xperm[static_cast<std::size_t>(i)];
            he = std::popcount(d.extra_layers[0] & xmask);
        }
        count_result(t, d, layered_hits(d.main_layers, mask), he, counts);
    }
    return counts;
}

// Candidates judged together in single mode: consecutive parameters take consecutive rows for each
// ticket, so the block reads the mask table in runs instead of at random.
constexpr int single_block = 64;
using block_counts = std::array<std::array<int32_t, max_optimiser_conditions>, single_block>;

// The counts of the n (at most single_block) parameters from p on (wrapping after C).
void count_single_block(const recommendation_context& ctx, const optimiser_request& q, const optimiser_tables& t,
                        int32_t p, int n, block_counts& counts) {
    for (int j = 0; j < n; ++j) counts[static_cast<std::size_t>(j)] = {};
    const int32_t c_main = ctx.main.count();
    const int32_t c_extra = ctx.extra.count();
    const bool extras = ctx.extra_count > 0 && c_extra > 0;
    for (const target_draw& d : t.draws) {
        const int64_t shift = plan_shift(q.lucky_number, d.rank_before, p);
        for (std::size_t i = 0; i < d.main_ranks.size(); ++i) {
            int32_t row = plan_ticket_row(d.main_ranks[i], shift, c_main);
            int32_t extra_row = extras ? plan_ticket_row(d.extra_ranks[i], shift, c_extra) : 1;
            for (int j = 0; j < n; ++j) {
                const int hm = layered_hits(d.main_layers, ctx.main.mask(row));
                const int he = extras ? layered_hits(d.extra_layers, ctx.extra.mask(extra_row)) : 0;
                count_result(t, d, hm, he, counts[static_cast<std::size_t>(j)]);
                // Row 1 follows the last row: with 100 rows a ticket at 99 goes on to 100 and then
                // 1.
                row = row == c_main ? 1 : row + 1;
                extra_row = extra_row == c_extra ? 1 : extra_row + 1;
            }
        }
    }
}

bool candidate_passes(const optimiser_request& q, const std::array<int32_t, max_optimiser_conditions>& counts) {
    for (std::size_t i = 0; i < q.conditions.size(); ++i) {
        const tdztj_cond& c = q.conditions[i];
        // The limit itself passes both ways: with ticket_limit 2, a count of 2 satisfies >= as
        // well as <=. One failed condition rejects the parameter.
        const bool ok = c.at_most == 0 ? counts[i] >= c.ticket_limit : counts[i] <= c.ticket_limit;
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string compound_size_text(int zone_size) {
    return "推荐号码个数超出号码范围（最多" + std::to_string(zone_size) + "个）";
}

optimiser_outcome search_plan_param(const recommendation_context& ctx, const optimiser_request& q,
                                    job_control* control) {
    // The count arrays and condition masks have room for this many, so the tables may not be built
    // before this check.
    if (q.conditions.size() > static_cast<std::size_t>(max_optimiser_conditions))
        throw range_error(too_many_conditions_text);
    if (q.compound) {
        if (q.compound_main_count < 0 || q.compound_main_count > ctx.main_size())
            throw range_error(compound_size_text(ctx.main_size()));
        if (q.compound_extra_count < 0 || q.compound_extra_count > ctx.extra_size())
            throw range_error(compound_size_text(ctx.extra_size()));
    }
    const int32_t c_main = ctx.main.count();
    const int32_t candidates = std::max(0, c_main - 1);
    if (control) control->set_total(candidates);
    const optimiser_tables t = build_tables(ctx, q);
    // Brings start_param into 0 to C - 1, zero and negative ones too: with C 10, 4 gives 3 and 0
    // gives 9. From start 3, param_of turns positions 0, 6 and 7 into 4, 10 and 1.
    const int64_t start = c_main > 0 ? ((static_cast<int64_t>(q.start_param) - 1) % c_main + c_main) % c_main : 0;
    const auto param_of = [&](int32_t k) { return static_cast<int32_t>((start + k) % c_main) + 1; };

    std::atomic<int32_t> best{std::numeric_limits<int32_t>::max()};
    const bool completed = run_job_ranges(
        work_set, candidates, std::max(1, q.threads),
        [&](t_s_dm&, int32_t begin, int32_t end) {
            const auto found = [&](int32_t k) {
                int32_t seen = best.load();
                // A failed exchange reloads seen, so the loop ends as soon as another worker has
                // stored a position no larger than k.
                while (k < seen && !best.compare_exchange_weak(seen, k)) {
                }
            };
            if (!q.compound) {
                block_counts counts;
                for (int32_t k = begin; k < end; k += single_block) {
                    // Positions in a range only rise, so nothing after this can beat best. A
                    // slightly old value read here merely costs some extra work.
                    if (k > best.load(std::memory_order_relaxed)) return;
                    const int n = std::min<int32_t>(single_block, end - k);
                    count_single_block(ctx, q, t, param_of(k), n, counts);
                    if (control && control->cancelled()) return;  // counted, but a stop is not judged
                    for (int j = 0; j < n; ++j)
                        if (candidate_passes(q, counts[static_cast<std::size_t>(j)])) {
                            // The first hit of a range is its lowest, so the rest is skipped.
                            found(k + j);
                            return;
                        }
                    if (control) control->advance(n);
                }
                return;
            }
            for (int32_t k = begin; k < end; ++k) {
                if (k > best.load(std::memory_order_relaxed)) return;
                const auto counts = count_candidate(ctx, q, t, param_of(k));
                if (control && control->cancelled()) return;
                if (candidate_passes(q, counts)) {
                    found(k);
                    return;
                }
                if (control) control->advance(1);
            }
        },
        control);
    optimiser_outcome out;
    // A stop gives no result even if some worker had a hit, as lower positions may not have been
    // judged.
    if (!completed) {
        out.end = optimiser_end::stopped;
        return out;
    }
    const int32_t k = best.load();
    if (k == std::numeric_limits<int32_t>::max()) {
        out.end = optimiser_end::not_found;
        return out;
    }
    out.end = optimiser_end::found;
    out.param = param_of(k);
    // The workers keep no counts, so the winner is counted once more to fill match_counts, cut to
    // the conditions in use.
    const auto counts = count_candidate(ctx, q, t, out.param);
    out.match_counts.assign(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(q.conditions.size()));
    return out;
}
