#pragma once
// The shell's plug-in point: the history store, the pictures, the main window's own menu commands,
// the draw-maintenance window, the background draw poll, the server information and update, the
// frequency counter, the draw-video page, the settings page, how the window reaches the desktop, and
// the dialogs the shell's widgets offer by request type (the wait box).
void install_shell();
