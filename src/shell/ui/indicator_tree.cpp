/*
 * Builds a two-level tree of indicator sets and their pairs, and turns a tree item back into its
 * position. Items store indexes, not pointers, so a node is meaningful only with the same list of
 * sets that filled the tree.
 */
#include "shell/ui/indicator_tree.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {
constexpr int set_role = Qt::UserRole;
constexpr int pair_role = Qt::UserRole + 1;
}  // namespace

void fill_indicator_tree(QTreeWidget* tree, const std::vector<picker_indicator_set>& sets,
                         const std::function<QString(const picker_indicator&)>& text) {
    // Held until the function returns, so neither clearing nor filling sends the tree's signals to
    // listeners.
    const QSignalBlocker block(tree);
    tree->clear();
    for (std::size_t s = 0; s < sets.size(); ++s) {
        auto* root = new QTreeWidgetItem(tree, {QString::fromStdString(sets[s].name)});
        root->setData(0, set_role, static_cast<qulonglong>(s));
        for (std::size_t p = 0; p < sets[s].pairs.size(); ++p) {
            const picker_indicator& i = sets[s].pairs[p];
            // Without a text function the indicator's own caption is shown.
            auto* child = new QTreeWidgetItem(root, {text ? text(i) : QString::fromStdString(i.caption)});
            child->setData(0, set_role, static_cast<qulonglong>(s));
            child->setData(0, pair_role, static_cast<qulonglong>(p));
        }
    }
}

std::optional<indicator_tree_node> indicator_tree_node_of(const QTreeWidgetItem* item) {
    if (!item) return std::nullopt;
    indicator_tree_node node{.set = static_cast<std::size_t>(item->data(0, set_role).toULongLong())};
    // Set items never get pair_role, so their value is invalid and pair stays unset; this tells a
    // set apart from its pair 0.
    if (const QVariant pair = item->data(0, pair_role); pair.isValid())
        node.pair = static_cast<std::size_t>(pair.toULongLong());
    return node;
}
