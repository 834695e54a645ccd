#pragma once
// The one reader of text lines: every file the program reads line by line is cut into lines here,
// and every text that holds a file's lines (a memo's, a parser's) is cut by the same rule. A file's
// bytes are cut before they are decoded, each line decoded on its own, so a line break can never
// become part of a character and join two lines. The break that ends the last line adds no empty
// line; an empty text has no line. A byte-order mark is no concern of the reader: it stays at the
// start of the first line (and decodes as GBK), as each format has always read it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How a format ends its lines.
enum class line_breaks : uint8_t {
    any,  // CR LF, LF or a lone CR, as a string list reads a file
    lf,   // LF; a CR right before it (or at the very end) belongs to the break, a lone CR to the line
};

// The lines of a text as it stands (UTF-8, or bytes that are not decoded).
std::vector<std::string> split_lines(std::string_view text, line_breaks breaks);
// The lines of a GBK file's bytes, each decoded to UTF-8.
std::vector<std::string> gbk_lines(std::string_view gbk_bytes, line_breaks breaks);
// The lines of a GBK file. io_error naming the file when it cannot be read.
std::vector<std::string> read_gbk_lines(const std::string& path, line_breaks breaks);
