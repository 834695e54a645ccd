#pragma once
// The draw store and indicator library's share of the start-up and close: the settings, version,
// property-table, lottery-type, cold/warm/hot, indicator-set and search-plan library stores (the
// property tables are loaded here and written by the settings window), and the steps that
// set up the current type, the working set, the zone tables and the cold/warm/hot lists.
void install_store();
