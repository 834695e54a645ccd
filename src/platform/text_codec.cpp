#include "platform/text_codec.h"

#include <iconv.h>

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

std::size_t gbk_sequence_length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) return 2;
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

std::string gbk_to_utf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    // Fast path: pure ASCII needs no conversion.
    bool ascii = true;
    for (char ch : gbk) {
        if (static_cast<unsigned char>(ch) >= 0x80) { ascii = false; break; }
    }
    if (ascii) return std::string(gbk);
    if (gbk_decoder().convert(gbk, out)) return out;
    // Slow path: convert character by character, replacing what is not GBK.
    out.clear();
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = gbk_sequence_length(gbk, i);
        if (!gbk_decoder().convert(gbk.substr(i, n), out)) out += '?';
        i += n;
    }
    return out;
}

std::string utf8_to_gbk(std::string_view utf8, bool* lossy) {
    if (lossy) *lossy = false;
    std::string out;
    bool ascii = true;
    for (char ch : utf8) {
        if (static_cast<unsigned char>(ch) >= 0x80) { ascii = false; break; }
    }
    if (ascii) return std::string(utf8);
    out.reserve(utf8.size());
    if (gbk_encoder().convert(utf8, out)) return out;
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = utf8_sequence_length(static_cast<unsigned char>(utf8[i]));
        if (i + n > utf8.size()) n = utf8.size() - i;
        std::string piece;
        if (gbk_encoder().convert(utf8.substr(i, n), piece)) {
            out += piece;
        } else {
            out += '?';
            if (lossy) *lossy = true;
        }
        i += n;
    }
    return out;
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
