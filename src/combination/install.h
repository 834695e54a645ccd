#pragma once
// The combination window's steps without windows: the 常用指标 panel's catalogue and redraw, and
// the exit set written at close. The window's widgets add theirs in install_combination()
// (combination/ui/install.h), which calls this.
#include "store/store_registry.h"

void install_combination_logic(logic_contract& c);
