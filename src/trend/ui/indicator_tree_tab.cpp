/*
 * Keeps a tree widget and the indicator sets it was filled from side by side, so that the
 * positions stored in a node lead back to an indicator, which can then go to the combination
 * window.
 */
#include "trend/ui/indicator_tree_tab.h"

#include <QTreeWidget>

#include "combination/zh_inbox.h"
#include "shell/ui/indicator_tree.h"
#include "store/formula_text.h"

void indicator_tree_choice::fill() {
    sets_ = picker_sets(program_indicator_sets(), 0);
    fill_indicator_tree(tree_, sets_);
}

bool indicator_tree_choice::empty() const { return tree_->topLevelItemCount() == 0; }

std::optional<picker_indicator> indicator_tree_choice::selected() const {
    const auto node = indicator_tree_node_of(tree_->currentItem());
    // A set's own node has no pair and yields nothing; the positions are checked against sets_
    // before they index it.
    if (!node || !node->pair || node->set >= sets_.size() || *node->pair >= sets_[node->set].pairs.size())
        return std::nullopt;
    return sets_[node->set].pairs[*node->pair];
}

std::optional<picker_indicator> indicator_tree_choice::selected_or_first() {
    if (!tree_->currentItem()) {
        if (empty()) return std::nullopt;
        QTreeWidgetItem* first = tree_->topLevelItem(0);
        // The selection is made on the caller's behalf, so handlers on the tree's signals must not
        // react as if the user had clicked.
        const QSignalBlocker quiet(tree_);
        tree_->setCurrentItem(first->childCount() > 0 ? first->child(0) : first);
    }
    return selected();
}

void indicator_to_filter(const picker_indicator& indicator) {
    if (is_main_zone_formula(indicator.code))
        combination_inbox().add_indicator_condition(indicator.code, indicator.caption);
    else
        combination_inbox().add_extra_indicator_condition(indicator.code, indicator.caption);
}
