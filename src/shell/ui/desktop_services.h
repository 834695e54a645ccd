#pragma once
// How the windows reach the desktop: the shared services of shell/desktop.h (the long-job runner,
// the text viewer, the clipboard, the program's sounds), and for the main window the browser for
// web addresses and local help files and helper programs started directly, without a shell.
// Registered by the shell's install function; tests put recorders in their place.
void register_desktop_services();
