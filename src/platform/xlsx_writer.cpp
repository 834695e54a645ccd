/*
 * Builds an .xlsx workbook from sheets of strings under a temporary name and moves it over the
 * target once it is complete. write_xlsx owns the library's book handle: it opens it, hands it to
 * write_sheet for one sheet after another, and closes it on success and on failure. write_sheet
 * writes the cells and collects the column widths in the same pass. Error messages name the target
 * path, not the temporary one.
 */
#include "platform/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/errors.h"
#include "platform/temporary_files.h"

namespace {

// A temporary name beside path that the start-up clean-up recognises.
std::string xlsx_temporary_name(const std::string& path) {
    std::random_device seed;
    std::uniform_int_distribution<unsigned long> digits(0, 999999999UL);
    // Nine digits and the closing NUL fit in 16 bytes, since the drawn number stays below 10^9; 42
    // becomes 000000042.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%09lu", digits(seed));
    return path + atomic_temporary_infix + suffix;
}

// Counts the characters of UTF-8 text, those of three or more bytes (CJK) twice.
double text_units(std::string_view text) {
    double units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length of the sequence. A cut-off sequence at the end only
        // carries i past the size, which ends the loop.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length >= 3 ? 2 : 1;
        i += length;
    }
    return units;
}

void write_sheet(lxw_workbook* book, const xlsx_sheet& sheet, const std::string& path) {
    // A null name makes the library pick its own default sheet name.
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.empty() ? nullptr : sheet.name.c_str());
    if (ws == nullptr) throw io_error("不能写入表格文件：" + path);
    std::vector<double> widths;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const std::string& text = sheet.rows[r][c];
            // Rows may differ in length, so the list grows to the longest row met so far.
            if (widths.size() <= c) widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], xlsx_column_width(text));
            if (text.empty()) continue;
            if (worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(),
                                       nullptr) != LXW_NO_ERROR)
                throw io_error("不能写入表格文件：" + path);
        }
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c], nullptr);
}

}  // namespace

// "abc" gives 3 + 2 = 5; the cap of 255 is the widest column Excel accepts.
double xlsx_column_width(std::string_view text) { return std::min(text_units(text) + 2, 255.0); }

void write_xlsx(const std::string& path, const std::vector<xlsx_sheet>& sheets) {
    const std::string temp = xlsx_temporary_name(path);
    lxw_workbook* book = workbook_new(temp.c_str());
    if (book == nullptr) throw io_error("不能写入表格文件：" + path);
    std::error_code ignored;
    try {
        for (const xlsx_sheet& sheet : sheets) write_sheet(book, sheet, path);
    } catch (...) {
        // Closing also frees the book, so it must happen here too. Its result does not matter, as
        // the file is deleted next.
        workbook_close(book);
        std::filesystem::remove(temp, ignored);
        throw;
    }
    // The library assembles and writes the file while closing, so this result decides whether the
    // workbook is complete.
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::filesystem::remove(temp, ignored);
        throw io_error("不能写入表格文件：" + path);
    }
    std::error_code failed;
    // The error_code form does not throw on a failed rename, so the temporary file can still be
    // removed before the io_error.
    std::filesystem::rename(temp, path, failed);
    if (failed) {
        std::filesystem::remove(temp, ignored);
        throw io_error("不能写入表格文件：" + path);
    }
}
