#pragma once
// The function table of the condition-formula language: name -> builder of the function node.
// Each function family registers its names when the formula engines are set up (and tests register
// what they need); a name that is not registered does not compile.
//
// Registration happens on the GUI thread before formulas are compiled; the table is not locked.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/tbtreenode.h"

struct formula_function {
    function_node_factory factory = nullptr;
    // A call with fewer arguments does not compile: the node would read an argument it was not given.
    int32_t min_args = 1;
};

// Binds name (an identifier; exact, case-sensitive) to the factory, replacing an earlier binding.
// std::invalid_argument for a name that is not an identifier, a null factory or min_args outside
// 0..2005.
void register_formula_function(const std::string& name, function_node_factory factory, int32_t min_args = 1);
// Removes the binding, if any (tests restore the table with it).
void unregister_formula_function(const std::string& name);

// The binding of name, nullptr when it is not registered.
const formula_function* find_formula_function(std::string_view name);
// The registered names, sorted.
std::vector<std::string> registered_formula_functions();

// The factory to register for a node class Node built from the argument cells.
template <class Node>
tnode_cell build_function_node(std::vector<tnode_cell> args) {
    return create_function<Node>(std::move(args));
}

// The 102 function names of the language; each family registers its own share.
extern const std::array<std::string_view, 102> formula_function_names;
