#pragma once
// The kill-number window's stores without windows: its choices kept across runs in
// "save/control.ini", loaded when the main window is shown and written at close.
// install_killplans() (killplans/ui/install.h) calls this.
#include "store/store_registry.h"

void install_killplans_logic(logic_contract& c);
