#pragma once
// The trend window's stores without windows: the default trend-chart grid file of the play-way
// shape. install_trend() (trend/ui/install.h) calls this.
#include "store/store_registry.h"

void install_trend_logic(logic_contract& c);
