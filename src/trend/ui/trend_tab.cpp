#include "trend/ui/trend_tab.h"

named_registry<trend_tab_factory>& trend_tab_contents() {
    static named_registry<trend_tab_factory> registry("trend_tab");
    return registry;
}
