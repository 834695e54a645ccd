#pragma once
// A link of a compiled formula tree: it owns at most one node (empty = nil). The compile result,
// the operands of an operator and every argument of a function are cells. Destroying a cell
// destroys its node and, through it, the whole subtree.
//
// A template so that the float formula trees can use the same kind of link for their own nodes.
#include <memory>
#include <utility>

template <class Node>
class node_cell {
public:
    node_cell() = default;
    explicit node_cell(std::unique_ptr<Node> node) : node_(std::move(node)) {}
    node_cell(node_cell&&) noexcept = default;
    node_cell& operator=(node_cell&&) noexcept = default;
    node_cell(const node_cell&) = delete;
    node_cell& operator=(const node_cell&) = delete;
    ~node_cell() = default;

    bool is_nil() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }

    Node* node() const { return node_.get(); }
    Node* operator->() const { return node_.get(); }
    Node& operator*() const { return *node_; }

    // Frees the subtree; the cell is nil afterwards.
    void reset() { node_.reset(); }
    std::unique_ptr<Node> release() { return std::move(node_); }

private:
    std::unique_ptr<Node> node_;
};

class tbtreenode;
using tnode_cell = node_cell<tbtreenode>;
