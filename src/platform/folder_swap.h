#pragma once
// Replacing a whole folder so that a kill at any moment leaves the old content or the new one,
// whole. The new content is built in a staging folder beside it; then a marker file is written,
// the folder is renamed aside, the staging folder renamed in, the marker removed and the old
// content deleted. The next start calls finish_folder_swap, which reads what a kill left behind:
//
//   marker, staging folder, no folder      the old content was moved aside: the new one goes in
//   marker, staging folder, folder         nothing was moved yet: the staging folder goes
//   marker, no staging folder              the new content is in: only the leftovers go
//   no marker                              a staging folder is half built, an old one half
//                                          deleted: both go
//
// Beside folder "save": "save.new" (staging), "save.old" (the old content moved aside) and the
// marker file "save.swapping".
#include <string>

struct folder_swap_paths {
    std::string folder, staging, previous, marker;
};
folder_swap_paths folder_swap_paths_of(const std::string& folder);

// Each point of a swap at which a kill leaves a different state.
enum class folder_swap_step { staging, staged, marked, moved_aside, moved_in, unmarked };

// For tests: called at each step (a test kills its own child process there). Null in the program.
using folder_swap_probe_fn = void (*)(folder_swap_step);
folder_swap_probe_fn& folder_swap_probe();

// Completes or undoes a swap that a kill cut short and removes its leftovers. Raises io_error when
// a rename fails; a leftover that cannot be removed stays for the next time.
void finish_folder_swap(const std::string& folder);

// Makes the staging folder of folder afresh as a copy of folder (empty when folder does not exist),
// each file a hard link to the same file (copied where links are not possible), so that writing
// the new files there (by write-and-rename) leaves the old ones as they were. Symbolic links are
// copied as links. Returns the staging folder's path. Raises io_error when a leftover staging
// folder cannot be removed or a file cannot be linked or copied.
std::string stage_folder_copy(const std::string& folder);

// Swaps the built staging folder in place of folder, as above. Raises io_error when a rename
// fails; folder keeps its old content then.
void swap_in_staged_folder(const std::string& folder);

// Deletes the staging folder (a build that failed).
void discard_staged_folder(const std::string& folder);
