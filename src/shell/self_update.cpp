/*
 * Picks the newer files out of a version list, downloads them with their signatures into a staging
 * folder and moves them into the program folder once every signature holds. The plan is the link
 * between the steps: download and install both walk its entries in the same order and derive the
 * staged paths from the same names. The installed data version decides what is planned and is
 * raised only at the very end of an install, so an update that stopped earlier is offered again.
 */
#include "shell/self_update.h"

#include <filesystem>
#include <system_error>

#include "store/procinfo.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/folder_delete.h"
#include "shell/http_client.h"
#include "shell/server_info.h"
#include "shell/update_signature.h"

namespace fs = std::filesystem;

namespace {

// Keeps empty parts, also at the ends: "a,,b" gives three parts and "a," gives two. The path check
// relies on this to notice doubled and trailing slashes.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string staged_path(const std::string& name) { return staging_folder() + "/" + slash_path(name); }

// The name may contain subfolders, so the parent folder is made before the write.
void write_staged(const std::string& name, const std::string& bytes) {
    const std::string path = staged_path(name);
    make_folders(fs::path(path).parent_path().string());
    write_file_atomic(path, bytes);
}

}  // namespace

std::string slash_path(const std::string& path) {
    std::string s = path;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// Works on the slash form, so "..\x" is caught like "../x". "bin\a.dll" passes, while "/a", "C:a",
// "a//b" and "a/../b" are refused.
bool safe_relative_path(const std::string& path) {
    const std::string s = slash_path(path);
    if (s.empty() || s.front() == '/') return false;
    if (s.size() >= 2 && s[1] == ':') return false;  // a drive
    for (const char ch : s) {
        // Compared as unsigned, because where char is signed the bytes of UTF-8 Chinese names
        // would be negative and count as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F || ch == '?' || ch == '#' || ch == '%') return false;
    }
    for (const std::string& part : split(s, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

// Sorts each entry into one of three outcomes: planned, skipped (kept as raw text so it can be
// shown) or silently passed over. The version is tested before the paths, so an entry that is not
// newer is never reported for a bad path.
update_plan plan_update(const std::string& version_list, double installed) {
    update_plan plan;
    if (version_list.empty()) return plan;
    for (const std::string& entry : split(version_list, '|')) {
        const std::vector<std::string> fields = split(entry, ',');
        if (fields.size() < 4) continue;
        double version = 0;
        if (!parse_data_version(fields[2], version)) {
            plan.skipped.push_back(entry);
            continue;
        }
        if (version <= installed) continue;
        if (!safe_relative_path(fields[0]) || !safe_relative_path(fields[1])) {
            plan.skipped.push_back(entry);
            continue;
        }
        // Entries past the capacity are passed over, but the loop goes on, so later malformed ones
        // still reach `skipped`.
        if (static_cast<int>(plan.entries.size()) >= update_capacity) continue;
        plan.entries.push_back({slash_path(fields[0]), slash_path(fields[1]), fields[3] == "r", version});
        // Follows accepted entries only; a skipped entry never raises the version that an install
        // records.
        if (version > plan.highest) plan.highest = version;
    }
    return plan;
}

bool update_available() { return !plan_update(server_version_list(), data_version).entries.empty(); }

std::vector<std::string> refused_update_entries() {
    update_plan plan = plan_update(server_version_list(), data_version);
    if (!plan.entries.empty()) return {};
    // The move is written out because a member of a local is not moved implicitly on return.
    return std::move(plan.skipped);
}

std::string staging_folder() { return app_path("updt"); }

download_result download_update(const update_plan& plan, const std::string& download_url, http_client& http,
                                const update_progress& progress, const std::atomic<bool>& cancelled) {
    download_result result;
    http_limits limits;
    limits.read_timeout_ms = update_read_timeout_ms;
    limits.size_cap = update_file_size_cap;
    http_limits signature_limits = limits;
    signature_limits.size_cap = 1024;
    // The transfer asks this after progress; false tells it to stop, which is how a cancel takes
    // effect in the middle of a file.
    const http_progress on_bytes = [&](int64_t received, int64_t expected) {
        if (progress.bytes) progress.bytes(received, expected);
        return !cancelled;
    };
    int done = 0;
    for (const update_entry& e : plan.entries) {
        if (cancelled) {
            result.error = "下载已取消";
            return result;
        }
        const http_answer file = http.get(download_url + e.name, limits, on_bytes);
        // `transferred` chooses the reason shown: the HTTP status when the server answered,
        // otherwise the transfer's own error text.
        if (!file.ok()) {
            result.error =
                "下载文件失败：" + e.name +
                (file.transferred ? "（HTTP " + std::to_string(file.status) + "）" : "（" + file.error + "）");
            return result;
        }
        // A file without a signature is still staged: the install step refuses and lists it.
        const http_answer signature = http.get(download_url + e.name + signature_suffix, signature_limits);
        // When no signature came, one left by an earlier download is removed, since it would
        // otherwise be paired with the new file. An exception from the disk becomes the error text
        // of the result.
        try {
            write_staged(e.name, file.body);
            const std::string sig_path = staged_path(e.name) + signature_suffix;
            if (signature.ok())
                write_staged(e.name + signature_suffix, signature.body);
            else if (file_exists(sig_path))
                remove_file(sig_path);
        } catch (const std::exception& error) {
            result.error = error.what();
            return result;
        }
        if (progress.file_done) progress.file_done(++done);
    }
    result.ok = true;
    return result;
}

// Runs in three passes: check every staged file, write every new file beside its target, then
// rename. An entry's index is the same in `plan.entries`, `contents` and `written`.
install_result install_update(const update_plan& plan, const std::string& public_key) {
    install_result result;
    std::vector<std::string> contents;
    for (const update_entry& e : plan.entries) {
        const std::string path = staged_path(e.name);
        const std::string sig_path = path + signature_suffix;
        bool good = false;
        std::string data;
        try {
            if (file_exists(path) && file_exists(sig_path)) {
                data = read_file_bytes(path);
                good = signature_valid(data, read_file_bytes(sig_path), public_key);
            }
        } catch (const std::exception&) {
            // A file that cannot be read is treated like one with a wrong signature.
            good = false;
        }
        // The loop continues after a refusal so that the result names every bad file. Both staged
        // files are deleted, so the next attempt needs a new download.
        if (!good) {
            result.refused.push_back(e.name);
            remove_file(path);
            remove_file(sig_path);
        }
        // Added for refused entries too, which keeps the indexes aligned. The checked bytes
        // themselves are installed later; the staged file is not read a second time.
        contents.push_back(std::move(data));
    }
    if (!result.refused.empty()) return result;

    // Every new file is written beside its target first; only when all are there do the renames
    // replace the old files, so a full disk part-way leaves the program as it was.
    std::vector<std::string> written;
    const auto drop_written = [&] {
        for (const std::string& w : written) remove_file(w);
    };
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const std::string target = app_path(plan.entries[i].target);
        // In the target's own folder, so the later rename stays on one file system and needs no
        // copying.
        const std::string fresh = target + ".updt-new";
        try {
            make_folders(fs::path(target).parent_path().string());
            write_file_atomic(fresh, contents[i]);
            written.push_back(fresh);
            // The new file takes over the permission bits of the one it replaces, such as the
            // executable bit. A failure here goes to `ec` and does not stop the install.
            std::error_code ec;
            const fs::perms old = fs::status(target, ec).permissions();
            if (!ec && fs::exists(target)) fs::permissions(fresh, old & fs::perms::all, ec);
        } catch (const std::exception& error) {
            drop_written();
            result.error = error.what();
            return result;
        }
    }
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        std::error_code ec;
        fs::rename(written[i], app_path(plan.entries[i].target), ec);
        if (ec) {
            result.error = "无法复制文件：" + plan.entries[i].target;
            drop_written();
            return result;
        }
        // Listed only after its rename succeeded, so the caller opens the new file.
        if (plan.entries[i].run) result.to_open.push_back(app_path(plan.entries[i].target));
    }
    // Must follow the last rename: `plan_update` drops everything not above this version, so
    // recording it earlier would hide files still to be installed.
    data_version = plan.highest;
    save_procinfo_version();
    result.installed = true;
    return result;
}
