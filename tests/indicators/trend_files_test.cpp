// The files of the analysis window: the field rows "database/tyzsdN.txt" and the exported values.
#include <gtest/gtest.h>

#include "indicators/analysed_table.h"
#include "indicators/indicator_value_export.h"
#include "indicators/trend_charts.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// The tests write and read real files in a temporary program folder and compare the bytes as well
// as the values. Field rows make a round trip through load and save, and a lookup then finds the
// row that holds a number. The export takes its file name from recorded dialogs, so no window
// opens.
class analysis_files : public program_folder_test {};

TEST_F(analysis_files, a_missing_rows_file_is_written_with_the_row_numbers) {
    field_rows rows;
    rows[3][7] = "left over";
    load_field_rows(4, rows);
    const std::string bytes = read_file_bytes(path("database/tyzsd4.txt"));
    std::string expected;
    // The file has ten fields of N rows each, one row per line, so N = 4 gives 40 lines.
    for (int k = 0; k < 10; ++k) expected += "01\r\n02\r\n03\r\n04\r\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(rows[9][3], "04");
    EXPECT_EQ(rows[3][7], "");  // rows beyond N are emptied
}

TEST_F(analysis_files, rows_written_and_read_back_place_the_values) {
    field_rows rows;
    load_field_rows(4, rows);
    rows[0][0] = "01 02 03";
    rows[0][1] = "红 11";
    save_field_rows(4, rows);
    field_rows again;
    load_field_rows(4, again);
    EXPECT_EQ(again[0][0], "01 02 03");
    EXPECT_EQ(again[0][1], "红 11");
    // The first row takes 8 bytes and its line end 2, so the second starts at byte 10. In GBK 红 is
    // two bytes, which makes this row 5 + 2 = 7 bytes long.
    EXPECT_EQ(read_file_bytes(path("database/tyzsd4.txt")).substr(10, 7), utf8_to_gbk("红 11\r\n"));
    EXPECT_EQ(field_row_of(again, 0, 4, 2), 1);
    // Rows are counted from 1, and 11 is found although its row also holds the word 红.
    EXPECT_EQ(field_row_of(again, 0, 4, 11), 2);
    again[0][1] = "04";
    EXPECT_EQ(field_row_of(again, 0, 4, 11), 5);  // in no row: above the top row
    EXPECT_THROW(load_field_rows(11, again), range_error);
}

TEST_F(analysis_files, exported_values_one_line_per_draw) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {12, -3, 0}, 2024001);
    table.set_rec_no(2);
    EXPECT_EQ(indicator_values_text(s), "2024001    12\r\n2024002    -3\r\n2024003    0\r\n");
    recording_messages rec;
    // One file name is queued, so the second export below finds none and counts as cancelled.
    rec.files.push_back(path("values"));
    const auto written = export_indicator_values(s);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, path("values.txt"));
    EXPECT_EQ(read_file_bytes(path("values.txt")), indicator_values_text(s));
    EXPECT_EQ(rec.log.front().caption, "导出指标值");
    // The export leaves the table's current record where it was.
    EXPECT_EQ(table.rec_no(), 2);
    // Cancelled: nothing written.
    EXPECT_FALSE(export_indicator_values(s).has_value());
}

TEST(indicator_value_file, adds_txt_unless_the_name_holds_it) {
    EXPECT_EQ(with_extension("a", ".txt"), "a.txt");
    EXPECT_EQ(with_extension("a.txt", ".txt"), "a.txt");
    // The search for the extension is case-sensitive and accepts it anywhere in the name, as the
    // next case shows.
    EXPECT_EQ(with_extension("A.TXT", ".txt"), "A.TXT.txt");
    EXPECT_EQ(with_extension("a.txt.bak", ".txt"), "a.txt.bak");
}

}  // namespace
