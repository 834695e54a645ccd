#pragma once
// The trailing arguments of a function node (from a given index to the last) read as values, for
// functions over lists such as in(x,1,5,9) or e_hmzh(0,3,7,12). When every one of them is a number
// literal or the group separator jgf, their values are taken once when the node is built and
// evaluation reads an array; such a leaf has no effect but its fixed value, so skipping its node
// changes nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "formula/tbtreenode.h"

class argument_list {
public:
    // node must outlive the list (a node keeps its own list as a member).
    argument_list(const tbtreenode& node, int32_t from);

    int32_t size() const { return size_; }
    // The value of list entry i (0-based), evaluated on the current draw unless it is fixed.
    int32_t value(int32_t i) const {
        return fixed_.empty() ? evaluate_cell(node_.arg(from_ + i)) : fixed_[static_cast<std::size_t>(i)];
    }
    // The values when every entry is fixed (and the list is not empty), else an empty span.
    std::span<const int32_t> fixed_values() const { return fixed_; }

private:
    const tbtreenode& node_;
    int32_t from_;
    int32_t size_;
    std::vector<int32_t> fixed_;
};
