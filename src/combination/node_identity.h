#pragma once
// What a node of a compiled condition formula is, read back from the tree: a number, an indicator
// identifier, one of the twelve operators, or a call of a named function. The filter uses it to
// turn formulas into tests over a candidate's numbers and tables of the history. Function nodes
// are told apart by their class, learnt from one node built by each registered function's builder.
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "formula/tbtreenode.h"

enum class node_shape : uint8_t { constant, identifier, binary, function, unknown };

struct node_identity {
    node_shape shape = node_shape::unknown;
    char op = 0;           // binary: "+", "-", "*", "/", "%", "!", "&", "^", "#", ">", "<", "="
    std::string function;  // function: its registered name
};

class node_identifier {
public:
    // Learns the classes of the functions registered now.
    node_identifier();
    node_identity identify(const tbtreenode& node) const;

private:
    std::map<std::type_index, std::string> functions_;  // classes built by exactly one name
};
