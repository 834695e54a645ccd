#pragma once
// Recursive deletion of a folder, used for the self-update's staging folder.
#include <string>

// Deletes the files of the folder and of all its subfolders, then removes the folders, deepest
// first. A '\' in the path counts as '/'. Symbolic links are removed as links and never followed,
// so nothing outside the folder is touched. Entries that are neither folders, plain files nor
// links (devices, pipes, sockets) are left, and so is their folder. Failures to delete or remove
// are ignored. An empty path or the root folder is refused (nothing happens).
void delete_folder_tree(const std::string& folder);
