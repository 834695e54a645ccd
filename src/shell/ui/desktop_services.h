#pragma once
// How the main window reaches the desktop: the program's sounds, the browser for web addresses
// and local help files, and helper programs started directly, without a shell. Registered into the
// window slots by the shell's install function; tests put recorders in their place.
void register_desktop_services();
