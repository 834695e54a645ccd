// The exports of the kill-number grids: the spreadsheet takes every cell at its place with the
// "正确" suffix cut; the text files carry the header, one line per draw and the forecast line.
#include "killplans/plan_grid_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/errors.h"
#include "support/platform/zip_entries.h"
#include "platform/files.h"

namespace {

// Fills small grids by hand and compares what the exports produce with literal texts. The
// spreadsheet goes through a real file and is read back, while the text exports are split into
// lines and checked one by one. Each cell made here holds its own row and column, so a shifted or
// transposed cell shows at once: 52,19 must come back in row 52, column 19, both counted from 0.
plan_grid numbered_grid(int32_t rows, int32_t cols) {
    plan_grid g;
    g.resize(rows, cols);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) g.set(r, c, std::to_string(r) + "," + std::to_string(c));
    return g;
}

std::vector<std::string> export_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        // Without this break npos + 2 would wrap round to 1 and the loop would scan the same text
        // for ever.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(plan_grid_export_test, a_53_by_20_grid_fills_a1_to_t53_of_the_written_sheet) {
    plan_grid g = numbered_grid(53, 20);
    g.set(2, 3, "05    正确");
    g.set(2, 4, " 07 ");
    // The process id keeps test runs that go on at the same time from writing to one file.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("orvanta-grid-export-" + std::to_string(::getpid()) + ".xlsx"))
            .string();
    write_xlsx(file, {plan_grid_sheet(g)});
    const std::vector<std::vector<std::string>> cells = read_xlsx_first_sheet(file);
    // The file goes before the first assertion, so a failing ASSERT leaves nothing behind.
    std::filesystem::remove(file);
    ASSERT_EQ(cells.size(), 53u);  // A1..T53: 53 rows of 20 columns, nothing beyond
    for (const auto& row : cells) EXPECT_EQ(row.size(), 20u);
    EXPECT_EQ(cells[0][0], "0,0");
    EXPECT_EQ(cells[52][19], "52,19");
    EXPECT_EQ(cells[2][3], "05");    // the suffix cut
    EXPECT_EQ(cells[2][4], " 07 ");  // other texts unchanged, blanks included
}

TEST(plan_grid_export_test, text_exports_write_the_header_the_draws_and_the_forecast_line) {
    const int32_t n = 50;
    plan_grid g;
    g.resize(n + 4, 12);
    for (int32_t r = 1; r <= n; ++r) {
        g.set(r, 1, std::to_string(2024000 + r));
        for (int32_t c = 3; c < 12; ++c) g.set(r, c, "05    正确");
    }
    g.set(n + 1, 1, "预测期");
    for (int32_t c = 3; c < 12; ++c) g.set(n + 1, c, " 12 ");
    g.set(n + 2, 1, "期号");

    const std::string blue = plan_text_export_text(g, n, "3", *plan_text_export_of(plan_kind::lmsh));
    const std::vector<std::string> lines = export_lines(blue);
    // The header, 50 draws and the forecast line make 52; the lower title row set at n + 2 is not
    // exported.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], " 期 数 公式1 公式2 公式3 ");
    EXPECT_EQ(lines[1], "2024001  05     05     05     ");
    EXPECT_EQ(lines[51], "预测期   12     12     12     ");

    // The count "2" limits the output to columns 3 and 4. For this kind only the first digit of a
    // cell is written: 05 gives 0 and 12 gives 1.
    const std::vector<std::string> tails =
        export_lines(plan_text_export_text(g, n, "2", *plan_text_export_of(plan_kind::hmsw)));
    EXPECT_EQ(tails[1], "2024001  0      0      ");
    EXPECT_EQ(tails[51], "预测期   1      1      ");

    // The formula count arrives as text, so one that is no number is refused.
    EXPECT_THROW(plan_text_export_text(g, n, "x", *plan_text_export_of(plan_kind::fqtd)), conversion_error);
    EXPECT_FALSE(plan_text_export_of(plan_kind::hmsh));
    EXPECT_FALSE(plan_text_export_of(plan_kind::xtjs));
}

TEST(plan_grid_export_test, a_name_without_txt_gets_it) {
    EXPECT_EQ(with_extension("/a/data", ".txt"), "/a/data.txt");
    EXPECT_EQ(with_extension("/a/data.txt", ".txt"), "/a/data.txt");
    // A name that has .txt ahead of another ending is left as it is.
    EXPECT_EQ(with_extension("/a/data.txt.bak", ".txt"), "/a/data.txt.bak");
}

}  // namespace
