#pragma once
// The trend window's stores without windows: the default trend-chart grid file of the play-way
// shape. install_trend() (trend/ui/install.h) calls this.
#include "store/store_registry.h"

inline constexpr store_id vergrid_default_store{"vergrid_default"};

void install_trend_logic(logic_contract& c);
