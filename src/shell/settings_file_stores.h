#pragma once
// The shell's settings files as stores: the alarm files (loaded at start-up, written at close).
#include "store/store_registry.h"

void declare_settings_file_stores(logic_contract& c);
