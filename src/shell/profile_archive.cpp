/*
 * Packs a folder tree into one archive and restores it. The packer grows a list and a data buffer
 * in step, so the streams lie in the order of the list lines; entries carry no offsets, and the
 * reader finds each stream only by consuming the ones before it. Unpacking checks the sizes as a
 * whole, then takes line by line: read the packed bytes, clean the path, check the folders on the
 * way, inflate, write. The whole-folder variant runs the same steps on a staged copy and swaps it
 * in only on success.
 */
#include "shell/profile_archive.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folder_swap.h"
#include "platform/le_bytes.h"
#include "platform/text_codec.h"
#include "shell/memo_lines.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t block_size = 16534;  // bytes the compressor reads or writes per step
constexpr std::array<char, 5> header{3, 'q', 'v', 'x', 1};
// Five bytes of magic and version plus the four of the list length, so the list starts at offset
// 9.
constexpr std::size_t header_size = header.size() + 4;

// Stops at one character, so a bare "/" survives.
std::string without_trailing_separator(std::string name) {
    while (name.size() > 1 && (name.back() == '/' || name.back() == '\\')) name.pop_back();
    return name;
}

[[noreturn]] void damaged(const std::string& archive, const std::string& why) {
    throw io_error("用户配置文件已损坏（" + why + "）：" + archive);
}

// The archive lists its files by name with ASCII case ignored.
bool name_before(const fs::path& a, const fs::path& b) {
    const std::string x = a.filename().string();
    const std::string y = b.filename().string();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        // Comparing as unsigned puts bytes above 0x7F after ASCII whether or not char is signed.
        return static_cast<unsigned char>(lower(p)) < static_cast<unsigned char>(lower(q));
    });
}

struct packer {
    fs::path root;
    fs::path archive;
    std::string list;
    std::string data;
    int files = 0;
    const job_control* control = nullptr;

    bool cancelled() const { return control && control->cancelled(); }

    void walk(const fs::path& dir) {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) entries.push_back(e.path());
        // Directory iteration has no fixed order; sorting makes the order of the archive
        // repeatable.
        std::sort(entries.begin(), entries.end(), name_before);
        for (const fs::path& p : entries) {
            // This leaves only the current level; each outer loop tests again, and pack_folder
            // tests once more after the walk.
            if (cancelled()) return;
            // symlink_status reports the link itself, where status would report its target.
            const fs::file_status st = fs::symlink_status(p);
            if (fs::is_symlink(st)) continue;  // never follow a link out of the folder
            if (fs::is_directory(st)) {
                walk(p);
            } else if (fs::is_regular_file(st)) {
                std::error_code ec;
                // An archive from an earlier run may lie inside the folder. The error_code form
                // keeps an archive that does not exist yet from throwing.
                if (fs::equivalent(p, archive, ec)) continue;
                add(p);
            }
        }
    }

    void add(const fs::path& file) {
        // Only the leading folder is removed, so a subfolder named like the folder keeps its place.
        std::string relative = file.lexically_relative(root).generic_string();
        std::replace(relative.begin(), relative.end(), '/', '\\');
        // The return value is the growth of data, which is just the length the reader must consume
        // for this line.
        const int64_t packed = compress_file_to_stream(file.string(), &data);
        list += utf8_to_gbk(relative) + "|" + std::to_string(packed) + "\r\n";
        ++files;
    }
};

// The packed size of a list line: decimal after the first '|'; 0 when it is no number.
int64_t packed_size(const std::string& line) {
    const std::string text = text_after(line, "|");
    // Twelve characters at most keep the value far below the int64_t limit. "a.txt|120" gives 120
    // and "a.txt|12x" gives 0; a negative size is passed over by the callers just like 0.
    if (text.empty() || text.size() > 12) return 0;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return 0;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -v : v;
}

// Makes the folders of root/relative one by one and says whether the file may be written there:
// false when a part of the way is a symbolic link (it could lead out of root) or no folder.
bool make_way_inside(const fs::path& root, const fs::path& relative) {
    fs::path at = root;
    // For "a/b/c.txt" this visits root/a and root/a/b as folders, then root/a/b/c.txt as the file.
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        at /= *part;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(at, ec);
        if (fs::is_symlink(st)) return false;
        // The last part is the file itself: either nothing is there yet or a regular file that may
        // be replaced.
        if (std::next(part) == relative.end()) return !fs::exists(st) || fs::is_regular_file(st);
        if (!fs::exists(st) && !fs::create_directory(at, ec)) return false;
        if (!fs::is_directory(fs::symlink_status(at, ec))) return false;
    }
    // Reached only when relative has no parts.
    return false;
}

}  // namespace

