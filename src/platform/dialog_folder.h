#pragma once
// The folder the file choosers open in: the folder of the file last chosen, or the one a command
// set outright. It is one value of the program's own rather than the process's working directory,
// so no command changes the working directory under another.
#include <string>

// At first the working directory the program started in.
const std::string& dialog_folder();
void set_dialog_folder(const std::string& folder);
// The folder of a chosen file becomes the dialog folder (nothing for a name without a folder).
void note_chosen_file(const std::string& path);
