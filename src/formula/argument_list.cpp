/*
 * Checks once, while a function node is being built, whether its arguments from a given index
 * onward are all constant, and if so stores their values in fixed_.
 */
#include "formula/argument_list.h"

#include "store/indicators/indicators_position.h"

namespace {
// A leaf whose value never depends on the draw: a number literal or the separator jgf.
bool fixed_value(const tbtreenode* node, int32_t& value) {
    if (const auto* literal = dynamic_cast<const tbtreenode_constant*>(node)) {
        value = literal->value();
        return true;
    }
    if (const auto* leaf = dynamic_cast<const tbtreenode_zb*>(node); leaf != nullptr && leaf->fn() == zb_jgf) {
        value = zb_jgf();
        return true;
    }
    return false;
}
}  // namespace

argument_list::argument_list(const tbtreenode& node, int32_t from)
    : node_(node), from_(from), size_(node.argc() > from ? node.argc() - from : 0) {
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(size_));
    for (int32_t i = 0; i < size_; ++i) {
        int32_t v = 0;
        // One argument that is not constant ends the check with fixed_ still empty, which makes
        // value() evaluate each entry on the current draw.
        if (!fixed_value(node.arg(from + i).node(), v)) return;
        values.push_back(v);
    }
    fixed_ = std::move(values);
}
