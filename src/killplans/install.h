#pragma once
// The kill-number window's stores without windows: its choices kept across runs in
// "save/control.ini", loaded when the main window is shown and written at close.
// install_killplans() (killplans/ui/install.h) calls this.
#include "store/store_registry.h"

inline constexpr store_id control_ini_store{"control_ini"};

void install_killplans_logic(logic_contract& c);
