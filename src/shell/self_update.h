#pragma once
// The self-update: which files of the server's version list are newer than the installed data
// version, their download into the staging folder "updt", the signature check of every file and
// the copy into the program folder. The update dialog drives these steps; nothing here shows a
// window.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class http_client;

inline constexpr int update_capacity = 101;
inline constexpr std::size_t update_file_size_cap = 64 * 1024 * 1024;
inline constexpr long update_read_timeout_ms = 10000;

struct update_entry {
    std::string name;    // below the download address and below "updt"
    std::string target;  // below the program folder
    bool run = false;    // flag "r": meant to be opened after copying
    double version = 0;
};

struct update_plan {
    std::vector<update_entry> entries;  // newer than the installed version, at most 101
    double highest = -1.0;              // highest version among them
    std::vector<std::string> skipped;   // entries refused: a version that is no number, an unsafe path
};

// A relative path that stays inside its folder: not empty, no drive, no leading '/' or '\', no ".."
// part, no control character and nothing that would change a download address ('?', '#', blanks).
// '\' counts as '/'.
bool safe_relative_path(const std::string& path);
// The path with every '\' turned into '/'.
std::string slash_path(const std::string& path);

// The entries of a version list ("name,target,version,flag" joined by "|") newer than installed.
// Entries with fewer than four fields are ignored.
update_plan plan_update(const std::string& version_list, double installed);

// True when the server's list (server_version_list()) names a file newer than data_version that
// could be installed.
bool update_available();
// The entries of the server's list that were refused, when the list offers nothing that could be
// installed: the update dialog, which lists them otherwise, does not open then. Empty otherwise.
std::vector<std::string> refused_update_entries();

// app_dir + "updt"
std::string staging_folder();

struct update_progress {
    std::function<void(int files_done)> file_done;
    std::function<void(int64_t received, int64_t expected)> bytes;  // of the current file
};

// Downloads every entry's file and its signature into the staging folder. Stops at the first
// failure with its reason (what came before stays staged). A set cancel flag ends the transfer.
struct download_result {
    bool ok = false;
    std::string error;
};
download_result download_update(const update_plan& plan, const std::string& download_url, http_client& http,
                                const update_progress& progress, const std::atomic<bool>& cancelled);

struct install_result {
    bool installed = false;
    std::vector<std::string> refused;  // names whose signature is missing or wrong
    std::vector<std::string> to_open;  // absolute paths of the installed files flagged "r"
    std::string error;                 // a copy that failed (nothing was replaced)
};
// Checks every staged file against its signature and the public key. When all pass, puts them in
// place (each written beside its target first, then all renamed over the old files), then records
// the highest version in the version file. When one fails, nothing is copied and nothing recorded:
// a partial update would mix versions and never be offered again.
install_result install_update(const update_plan& plan, const std::string& public_key);
