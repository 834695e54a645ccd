#pragma once
// File access of the core. Every write goes to a temporary file in the same folder, is flushed and
// then renamed over the old file, so a failure or a crash part-way leaves the old file whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes the bytes as the whole new content of path. Raises io_error naming the file.
void write_file_atomic(const std::string& path, std::string_view bytes);

// The same for content written in parts (a file too large to hold in memory at once): write()
// appends to the temporary file, commit() flushes it and renames it over path. Without a commit
// (an error, or the writer abandoned) the temporary file goes and the old file stays.
class atomic_file_writer {
public:
    explicit atomic_file_writer(const std::string& path);
    ~atomic_file_writer();
    atomic_file_writer(const atomic_file_writer&) = delete;
    atomic_file_writer& operator=(const atomic_file_writer&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void give_up();
    std::string path_;
    std::string temp_;
    int fd_ = -1;
};

// Reads the whole file. Raises io_error naming the file when it cannot be read.
std::string read_file_bytes(const std::string& path);

// The name a save dialog's choice is written under: the extension appended unless the chosen name
// holds it anywhere, case and all ("a.TXT" becomes "a.TXT.txt", "a.txt.bak" stays).
std::string with_extension(const std::string& chosen, std::string_view extension);
bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);
// Size in bytes, or -1 when the file does not exist.
int64_t file_size(const std::string& path);
// Creates the folder and its parents; false when that fails.
bool make_folders(const std::string& path);
bool remove_file(const std::string& path);
// The process's working folder, or "" when it cannot be read (where the file choosers start).
std::string working_folder();
// Before a damaged file is replaced: a copy of it as file + ".bak" (nothing when it is not there).
// Raises io_error when the copy cannot be written.
void keep_damaged_copy(const std::string& file);
