#include "combination/group_test.h"

namespace {

// The definition, over positions k down to 1 for every group entry in stored order.
template <class Numbers>
int32_t count_hits(const Numbers& group, int count, group_kind kind, bool once, const std::array<uint8_t, 8>& c,
                   int k) {
    if (kind == group_kind::tail_group && once) {
        std::array<bool, 10> seen{};
        for (int i = 0; i < count; ++i) {
            const uint8_t d = group[static_cast<std::size_t>(i)];
            for (int p = k; p >= 1; --p)
                if (c[static_cast<std::size_t>(p)] % 10 == d) seen[d] = true;  // a match means d < 10
        }
        int32_t hits = 0;
        for (bool s : seen) hits += s ? 1 : 0;
        return hits;
    }
    int32_t hits = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t g = group[static_cast<std::size_t>(i)];
        for (int p = k; p >= 1; --p) {
            const uint8_t v = c[static_cast<std::size_t>(p)];
            if ((kind == group_kind::number_group ? v : v % 10) == g) ++hits;
        }
    }
    return hits;
}

}  // namespace

int32_t group_hits(const tgroup_cond& g, group_kind kind, const std::array<uint8_t, 8>& numbers, int k) {
    return count_hits(g.numbers, g.number_count, kind, g.same_digit_once != 0, numbers, k);
}

group_test::group_test(const tgroup_cond& g, group_kind kind)
    : kind_(kind),
      same_digit_once_(kind == group_kind::tail_group ? g.same_digit_once : 0),
      tolerance_(g.tolerance),
      number_count_(g.number_count),
      numbers_(g.numbers) {
    for (int32_t h : g.hit_counts)
        if (h >= 0 && h < max_hits) accepted_[static_cast<std::size_t>(h) / 64] |= uint64_t{1} << (h % 64);

    if (kind == group_kind::tail_group && same_digit_once_) {
        // The distinct group digits that are some position's last digit.
        for (int i = 0; i < number_count_; ++i)
            if (numbers_[static_cast<std::size_t>(i)] < 10)
                mask_ |= uint64_t{1} << numbers_[static_cast<std::size_t>(i)];
        way_ = way::digit_mask;
        return;
    }
    // Each position scores at most once when the group lists no number (digit) twice; then the
    // positions that score are those in the mask.
    uint64_t listed = 0;
    for (int i = 0; i < number_count_; ++i) {
        const uint8_t v = numbers_[static_cast<std::size_t>(i)];
        if (v >= 64) continue;  // no candidate number is that large while the mask applies
        const uint64_t bit = uint64_t{1} << v;
        if (listed & bit) return;  // listed twice: scores twice, so count by the definition
        listed |= bit;
    }
    if (kind == group_kind::number_group) {
        mask_ = listed;
    } else {
        for (int v = 0; v < 64; ++v)
            if ((listed >> (v % 10)) & 1u) mask_ |= uint64_t{1} << v;
    }
    way_ = way::number_mask;
}

int32_t group_test::hits(const candidate_view& c) const {
    switch (way_) {
    case way::digit_mask: return bit_count(static_cast<uint64_t>(c.tail_mask) & mask_);
    case way::number_mask:
        if (c.distinct) return bit_count(c.number_mask & mask_);
        if (c.all_small) {  // digit games repeat numbers: each position on its own
            int32_t hits = 0;
            for (int p = 1; p <= c.k; ++p)
                hits += static_cast<int32_t>((mask_ >> c.bytes[static_cast<std::size_t>(p)]) & 1u);
            return hits;
        }
        return hits_by_definition(c);
    case way::definition: break;
    }
    return hits_by_definition(c);
}

int32_t group_test::hits_by_definition(const candidate_view& c) const {
    return count_hits(numbers_, number_count_, kind_, same_digit_once_ != 0, c.bytes, c.k);
}

int32_t group_test::score_of(int v) const {
    const int compared = kind_ == group_kind::tail_group ? v % 10 : v;
    int32_t hits = 0;
    for (int i = 0; i < number_count_; ++i) hits += numbers_[static_cast<std::size_t>(i)] == compared ? 1 : 0;
    return hits;
}
