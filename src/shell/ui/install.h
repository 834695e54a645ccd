#pragma once
// The shell's plug-in point: the history store, the pictures, the main window's own menu commands,
// the draw-maintenance window, how the window reaches the desktop, and the dialog slots whose windows
// the shell's widgets own (the wait box).
void install_shell();
