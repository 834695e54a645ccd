/*
 * Recognises a tree node by its runtime class alone. The constructor builds a sample call for each
 * registered function and files the name under the class of the node it gets back. identify then
 * compares classes and looks them up without changing that table, so a function registered after
 * construction stays unknown to this object.
 */
#include "combination/node_identity.h"

#include <exception>
#include <set>
#include <vector>

#include "formula/function_registry.h"
#include "formula/operator_nodes.h"

namespace {

template <class Node>
bool is(const tbtreenode& n) {
    // The match is exact: a node of a class derived from Node does not count, as it would with
    // dynamic_cast.
    return typeid(n) == typeid(Node);
}

char operator_of(const tbtreenode& n) {
    if (is<tbtreenode_add>(n)) return '+';
    if (is<tbtreenode_sub>(n)) return '-';
    if (is<tbtreenode_mul>(n)) return '*';
    if (is<tbtreenode_div>(n)) return '/';
    if (is<tbtreenode_mod>(n)) return '%';
    if (is<tbtreenode_jq>(n)) return '!';
    if (is<tbtreenode_and>(n)) return '&';
    if (is<tbtreenode_xor>(n)) return '^';
    if (is<tbtreenode_or>(n)) return '#';
    if (is<tbtreenode_bigger>(n)) return '>';
    if (is<tbtreenode_smaller>(n)) return '<';
    if (is<tbtreenode_equal>(n)) return '=';
    // Zero doubles as false in identify, which then goes on to the function table.
    return 0;
}

}  // namespace

node_identifier::node_identifier() {
    std::set<std::type_index> shared;
    for (const std::string& name : registered_formula_functions()) {
        const formula_function* f = find_formula_function(name);
        if (!f) continue;
        try {
            std::vector<tnode_cell> args;
            for (int32_t i = 0; i < f->min_args; ++i) args.push_back(create_constant(1));
            const tnode_cell built = f->factory(std::move(args));
            if (!built) continue;
            const std::type_index type(typeid(*built.node()));
            // A class that two names build cannot tell them apart: neither is recognised.
            if (shared.count(type) || !functions_.emplace(type, name).second) {
                // The first name is already stored when a second one collides, so it has to go
                // too. Remembering the class matters from the third name on: without shared, that
                // name would find the slot free and be taken as the only owner.
                functions_.erase(type);
                shared.insert(type);
            }
        } catch (const std::exception&) {
            // A builder that refuses the plain arguments: its calls stay unrecognised.
        }
    }
}

node_identity node_identifier::identify(const tbtreenode& node) const {
    node_identity id;
    if (is<tbtreenode_constant>(node)) {
        id.shape = node_shape::constant;
    } else if (is<tbtreenode_zb>(node)) {
        id.shape = node_shape::identifier;
    } else if (const char op = operator_of(node)) {
        id.shape = node_shape::binary;
        id.op = op;
    } else if (const auto it = functions_.find(std::type_index(typeid(node))); it != functions_.end()) {
        id.shape = node_shape::function;
        id.function = it->second;
    }
    return id;
}
