#include "formula/eval_scratch.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Enough for every call of up to 2005 arguments, a few times over, in the first block.
constexpr std::size_t block_values = 16384;

struct block {
    std::unique_ptr<int32_t[]> data;
    std::size_t capacity = 0;
};

struct scratch_stack {
    std::vector<block> blocks;
    std::size_t current = 0;  // block that takes the next values
    std::size_t used = 0;     // values taken from it
};

thread_local scratch_stack stack;

}  // namespace

scratch_values::scratch_values(std::size_t n) : size_(n), saved_block_(stack.current), saved_used_(stack.used) {
    if (stack.blocks.empty()) stack.blocks.push_back({std::make_unique<int32_t[]>(block_values), block_values});
    if (stack.used + n > stack.blocks[stack.current].capacity) {
        // The blocks above the current one are free; the next one is replaced when it is too small.
        // The stack changes only once the room exists, so a failed allocation leaves it intact.
        const std::size_t next = stack.current + 1;
        if (next == stack.blocks.size()) stack.blocks.emplace_back();
        block& b = stack.blocks[next];
        if (b.capacity < n) {
            const std::size_t capacity = std::max(n, block_values);
            b.data = std::make_unique<int32_t[]>(capacity);
            b.capacity = capacity;
        }
        stack.current = next;
        stack.used = 0;
    }
    data_ = stack.blocks[stack.current].data.get() + stack.used;
    stack.used += n;
}

scratch_values::~scratch_values() {
    stack.current = saved_block_;
    stack.used = saved_used_;
}
