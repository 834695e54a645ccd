/*
 * Reads whole files, replaces files in one step and wraps common filesystem queries. A write goes
 * to a temporary file beside the target, and commit() renames it over the target, so readers see
 * the old content or the new, never a half-written mix. The order is construct, write() as often
 * as needed, then commit(); without commit() the target stays as it was. The query helpers report
 * trouble through their return value, while reading and writing raise io_error.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/errors.h"
#include "platform/temporary_files.h"

namespace fs = std::filesystem;

namespace {

// Always nine digits, so that a start can tell the program's own leftovers by their name.
std::string temporary_name_for(const std::string& path) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string digits = std::to_string(rng() % 1000000000ULL);
    // The remainder has at most nine digits, and shorter ones are padded: 42 becomes "000000042".
    digits.insert(0, atomic_temporary_digits - digits.size(), '0');
    return path + atomic_temporary_infix + digits;
}

// Reads errno for the message, so nothing that may change errno should run between the failed call
// and this one.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw io_error(what + "：" + path + "（" + std::strerror(errno) + "）");
}

}  // namespace

atomic_file_writer::atomic_file_writer(const std::string& path) : path_(path), temp_(temporary_name_for(path)) {
    // Saves beside files anywhere (bet lists, profile archives) are swept by no start: a write
    // cut short before leaves its temporary file, which the next write of the target removes.
    remove_stale_temporaries_of(path_);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) ::fail("无法写入文件", path_);
}

// An open descriptor here means commit() was not reached, so the temporary file is dropped.
// commit() and give_up() set fd_ to -1 to prevent a second close.
atomic_file_writer::~atomic_file_writer() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

void atomic_file_writer::give_up() {
    // close and unlink may overwrite errno, which still has to explain the original failure.
    const int saved = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    errno = saved;
    ::fail("无法写入文件", path_);
}

void atomic_file_writer::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take only part of the bytes, so the loop goes on from where it stopped. An
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            give_up();
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void atomic_file_writer::commit() {
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    if (::fsync(fd_) != 0) give_up();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temp_.c_str(), path_.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp_.c_str());
        errno = saved;
        ::fail("无法写入文件", path_);
    }
}

void write_file_atomic(const std::string& path, std::string_view bytes) {
    atomic_file_writer file(path);
    file.write(bytes);
    file.commit();
}

std::string read_file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) fail("无法读取文件", path);
    // One read of the size found at opening; a file that grows meanwhile is read to its end too.
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the size cannot be told; the buffer then starts empty and the append
    // below reads everything.
    std::string data(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // A file that shrank after opening delivers fewer bytes, and the unused tail is cut off.
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) fail("无法读取文件", path);
    if (!in.eof()) data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) fail("无法读取文件", path);
    return data;
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool folder_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

int64_t file_size(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

bool make_folders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false for a folder that already exists, so the outcome is
    // judged by whether the folder is there.
    return folder_exists(path);
}

bool remove_file(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::string working_folder() {
    std::error_code ec;
    const auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

void keep_damaged_copy(const std::string& file) {
    if (!file_exists(file)) return;
    std::error_code ec;
    // A second damaged copy replaces the first, so only the latest is kept.
    fs::copy_file(file, file + ".bak", fs::copy_options::overwrite_existing, ec);
    if (ec) throw io_error("无法保存损坏文件的副本：" + file + ".bak（" + ec.message() + "）");
}

std::string with_extension(const std::string& chosen, std::string_view extension) {
    return chosen.find(extension) == std::string::npos ? chosen + std::string(extension) : chosen;
}
