#pragma once
// Room for the values a function node keeps during one evaluation (its argument values on the
// current and the earlier draws), without allocating per draw. Each thread has a stack of blocks
// that is kept between evaluations; a scratch_values takes n values on top and gives them back
// when it goes out of scope, so calls nested in the arguments of a call get their own room. Blocks
// never move, so the room stays valid while nested calls take more.
#include <cstddef>
#include <cstdint>
#include <span>

class scratch_values {
public:
    explicit scratch_values(std::size_t n);
    ~scratch_values();
    scratch_values(const scratch_values&) = delete;
    scratch_values& operator=(const scratch_values&) = delete;

    std::span<int32_t> values() const { return {data_, size_}; }
    int32_t* data() const { return data_; }
    int32_t& operator[](std::size_t i) const { return data_[i]; }
    std::size_t size() const { return size_; }

private:
    int32_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t saved_block_ = 0;
    std::size_t saved_used_ = 0;
};
