#pragma once
// What the two indicator tabs of the trend page share: the tree of the indicator sets (system sets
// of the play way, then the user's own sets), the node that stands for "the first indicator", and
// the hand-over of the selected indicator to the combination window as a condition.
#include <optional>
#include <string>
#include <vector>

#include "shell/indicator_picker.h"

class QTreeWidget;
class QTreeWidgetItem;

class indicator_tree_choice {
public:
    explicit indicator_tree_choice(QTreeWidget* tree) : tree_(tree) {}
    // Refills the tree from the program's sets.
    void fill();
    bool empty() const;
    // The selected node, or the first item of the first set selected when none is; nothing on an
    // empty tree or a set's own node.
    std::optional<picker_indicator> selected_or_first();
    std::optional<picker_indicator> selected() const;

private:
    QTreeWidget* tree_;
    std::vector<picker_indicator_set> sets_;
};

// "指标转至过滤": the combination window's addforselfzb, or addforfqselfzb for a second-zone code.
void indicator_to_filter(const picker_indicator& indicator);
