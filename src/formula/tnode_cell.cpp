#include "formula/tnode_cell.h"

#include "formula/tbtreenode.h"

// Instantiated here once, where the node class is complete.
template class node_cell<tbtreenode>;
