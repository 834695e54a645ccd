/*
 * Loads a whole archive into memory, finds its end record and follows the central directory to
 * unpack the entries into a map from name to contents. The workbook reader builds on that map: it
 * collects the shared strings first, then turns the sheet's XML into rows of text. Without an end
 * record the map is empty, and the workbook reader then throws when it asks for the sheet.
 */
#include "support/platform/zip_entries.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// Reads a little-endian number of up to four bytes, starting with the highest: the bytes 34 12
// give 0x12 and then 0x1234. The unsigned cast stops bytes from 0x80 up being sign-extended, and
// at() throws past the end.
uint32_t zip_le(const std::string& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

std::string zip_inflate(const std::string& packed, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate, as zip entries carry no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // One call must finish the entry, so a size too small for the data ends without Z_STREAM_END
    // and fails the test below.
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    EXPECT_EQ(rc, Z_STREAM_END);
    return out;
}

}  // namespace

std::map<std::string, std::string> read_zip_entries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> files;
    const std::size_t end = b.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) {
        ADD_FAILURE() << path << " is no zip archive";
        return files;
    }
    const uint32_t count = zip_le(b, end + 10, 2);
    std::size_t at = zip_le(b, end + 16, 4);
    for (uint32_t k = 0; k < count; ++k) {
        EXPECT_EQ(zip_le(b, at, 4), 0x02014b50u);
        const uint32_t method = zip_le(b, at + 10, 2);
        const uint32_t packed = zip_le(b, at + 20, 4);
        const uint32_t size = zip_le(b, at + 24, 4);
        const uint32_t name_length = zip_le(b, at + 28, 2);
        const uint32_t extra = zip_le(b, at + 30, 2);
        const uint32_t comment = zip_le(b, at + 32, 2);
        const uint32_t local = zip_le(b, at + 42, 4);
        const std::string name = b.substr(at + 46, name_length);
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the central one, so both are read there. With the header at 100, a 10-byte name and no
        // extra field, the data starts at 100 + 30 + 10 = 140.
        const std::size_t data = local + 30 + zip_le(b, local + 26, 2) + zip_le(b, local + 28, 2);
        const std::string bytes = b.substr(data, packed);
        if (method == 0)
            files[name] = bytes;
        else if (method == 8)
            files[name] = zip_inflate(bytes, size);
        else
            ADD_FAILURE() << name << ": compression " << method;
        // Steps over the fixed 46 bytes and the three variable fields to the next directory
        // record.
        at += 46 + name_length + extra + comment;
    }
    return files;
}

std::vector<std::vector<std::string>> read_xlsx_first_sheet(const std::string& file) {
    const auto files = read_zip_entries(file);
    std::vector<std::string> shared;
    pugi::xml_document strings;
    if (files.contains("xl/sharedStrings.xml")) {
        // parse_ws_pcdata keeps text made only of spaces, which the default parsing would drop.
        strings.load_string(files.at("xl/sharedStrings.xml").c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
        // Each si takes a place even without text, because cells refer to strings by position.
        for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
    }
    pugi::xml_document sheet;
    sheet.load_string(files.at("xl/worksheets/sheet1.xml").c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    std::vector<std::vector<std::string>> rows;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row")) {
        rows.emplace_back();
        for (pugi::xml_node c : row.children("c")) {
            // Empty cells are not written: the column comes from the reference ("C3").
            std::size_t col = 0;
            // Letters count in base 26 with A as 1: "C3" gives 3 and "AB7" gives 1 * 26 + 2 = 28.
            // The first digit ends the loop.
            for (const char* r = c.attribute("r").value(); *r >= 'A' && *r <= 'Z'; ++r) col = col * 26 + (*r - 'A' + 1);
            // Fills the gap with empty texts: after A, a cell in C resizes the row to 2 and
            // becomes its third element. This relies on rising columns, as a lower one would cut
            // the row.
            rows.back().resize(col - 1);
            rows.back().push_back(std::string(c.attribute("t").value()) == "s"
                                      ? shared.at(c.child("v").text().as_uint())
                                      : c.child("is").child("t").text().get());
        }
    }
    return rows;
}
