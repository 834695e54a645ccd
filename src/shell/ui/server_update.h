#pragma once
// The main window's fetch of the server information at start-up and the update offer. The fetch
// runs beside the windows, so a slow or absent server never holds up the start; when its answer
// names a newer version, the update dialog is shown.
class Tf_main;

// The show handler's step: clears the version list and starts the fetch (without a server address
// nothing is asked and the first ticker says so).
void check_server_update(Tf_main& main);
// Fills the main window's slot of that step.
void register_server_update();
