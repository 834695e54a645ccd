#pragma once
// Building blocks of the function node classes: the plain node that reads its arguments itself,
// and the node whose arguments from a given index on form a list (see argument_list).
#include <cstdint>
#include <utility>
#include <vector>

#include "formula/argument_list.h"
#include "formula/tbtreenode.h"

// Declares `class name`, a function node built from its argument cells that defines evaluate().
#define ORVANTA_FUNCTION_NODE(name)                                                            \
    class name final : public tbtreenode {                                                     \
    public:                                                                                    \
        explicit name(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {} \
        int32_t evaluate() const override;                                                     \
    };

// A function node whose arguments from index From on are read as a list.
template <int32_t From>
class list_function_node : public tbtreenode {
public:
    explicit list_function_node(std::vector<tnode_cell> args)
        : tbtreenode(function, std::move(args)), list_(*this, From) {}

protected:
    const argument_list& list() const { return list_; }

private:
    argument_list list_;
};
