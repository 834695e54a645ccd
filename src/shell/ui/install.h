#pragma once
// The shell's plug-in point: the history store, the pictures, the main window's own menu commands,
// the draw-maintenance window, and how the window reaches the desktop.
void install_shell();
