#pragma once
// The folder scripts/run.sh starts the program on, as scripts/prepare-demo.sh prepares it from what
// the repository ships: the real 双色球 history, its original play way and the shipped files.
#include <string>

// Prepares the program folder `folder` (ending in '/') with the demo-folder tool of this build.
// Returns an empty text when done, else the command that failed.
std::string fill_demo_folder(const std::string& folder);
