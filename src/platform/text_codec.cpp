#include "platform/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// One converter per direction and thread: iconv descriptors keep state and are not thread-safe.
class converter {
public:
    converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert");
    }
    ~converter() { iconv_close(cd_); }
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;

    // Converts one piece; false when the input is not valid in the source encoding.
    bool convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char buffer[256];
        while (src_left > 0) {
            char* dst = buffer;
            std::size_t dst_left = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buffer, dst - buffer);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

converter& gbk_decoder() {
    thread_local converter c("UTF-8", "CP936");
    return c;
}

converter& gbk_encoder() {
    thread_local converter c("CP936", "UTF-8");
    return c;
}

bool is_gbk_trail_byte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// 2 for a lead byte with its trail byte; 1 for anything else, also for a lead byte before a byte
// that cannot trail it (a line break, a blank, a digit): that byte stays a character of its own.
std::size_t gbk_sequence_length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s.size() && is_gbk_trail_byte(static_cast<unsigned char>(s[i + 1]))) return 2;
    return 1;
}

}  // namespace

std::size_t utf8_sequence_length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

namespace {

// Converts text piece by piece: ASCII is the same in both encodings and is copied as it stands;
// each run of other bytes (run_end tells where it stops) goes through the converter, and a run it
// refuses is converted one character at a time with '?' for what has no form. Large files with a
// few Chinese captions (the settings XML files) thus cost little more than a copy.
template <class RunEnd, class CharLength>
std::string convert_runs(std::string_view in, converter& c, RunEnd run_end, CharLength char_length, bool* lossy) {
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t ascii = i;
        while (ascii < in.size() && static_cast<unsigned char>(in[ascii]) < 0x80) ++ascii;
        out.append(in.data() + i, ascii - i);
        if (ascii == in.size()) break;
        const std::size_t end = run_end(in, ascii);
        const std::string_view run = in.substr(ascii, end - ascii);
        const std::size_t mark = out.size();
        if (!c.convert(run, out)) {
            out.resize(mark);
            for (std::size_t k = 0; k < run.size();) {
                const std::size_t n = std::min(char_length(run, k), run.size() - k);
                if (!c.convert(run.substr(k, n), out)) {
                    out += '?';
                    if (lossy) *lossy = true;
                }
                k += n;
            }
        }
        i = end;
    }
    return out;
}

// A run of GBK characters: bytes from 0x80 up, a lead byte taking its trail along (trail bytes
// may lie in the ASCII range, from 0x40 up).
std::size_t gbk_run_end(std::string_view s, std::size_t i) {
    while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80) i += gbk_sequence_length(s, i);
    return std::min(i, s.size());
}

// A run of UTF-8 sequences: every byte of a multi-byte sequence is from 0x80 up.
std::size_t utf8_run_end(std::string_view s, std::size_t i) {
    while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80) ++i;
    return i;
}

std::size_t utf8_char_length(std::string_view s, std::size_t i) {
    return utf8_sequence_length(static_cast<unsigned char>(s[i]));
}

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
    return convert_runs(gbk, gbk_decoder(), gbk_run_end, gbk_sequence_length, nullptr);
}

std::string utf8_to_gbk(std::string_view utf8, bool* lossy) {
    if (lossy) *lossy = false;
    return convert_runs(utf8, gbk_encoder(), utf8_run_end, utf8_char_length, lossy);
}

std::size_t gbk_byte_length(std::string_view utf8) { return utf8_to_gbk(utf8).size(); }

std::string gbk_cut(std::string_view utf8, std::size_t max_bytes) {
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t n = utf8_sequence_length(static_cast<unsigned char>(utf8[i]));
        if (i + n > utf8.size()) n = utf8.size() - i;
        const std::size_t width = n == 1 ? 1 : utf8_to_gbk(utf8.substr(i, n)).size();
        if (used + width > max_bytes) break;
        used += width;
        i += n;
    }
    return std::string(utf8.substr(0, i));
}
