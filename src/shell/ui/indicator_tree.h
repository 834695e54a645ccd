#pragma once
// The tree of indicator sets that the indicator picker, the formula input dialog and the page
// "指标管理" show: a node per set carrying no indicator, below it a node per indicator.
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "shell/indicator_picker.h"

class QTreeWidget;
class QTreeWidgetItem;

// Rebuilds the tree without signals; an indicator's node shows its caption unless text says
// otherwise.
void fill_indicator_tree(QTreeWidget* tree, const std::vector<picker_indicator_set>& sets,
                         const std::function<QString(const picker_indicator&)>& text = {});

struct indicator_tree_node {
    std::size_t set = 0;
    std::optional<std::size_t> pair{};  // absent on a set's own node
};
// What a node stands for; nothing for no node.
std::optional<indicator_tree_node> indicator_tree_node_of(const QTreeWidgetItem* item);
