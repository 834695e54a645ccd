#pragma once
// The shell's stores without windows: the draw history of the current type, the play-way list and
// the alarm files. The shell's windows add theirs in install_shell() (shell/ui/install.h),
// which calls this.
#include "store/store_registry.h"

void install_shell_logic(logic_contract& c);
