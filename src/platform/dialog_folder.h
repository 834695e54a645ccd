#pragma once
// The folder the file choosers open in. The earlier program used the process's current directory,
// which its file dialogs moved to the folder of the file chosen and some commands set outright;
// this keeps the same behaviour in one value of the program's own, so no command changes the
// process's working directory under another.
#include <string>

// At first the working directory the program started in.
const std::string& dialog_folder();
void set_dialog_folder(const std::string& folder);
// The folder of a chosen file becomes the dialog folder (nothing for a name without a folder).
void note_chosen_file(const std::string& path);
