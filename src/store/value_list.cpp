/*
 * Holds integers in an array inside the object and moves them to a heap block once they outgrow
 * it. Growth goes through reserve, while push_back and assign check the upper limit before they
 * change anything.
 */
#include "store/value_list.h"

#include <cstring>
#include <string>

#include "platform/errors.h"

namespace {
[[noreturn]] void too_many_values() {
    throw range_error("取值个数超出范围（最多" + std::to_string(value_list::max_values) + "个）");
}
}  // namespace

int32_t value_list::at(int32_t i) const {
    if (i < 0 || i >= size_) throw range_error("取值序号超出范围");
    return data()[i];
}

void value_list::push_back(int32_t v) {
    if (size_ >= max_values) too_many_values();
    // Growing fourfold keeps copies rare: a full capacity of 100 becomes 400, or the limit if that
    // is lower.
    if (size_ == capacity_) reserve(std::min(max_values, capacity_ * 4));
    data()[size_++] = v;
}

void value_list::assign(std::span<const int32_t> values) {
    if (values.size() > static_cast<std::size_t>(max_values)) too_many_values();
    const auto n = static_cast<int32_t>(values.size());
    if (n > capacity_) {
        // Dropping the old values first keeps reserve from copying what is about to be
        // overwritten.
        size_ = 0;
        reserve(n);
    }
    if (n > 0) std::memmove(data(), values.data(), values.size() * sizeof(int32_t));
    size_ = n;
}

void value_list::reserve(int32_t n) {
    if (n <= capacity_) return;
    auto bigger = std::make_unique<int32_t[]>(static_cast<std::size_t>(n));
    // The copy must come before heap_ is replaced, which frees the old block.
    if (size_ > 0) std::memcpy(bigger.get(), data(), static_cast<std::size_t>(size_) * sizeof(int32_t));
    heap_ = std::move(bigger);
    capacity_ = n;
}

void value_list::take(value_list& other) noexcept {
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        capacity_ = other.capacity_;
    } else {
        inline_ = other.inline_;
        capacity_ = inline_values;
    }
    size_ = other.size_;
    // The source is left as an empty list on its inline storage.
    other.size_ = 0;
    other.capacity_ = inline_values;
}

// Each number is followed by a space, the last included: 3 and 7 give "3 7 ".
std::string values_text(const value_list& values) {
    std::string out;
    for (const int32_t v : values) out += std::to_string(v) + " ";
    return out;
}
