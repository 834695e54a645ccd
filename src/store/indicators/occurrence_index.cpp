/*
 * Maps each omission domain to a range of draw fields, which the check, the bit mask and the index
 * filling all share.
 */
#include "store/indicators/occurrence_index.h"

#include "store/lottery_types.h"

namespace {

int drawn_main_count() { return std::max(0, work_main_count); }
int extra_count() { return std::max(0, work_extra_count); }

struct field_span {
    int first;
    int last;
};

// Without extra numbers the range is k+1..k, which the loops below treat as empty.
field_span domain_span(omission_domain d) {
    const int k = drawn_main_count();
    if (d == omission_domain::extra_numbers) return {k + 1, k + extra_count()};
    return {1, k};
}

}  // namespace

bool domain_fields_exist(omission_domain d) { return domain_span(d).last < tdm_field_count; }

uint64_t domain_field_bits(omission_domain d) {
    const field_span s = domain_span(d);
    uint64_t bits = 0;
    // Stopping at 64 keeps the shift defined.
    for (int i = s.first; i <= s.last && i < 64; ++i) bits |= uint64_t{1} << i;
    return bits;
}

void index_domain(occurrence_index& index, const t_s_dm& t, omission_domain d) {
    const field_span s = domain_span(d);
    const bool tails = d == omission_domain::main_tails;
    index.build(t.record_count(), [&](int32_t r, auto add) {
        const int32_t* f = t.row(r).fields.data();
        // Fields are read unchecked, so domain_fields_exist must hold first.
        for (int i = s.first; i <= s.last; ++i) add(tails ? f[i] % 10 : f[i]);
    });
}
