/*
 * Holds the one shared table of tab factories, created on first call.
 */
#include "charts/ui/moredb_tab.h"

moredb_tab_table& moredb_tab_contents() {
    static moredb_tab_table table;
    return table;
}
