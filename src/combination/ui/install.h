#pragma once
// The combination and condition window: the "vava" page (f_zh), its frame's own commands, the
// value picker "取值选择" (reached by the other subsystems by value_choice_request),
// and the place where the window's later pieces register their tabs, commands and steps.
void install_combination();
