#include "formula/value_tables.h"

#include <memory>
#include <vector>

namespace {

// Frames by nesting depth; a frame is created the first time a thread nests that deep.
struct frame_stack {
    std::vector<std::unique_ptr<value_tables::frame>> frames;
    std::size_t depth = 0;
};
thread_local frame_stack table_frames;

}  // namespace

value_tables::value_tables() {
    if (table_frames.depth == table_frames.frames.size()) table_frames.frames.push_back(std::make_unique<frame>());
    f_ = table_frames.frames[table_frames.depth++].get();
    if (++f_->stamp_now == 0) {  // the stamps wrapped: start over from a clean table
        f_->stamps.fill(0);
        f_->stamp_now = 1;
    }
}

value_tables::~value_tables() { --table_frames.depth; }
