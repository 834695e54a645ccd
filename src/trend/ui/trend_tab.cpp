/*
 * Holds the one table of tab contents, made on the first call.
 */
#include "trend/ui/trend_tab.h"

trend_tab_table& trend_tab_contents() {
    static trend_tab_table table;
    return table;
}
