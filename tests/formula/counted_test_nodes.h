#pragma once
// Function nodes of a small test language for the compiler tests. They count their live
// instances, so a test can see that no node outlives its tree or a failed compile.
#include <cstdint>
#include <utility>
#include <vector>

#include "formula/tbtreenode.h"
#include "platform/checked_int.h"

inline int live_nodes = 0;

class counted_node : public tbtreenode {
public:
    explicit counted_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) { ++live_nodes; }
    ~counted_node() override { --live_nodes; }
};

// tsum(a, ...): the sum of its arguments.
class tsum_node final : public counted_node {
public:
    using counted_node::counted_node;
    int32_t evaluate() const override {
        int32_t s = 0;
        for (int32_t i = 0; i < argc(); ++i) s = checked_add(s, arg_value(i));
        return s;
    }
};

// targc(...): how many arguments the call gave.
class targc_node final : public counted_node {
public:
    using counted_node::counted_node;
    int32_t evaluate() const override { return argc(); }
};

// tdiff(a, b): needs both.
class tdiff_node final : public counted_node {
public:
    using counted_node::counted_node;
    int32_t evaluate() const override { return checked_sub(arg_value(0), arg_value(1)); }
};
