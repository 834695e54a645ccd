/*
 * Builds the new content of a folder beside it and puts it in place by renames, with a marker file
 * that tells a later run how far the swap came. stage_folder_copy first settles any earlier swap
 * and fills the staging folder; after that the caller either calls swap_in_staged_folder or gives
 * up with discard_staged_folder. Apart from the probe, the state lives on disk only, under the
 * names derived by folder_swap_paths_of.
 */
#include "platform/folder_swap.h"

#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/files.h"

namespace fs = std::filesystem;

folder_swap_probe_fn& folder_swap_probe() {
    static folder_swap_probe_fn probe = nullptr;
    return probe;
}

namespace {

void reached(folder_swap_step step) {
    if (folder_swap_probe_fn probe = folder_swap_probe()) probe(step);
}

[[noreturn]] void failed(const std::string& what, const fs::path& path, const std::error_code& ec) {
    throw io_error(what + path.string() + "（" + ec.message() + "）");
}

// Leftovers go where they can: one that stays is taken again by the next start or load.
void remove_leftover(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

void rename_folder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) failed("无法重命名文件夹：", from, ec);
}

// Looks at the entry itself, so a link whose target is gone still counts as existing.
bool exists_no_follow(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

// Trailing separators are cut so that the other names lie beside the folder: "save/" gives
// "save.new", not "save/.new".
folder_swap_paths folder_swap_paths_of(const std::string& folder) {
    std::string name = folder;
    while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.pop_back();
    return {name, name + ".new", name + ".old", name + ".swapping"};
}

void finish_folder_swap(const std::string& folder) {
    const folder_swap_paths p = folder_swap_paths_of(folder);
    if (exists_no_follow(p.marker)) {
        if (exists_no_follow(p.staging)) {
            if (exists_no_follow(p.folder))
                remove_leftover(p.staging);  // the old content is still in place
            else
                rename_folder(p.staging, p.folder);
        }
        remove_leftover(p.previous);
        // The marker stays until the rename above has succeeded: without it a retry would take the
        // complete staging folder for a half-built one and delete it.
        remove_file(p.marker);
        return;
    }
    remove_leftover(p.staging);
    // Without a marker the old content is moved aside only after the new one is in; should the
    // folder be missing all the same, the old content is better than none.
    if (exists_no_follow(p.previous) && !exists_no_follow(p.folder))
        rename_folder(p.previous, p.folder);
    else
        remove_leftover(p.previous);
}

std::string stage_folder_copy(const std::string& folder) {
    const folder_swap_paths p = folder_swap_paths_of(folder);
    finish_folder_swap(p.folder);
    const fs::path from(p.folder), to(p.staging);
    std::error_code ec;
    // remove_leftover swallows its errors, so this is where a staging folder that could not be
    // deleted shows; building on it would mix stale files into the copy.
    if (exists_no_follow(to)) failed("无法删除：", to, std::make_error_code(std::errc::file_exists));
    fs::create_directories(to, ec);
    if (ec) failed("无法创建文件夹：", to, ec);
    if (!fs::is_directory(from, ec)) return p.staging;
    fs::recursive_directory_iterator it(from, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // For "save", the entry "save/a/b.txt" goes to "save.new/a/b.txt". The iterator yields a
        // folder before its content, so the target's parent is there by then.
        const fs::path target = to / it->path().lexically_relative(from);
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_symlink(status)) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (fs::is_directory(status)) {
            fs::create_directories(target, ec);
        } else if (fs::is_regular_file(status)) {
            fs::create_hard_link(it->path(), target, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(it->path(), target, ec);
            }
        }
        if (ec) failed("无法复制：", it->path(), ec);
    }
    if (ec) failed("无法读取文件夹：", from, ec);
    reached(folder_swap_step::staging);
    return p.staging;
}

void swap_in_staged_folder(const std::string& folder) {
    const folder_swap_paths p = folder_swap_paths_of(folder);
    reached(folder_swap_step::staged);
    // Written after the staging folder is complete and before the first rename, because
    // finish_folder_swap takes the marker as leave to move the staging folder in.
    write_file_atomic(p.marker, "");
    reached(folder_swap_step::marked);
    if (exists_no_follow(p.folder)) {
        try {
            rename_folder(p.folder, p.previous);
        } catch (const io_error&) {
            remove_file(p.marker);  // nothing moved: the swap is off
            throw;
        }
    }
    reached(folder_swap_step::moved_aside);
    try {
        rename_folder(p.staging, p.folder);
    } catch (const io_error&) {
        // The old content goes back; should that fail too, the marker stays and the next start
        // puts the new content in.
        std::error_code ec;
        if (exists_no_follow(p.previous)) fs::rename(p.previous, p.folder, ec);
        if (!ec) {
            remove_file(p.marker);
            discard_staged_folder(p.folder);
        }
        throw;
    }
    reached(folder_swap_step::moved_in);
    // The marker goes before the old content does: a kill in between leaves the folder and its old
    // copy without a marker, and finish_folder_swap then deletes the copy.
    remove_file(p.marker);
    reached(folder_swap_step::unmarked);
    remove_leftover(p.previous);
}

void discard_staged_folder(const std::string& folder) { remove_leftover(folder_swap_paths_of(folder).staging); }
