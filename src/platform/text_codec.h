#pragma once
// Text lives in memory as UTF-8 and on disk as GBK (code page 936). Conversion happens only at the
// file boundary. Byte limits of the file formats count GBK bytes; a cut never splits a character.
#include <cstddef>
#include <string>
#include <string_view>

// GBK bytes -> UTF-8. A byte sequence that is not GBK (a dangling lead byte) becomes '?'. A lead
// byte before a byte below 0x40 (a line break, a blank, a digit), which never trails one, becomes
// '?' alone: the byte after it stays what it is.
std::string gbk_to_utf8(std::string_view gbk);

// UTF-8 -> GBK. A character without a GBK form becomes '?'; `lossy`, when given, tells whether
// that happened.
std::string utf8_to_gbk(std::string_view utf8, bool* lossy = nullptr);

// Number of bytes the UTF-8 text takes in GBK.
std::size_t gbk_byte_length(std::string_view utf8);

// The longest leading part of the UTF-8 text whose GBK form has at most max_bytes bytes,
// ending on a whole character.
std::string gbk_cut(std::string_view utf8, std::size_t max_bytes);

// Byte length of the UTF-8 sequence that starts with lead byte c (1 for anything malformed).
std::size_t utf8_sequence_length(unsigned char c);