std::string text_before(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string text_after(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + separator.size()));
}

std::string archive_entry_path(std::string_view utf8_path) {
    std::string path(utf8_path);
    // Done first, so that the checks below have a single separator to look for.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path[0] == '/') return {};
    if (path.size() >= 2 && path[1] == ':') return {};  // a drive
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
    }
    std::string out;
    std::size_t start = 0;
    // The bound includes path.size(), so the piece after the last '/' is looked at too; start then
    // becomes size + 1 and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        // A ".." rejects the whole path instead of being resolved, even where the result would
        // stay inside: "a/../b" gives empty.
        if (part == "..") return {};
        // Empty and "." pieces vanish, so "a/./b//c.txt" becomes "a/b/c.txt".
        if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
        start = end + 1;
    }
    return out;
}

int64_t compress_file_to_stream(const std::string& file, std::string* stream) {
    if (!stream || !file_exists(file)) return -1;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw io_error("无法读取文件：" + file);
    // The stream may already hold earlier files, so only the growth from here is reported.
    const std::size_t before = stream->size();
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK) throw io_error("无法压缩文件：" + file);
    std::array<char, block_size> input{};
    std::array<unsigned char, block_size> output{};
    int flush = Z_NO_FLUSH;
    do {
        in.read(input.data(), static_cast<std::streamsize>(input.size()));
        if (in.bad()) {
            deflateEnd(&z);
            throw io_error("无法读取文件：" + file);
        }
        z.next_in = reinterpret_cast<Bytef*>(input.data());
        z.avail_in = static_cast<uInt>(in.gcount());
        // A file whose length is a multiple of block_size ends with one more read of 0 bytes,
        // which carries Z_FINISH. An empty file takes the same way and still yields a non-empty
        // stream, so its size in the list is above 0 and it is restored.
        flush = in.eof() ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = output.data();
            z.avail_out = static_cast<uInt>(output.size());
            deflate(&z, flush);
            stream->append(reinterpret_cast<const char*>(output.data()), output.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return static_cast<int64_t>(stream->size() - before);
}

int64_t decompress_stream_to_file(const std::string& file, const std::string_view* source, int64_t limit) {
    if (!source) return -1;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw io_error("无法解压文件：" + file);
    // zlib declares next_in without const but does not write through it when inflating.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source->data()));
    z.avail_in = static_cast<uInt>(source->size());
    std::string out;
    std::array<unsigned char, block_size> block{};
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = block.data();
        z.avail_out = static_cast<uInt>(block.size());
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;  // damaged, or the data ended early
        out.append(reinterpret_cast<const char*>(block.data()), block.size() - z.avail_out);
        // Tested after each block, so out passes the limit by at most one block before the loop
        // stops. The code set here also replaces Z_STREAM_END, so a stream that finishes above the
        // limit is refused too.
        if (static_cast<int64_t>(out.size()) > limit) rc = Z_MEM_ERROR;
        // When the block was filled to the brim, output may still be pending without further
        // input, so the loop goes round once more.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;  // no more input, not finished
        if (rc != Z_OK && rc != Z_STREAM_END) break;
    }
    // Comes before both throws so that neither leaks the inflate state.
    inflateEnd(&z);
    if (rc == Z_MEM_ERROR) throw io_error("用户配置文件中的文件过大：" + file);
    if (rc != Z_STREAM_END) throw io_error("用户配置文件的数据已损坏：" + file);
    make_folders(fs::path(file).parent_path().string());
    // Reached only with a complete stream, so a damaged one leaves an existing file as it was.
    write_file_atomic(file, out);
    return static_cast<int64_t>(out.size());
}

int pack_folder(const std::string& folder, const std::string& archive, job_control* control) {
    const std::string name = without_trailing_separator(folder);
    if (!folder_exists(name)) return 0;
    packer p;
    p.root = fs::path(name);
    p.archive = fs::path(archive);
    p.control = control;
    try {
        p.walk(p.root);
    } catch (const fs::filesystem_error& e) {
        // Only errors of the walk itself are translated; an io_error raised while adding a file
        // passes through unchanged.
        throw io_error(std::string("无法读取文件夹：") + e.path1().string());
    }
    // Everything has been collected in memory up to here, so a cancel leaves an existing archive
    // alone.
    if (p.cancelled()) return archive_cancelled;
    std::string bytes(header.data(), header.size());
    append_le_i32(bytes, static_cast<int32_t>(p.list.size()));
    bytes += p.list;
    bytes += p.data;
    write_file_atomic(archive, bytes);
    return p.files;
}

