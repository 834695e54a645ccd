#include "charts/transform_map.h"

#include <algorithm>
#include <utility>
#include <vector>

void permute_numbers(permute_slots& slots, int32_t index) {
    const int32_t n = slots[0];
    if (n < 1 || n >= static_cast<int32_t>(slots.size())) return;
    if (index >= 1 && index <= n) std::swap(slots[static_cast<std::size_t>(index)], slots[1]);
    for (int32_t j = 2; j <= n - 1; ++j) {
        const int32_t a = slots[static_cast<std::size_t>(j - 1)];
        const int32_t t = ((a - 1) % (n - 1)) + 2;  // C++ truncates, as the map always has
        // A number below 0 would point outside the numbers; drawn numbers never are.
        if (t >= 1 && t <= n) std::swap(slots[static_cast<std::size_t>(j)], slots[static_cast<std::size_t>(t)]);
    }
}

namespace {

bool transform_list_holds(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Membership of the numbers 0..255 in the list being built, cleared in one step by a new mark;
// any other value is looked up in the list itself.
class member_marks {
public:
    void clear() {
        if (++mark_ == 0) {
            marks_.fill(0);
            mark_ = 1;
        }
    }
    bool holds(const std::vector<int32_t>& list, int32_t v) const {
        return v >= 0 && v < 256 ? marks_[static_cast<std::size_t>(v)] == mark_ : transform_list_holds(list, v);
    }
    void add(std::vector<int32_t>& list, int32_t v) {
        if (v >= 0 && v < 256) marks_[static_cast<std::size_t>(v)] = mark_;
        list.push_back(v);
    }

private:
    std::array<uint32_t, 256> marks_{};
    uint32_t mark_ = 0;
};

}  // namespace

void order_transform_map(t_s_dm& map, int numbers_per_row, int main_min, int main_max) {
    if (main_max < 1 || main_max > 50 || numbers_per_row < 0 || numbers_per_row > 50) return;
    std::vector<int32_t> order;  // the numbers seen so far, most recent draw first
    std::vector<int32_t> next_order;
    std::array<int32_t, 51> previous{};
    std::array<int32_t, 51> own{};
    member_marks marks;
    marks.clear();
    for (int32_t k = 1; k <= map.record_count(); ++k) {
        tdm_record& row = map.row(k);
        // The numbers of this row as shuffled, kept before the row is overwritten.
        std::copy(row.fields.begin() + 1, row.fields.begin() + 1 + numbers_per_row, own.begin());
        if (k > 1) {
            next_order.clear();
            marks.clear();
            for (int i = 0; i < numbers_per_row; ++i)
                if (!marks.holds(next_order, previous[static_cast<std::size_t>(i)]))
                    marks.add(next_order, previous[static_cast<std::size_t>(i)]);
            for (const int32_t v : order)
                if (!marks.holds(next_order, v)) marks.add(next_order, v);
            order.swap(next_order);
        }
        // The first main_max entries of the order, then the numbers never seen, ascending.
        int p = 0;
        for (; p < main_max && p < static_cast<int>(order.size()); ++p)
            row.fields[static_cast<std::size_t>(p + 1)] = order[static_cast<std::size_t>(p)];
        for (int32_t v = main_min; v <= main_max && p < main_max; ++v)
            if (!marks.holds(order, v)) row.fields[static_cast<std::size_t>(++p)] = v;
        previous = own;
    }
}

void order_transform_map_by_backward_walk(t_s_dm& map, int numbers_per_row, int main_min, int main_max) {
    if (main_max < 1 || main_max > 50 || numbers_per_row < 0 || numbers_per_row > 50) return;
    for (int32_t k = map.record_count(); k >= 1; --k) {
        std::vector<int32_t> list;
        bool stopped = false;
        for (int32_t r = k - 1; r >= 1; --r) {
            if (static_cast<int>(list.size()) > main_max) {
                stopped = true;
                break;
            }
            const tdm_record& earlier = std::as_const(map).row(r);
            for (int i = 1; i <= numbers_per_row; ++i) {
                const int32_t v = earlier.fields[static_cast<std::size_t>(i)];
                if (!transform_list_holds(list, v)) list.push_back(v);
            }
        }
        if (!stopped)
            for (int32_t v = main_min; v <= main_max; ++v)
                if (!transform_list_holds(list, v)) list.push_back(v);
        tdm_record& row = map.row(k);
        const int count = std::min<int>(main_max, static_cast<int>(list.size()));
        for (int p = 0; p < count; ++p) row.fields[static_cast<std::size_t>(p + 1)] = list[static_cast<std::size_t>(p)];
    }
}
