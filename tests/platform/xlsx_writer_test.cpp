// The workbook writer, read back from the written archive: every cell a string, a text that
// looks like a formula kept as text, columns as wide as their longest text, the old file kept
// when the new one cannot be written.
#include "platform/xlsx_writer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "support/platform/test_folder.h"
#include "support/platform/zip_entries.h"

namespace {

class xlsx_writer_test : public program_folder_test {
protected:
    // The cells of sheet 1 as row-major texts, through the shared strings.
    static std::vector<std::vector<std::string>> sheet_texts(const std::map<std::string, std::string>& files) {
        pugi::xml_document strings;
        std::vector<std::string> shared;
        if (files.contains("xl/sharedStrings.xml")) {
            EXPECT_TRUE(strings.load_string(files.at("xl/sharedStrings.xml").c_str()));
            for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
        }
        pugi::xml_document sheet;
        EXPECT_TRUE(sheet.load_string(files.at("xl/worksheets/sheet1.xml").c_str()));
        std::vector<std::vector<std::string>> rows;
        for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row")) {
            rows.emplace_back();
            for (pugi::xml_node c : row.children("c")) {
                const std::string type = c.attribute("t").value();
                EXPECT_TRUE(type == "s" || type == "inlineStr") << c.attribute("r").value() << " is of type " << type;
                EXPECT_FALSE(c.child("f")) << c.attribute("r").value() << " holds a formula";
                rows.back().push_back(type == "s" ? shared.at(c.child("v").text().as_uint())
                                                  : c.child("is").child("t").text().get());
            }
        }
        return rows;
    }
};

TEST_F(xlsx_writer_test, cells_are_strings_and_formulas_stay_text) {
    const std::string file = path("out.xlsx");
    write_xlsx(file, {{"指标数据", {{"期号", "和值"}, {"2003001", "=1+1"}, {"2003002", "@x"}}}});
    const auto files = read_zip_entries(file);
    ASSERT_TRUE(files.contains("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(sheet_texts(files),
              (std::vector<std::vector<std::string>>{{"期号", "和值"}, {"2003001", "=1+1"}, {"2003002", "@x"}}));
    EXPECT_NE(files.at("xl/workbook.xml").find("name=\"指标数据\""), std::string::npos);
    // Widths: the longest text of each column.
    pugi::xml_document sheet;
    sheet.load_string(files.at("xl/worksheets/sheet1.xml").c_str());
    const pugi::xml_node cols = sheet.child("worksheet").child("cols");
    ASSERT_TRUE(cols);
    EXPECT_GT(cols.first_child().attribute("width").as_double(), 9.0);
    EXPECT_EQ(xlsx_column_width("期号"), 6.0);
    EXPECT_EQ(xlsx_column_width("2003001"), 9.0);
    // Nothing of the temporary file stays beside the workbook.
    for (const auto& e : std::filesystem::directory_iterator(path("")))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(xlsx_writer_test, a_workbook_that_cannot_be_written_keeps_the_old_file) {
    const std::string file = path("old.xlsx");
    write_file_atomic(file, "old");
    EXPECT_THROW(write_xlsx(file, {{"bad[name]", {{"a"}}}}), io_error);
    EXPECT_EQ(read_file_bytes(file), "old");
    EXPECT_THROW(write_xlsx(path("missing/folder/x.xlsx"), {{"s", {{"a"}}}}), io_error);
}

}  // namespace
