#pragma once
// The one place where the subsystems plug into the program: every install function, in subsystem
// order. Runs once before the main window is made (main.cpp, the program-level tests).
void install_all_subsystems();
