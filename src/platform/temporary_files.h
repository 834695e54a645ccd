#pragma once
// The temporary files of write_file_atomic and atomic_file_writer (platform/files.h): the target's
// name, ".tmp" and nine digits, beside the target. A kill while one is written leaves it behind;
// the program removes such leftovers from its own folders when it starts, and every writer removes
// those of its own target before it writes (beside files saved anywhere, which no start sweeps).
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr const char* atomic_temporary_infix = ".tmp";
inline constexpr std::size_t atomic_temporary_digits = 9;
// How long a temporary file stays unwritten before it counts as left behind, in case another
// writer is busy with it.
inline constexpr int stale_temporary_age_seconds = 60;

// Whether a file name (without its folder) is named as such a temporary file.
bool is_atomic_write_temporary(std::string_view file_name);

// Removes the regular files of folder (and, when recursive, of its subfolders) named as above and
// not written for min_age_seconds, in case another writer is busy with one. Symbolic links are
// neither followed nor removed; a file that cannot be removed stays. Returns how many went.
int remove_stale_temporary_files(const std::string& folder, bool recursive,
                                 int min_age_seconds = stale_temporary_age_seconds);

// The same for the temporary files of one target (its name, ".tmp" and nine digits, in its
// folder), whatever folder it is in. Returns how many went.
int remove_stale_temporaries_of(const std::string& target, int min_age_seconds = stale_temporary_age_seconds);
