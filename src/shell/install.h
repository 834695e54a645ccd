#pragma once
// The shell's stores without windows: the draw history of the current type, the control file, the
// play-way list, the alarm files, the prediction schemes, the default trend-chart grid file and the
// search-plan settings file. The shell's windows add theirs in install_shell() (shell/ui/install.h),
// which calls this.
void install_shell_logic();
