#include "store/tsortseqlist.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"

void tsortseqlist::append_slot(float value) {
    if (entry_count_ >= capacity) throw range_error("排序列表已满（最多2000项）");
    ++entry_count_;
    entries_[static_cast<std::size_t>(entry_count_)].seq = entry_count_;
    entries_[static_cast<std::size_t>(entry_count_)].value = value;
}

void tsortseqlist::add(float value) { append_slot(value); }

void tsortseqlist::add_keyed(int32_t key, float value) {
    append_slot(value);
    entries_[static_cast<std::size_t>(entry_count_)].key = key;
}

tsortseqnode tsortseqlist::get(int32_t i) const {
    if (i < 1) throw range_error("序号超出范围");
    if (i > entry_count_) return tsortseqnode{-1, -1.0f, -1};
    return entries_[static_cast<std::size_t>(i)];
}

// The defining algorithm: adjacent swaps of strictly misordered entries, passes from the end,
// stopping after a pass without swaps. Used as it stands when a value is NaN, where no ordering
// holds and only this exact procedure fixes the outcome.
void tsortseqlist::bubble_sort(bool descending) {
    for (int32_t p = 1; p <= entry_count_ - 1; ++p) {
        bool swapped = false;
        for (int32_t j = entry_count_ - 1; j >= p; --j) {
            auto& a = entries_[static_cast<std::size_t>(j)];
            auto& b = entries_[static_cast<std::size_t>(j + 1)];
            if (descending ? b.value > a.value : b.value < a.value) {
                std::swap(a, b);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void tsortseqlist::sort(bool descending) {
    if (entry_count_ < 2) return;
    const auto first = entries_.begin() + 1;
    const auto last = first + entry_count_;
    if (std::any_of(first, last, [](const tsortseqnode& e) { return std::isnan(e.value); })) {
        bubble_sort(descending);
        return;
    }
    // Without NaN any stable sort gives the bubble sort's order; a bottom-up merge sort does it in
    // n log n through the embedded buffer.
    const auto before = [descending](const tsortseqnode& a, const tsortseqnode& b) {
        return descending ? a.value > b.value : a.value < b.value;
    };
    if (std::is_sorted(first, last, before)) return;
    tsortseqnode* src = &*first;
    tsortseqnode* dst = scratch_.data();
    const int32_t n = entry_count_;
    for (int32_t width = 1; width < n; width *= 2) {
        for (int32_t lo = 0; lo < n; lo += 2 * width) {
            const int32_t mid = std::min(lo + width, n);
            const int32_t hi = std::min(lo + 2 * width, n);
            std::merge(src + lo, src + mid, src + mid, src + hi, dst + lo, before);
        }
        std::swap(src, dst);
    }
    if (src != &*first) std::copy(src, src + n, first);
}
