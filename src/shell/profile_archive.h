#pragma once
// The user-profile archive (".sst"): every file below a folder, each as one zlib stream, behind a
// list of "path|packed size" lines.
//
//   offset 0: 3, "qvx", 1 (format version); offset 5: int32 LE list length L; offset 9: the list
//   (GBK, one "path|size" line per file, each ended by CR LF, paths relative with '\'); then the
//   packed files in list order.
//
// Profiles travel between users, so an archive is outside input: an entry whose path is empty,
// absolute, holds "..", holds control characters, or would land outside the folder (through a
// symbolic link) is read past and never written; sizes are checked against the archive and capped.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/evaluation_job.h"

// What pack_folder and the unpackers return when their job was cancelled.
inline constexpr int archive_cancelled = -3;

// Largest file an archive entry may unpack to, and all entries together; a larger one is damage.
inline constexpr int64_t archive_entry_limit = 64LL << 20;
inline constexpr int64_t archive_total_limit = 256LL << 20;
// Longest file list an archive may carry.
inline constexpr int64_t archive_list_limit = 16LL << 20;

// Packs every file below folder into the archive (written through a temporary file) and returns
// how many; 0 when the folder does not exist (no archive then). Files are taken in name order
// (ignoring ASCII case), a folder's files where the folder is met; symbolic links and the archive
// itself are left out. io_error when a file cannot be read or the archive cannot be written.
// A cancel through control stops the walk; nothing is written then (archive_cancelled).
int pack_folder(const std::string& folder, const std::string& archive, job_control* control = nullptr);

// Restores the archive's files below folder (creating subfolders). Returns the number of list
// lines; -1 when the magic differs, -2 when the version is not 1 (that test wins), 0 when the
// archive is missing or shorter than 5 bytes. A list or sizes that run past the end of the archive
// raise io_error before anything is written; a damaged stream or an entry above the limits raises
// io_error when it is met. Files the archive does not hold are never touched. Progress goes to
// control by list line; a cancel stops before the next file (archive_cancelled).
int unpack_folder(const std::string& folder, const std::string& archive, job_control* control = nullptr);

// unpack_folder over a copy of folder made beside it (platform/folder_swap.h), then, only when
// every entry unpacked, that copy takes the folder's place in one swap that a kill cannot leave
// half done (the next start finishes or undoes it). Files the archive does not hold stay as they
// were, and a file whose way passes a symbolic link is left as it was. A damaged archive raises
// io_error with folder untouched, and so does a cancel. Same results as unpack_folder.
int unpack_folder_whole(const std::string& folder, const std::string& archive, job_control* control = nullptr);

// Appends the file as one zlib stream (level 9) to stream; returns the bytes added, -1 when the
// file does not exist or stream is null. io_error when it cannot be read.
int64_t compress_file_to_stream(const std::string& file, std::string* stream);
// Inflates one zlib stream into file (its folders created, written through a temporary file);
// returns the file's size, -1 when source is null. io_error for a damaged stream or one that
// inflates beyond limit bytes.
int64_t decompress_stream_to_file(const std::string& file, const std::string_view* source,
                                  int64_t limit = archive_entry_limit);

// The part of text before the first separator (empty when there is none), and after it.
std::string text_before(std::string_view text, std::string_view separator);
std::string text_after(std::string_view text, std::string_view separator);

// A list path as a relative path with '/' that stays inside its folder, or empty when the entry
// must not be written ('\' counts as '/'; empty, absolute, drive, "..", control characters).
std::string archive_entry_path(std::string_view utf8_path);
