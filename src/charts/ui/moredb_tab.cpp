#include "charts/ui/moredb_tab.h"

named_registry<moredb_tab_factory>& moredb_tab_contents() {
    static named_registry<moredb_tab_factory> registry("moredb_tab");
    return registry;
}