int unpack_folder(const std::string& folder, const std::string& archive, job_control* control) {
    const int64_t total = file_size(archive);
    if (total < static_cast<int64_t>(header.size())) return 0;
    std::ifstream in(archive, std::ios::binary);
    if (!in) throw io_error("无法读取文件：" + archive);
    std::array<char, header.size()> head{};
    in.read(head.data(), head.size());
    if (head[4] != header[4]) return -2;
    if (!std::equal(head.begin(), head.begin() + 4, header.begin())) return -1;

    std::array<char, 4> length{};
    if (!in.read(length.data(), length.size())) damaged(archive, "文件列表不完整");
    const int64_t list_size = get_le_i32(std::string_view(length.data(), length.size()), 0);
    // This bounds the allocation below: an archive of 100 bytes can hold a list of at most 91.
    if (list_size < 0 || list_size > archive_list_limit || list_size > total - static_cast<int64_t>(header_size))
        damaged(archive, "文件列表长度不对");
    std::string list(static_cast<std::size_t>(list_size), '\0');
    if (!in.read(list.data(), static_cast<std::streamsize>(list.size()))) damaged(archive, "文件列表不完整");
    const std::vector<std::string> lines = memo_lines(list);

    // Every size is checked against what the archive holds before anything is written.
    int64_t remaining = total - static_cast<int64_t>(header_size) - list_size;
    for (const std::string& line : lines) {
        const int64_t size = packed_size(line);
        if (size <= 0) continue;
        // Subtracting from what is left avoids a sum that could overflow. With 900 bytes of data,
        // sizes 500 and 300 leave 100, and a following 101 raises the error.
        if (size > remaining) damaged(archive, "文件大小与内容不符");
        remaining -= size;
    }

    const fs::path root(folder);
    if (!lines.empty()) make_folders(folder);
    int64_t written = 0;
    std::string packed;
    // The total counts list lines, matching the advance by 1 below, which also runs for lines that
    // are then passed over.
    if (control) control->set_total(static_cast<int64_t>(lines.size()));
    for (const std::string& line : lines) {
        if (control) {
            if (control->cancelled()) return archive_cancelled;
            control->advance(1);
        }
        const int64_t size = packed_size(line);
        if (size <= 0) continue;  // no packed data belongs to it
        // Allows 64 MiB plus a sixteenth, 68 MiB in all, because zlib makes data that cannot be
        // compressed slightly larger.
        if (size > archive_entry_limit + (archive_entry_limit >> 4)) damaged(archive, "文件过大");
        packed.resize(static_cast<std::size_t>(size));
        // Read before the path is judged: an entry that is passed over must still consume its
        // bytes, or every later line would get the wrong data.
        if (!in.read(packed.data(), static_cast<std::streamsize>(size))) damaged(archive, "数据不完整");
        const std::string relative = archive_entry_path(gbk_to_utf8(text_before(line, "|")));
        if (relative.empty()) continue;
        if (!make_way_inside(root, fs::path(relative))) continue;
        const std::string_view source(packed);
        // The limit is the smaller of the cap per file and the rest of the total: after 200 MiB
        // written, the next file may have 56 MiB.
        written += decompress_stream_to_file((root / fs::path(relative)).string(), &source,
                                             std::min(archive_entry_limit, archive_total_limit - written));
    }
    // Counts lines, including those passed over, so it can exceed the number of files written.
    return static_cast<int>(lines.size());
}

int unpack_folder_whole(const std::string& folder, const std::string& archive, job_control* control) {
    // The new profile is the old folder with the archive's files written over it; it is built
    // beside the folder and swapped in whole, so a kill leaves one profile or the other.
    int result = 0;
    try {
        // The copy is made inside the try, so a failure while staging is cleaned up as well.
        result = unpack_folder(stage_folder_copy(folder), archive, control);
    } catch (...) {
        discard_staged_folder(folder);
        throw;
    }
    // Covers a cancel, a wrong magic or version and an empty list; none of them may replace the
    // folder.
    if (result <= 0) {
        discard_staged_folder(folder);
        return result;
    }
    swap_in_staged_folder(folder);
    return result;
}
