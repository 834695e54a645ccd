// "田野走势图": the matrix of a style (created when missing, checked when read), the files of
// "修改", "另存为" and "载入", and the picture of the drawn positions over the matrix on the real
// 双色球 history.
#include <gtest/gtest.h>

#include "charts/field_trend_image.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"

namespace {

class field_matrix_files : public program_folder_test {};

TEST_F(field_matrix_files, a_missing_style_matrix_is_written_as_01_to_36) {
    // The index picks the file, so 3 means save/mb_tyd3.jz; the name is only the text stored on
    // its first line.
    const hns_file_read read = load_field_matrix(3, "田野走势图4");
    ASSERT_TRUE(read.matrix) << read.error;
    EXPECT_EQ(read.matrix->name, "田野走势图4");
    EXPECT_EQ(read.matrix->columns, 6);
    EXPECT_EQ(read.matrix->rows, 6);
    for (int32_t k = 0; k < 36; ++k) EXPECT_EQ(read.matrix->at(k), k + 1);
    // The 40 bytes reach just into the second matrix row: 13 for the name line in GBK, 6 for the
    // two size lines, 20 for the first row with its trailing blank and line end, and the 0 of 07.
    EXPECT_EQ(read_file_bytes(path("save/mb_tyd3.jz")).substr(0, 40),
              utf8_to_gbk("田野走势图4\r\n6\r\n6\r\n01 02 03 04 05 06 \r\n07 ").substr(0, 40));
}

TEST_F(field_matrix_files, dialog_cells_are_written_with_two_digits_and_load_like_the_plain_form) {
    jzset_result typed;
    typed.columns = 3;
    typed.rows = 2;
    typed.name = "小矩阵";
    typed.cells.fill(jzset_empty_cell);
    const char* texts[3][2] = {{"7", "10"}, {"空", "5"}, {"123", "1"}};  // [column][row]
    // Dialog cells lie column by column with a fixed stride of 10, so column 1, row 1 goes to
    // index 11 although this matrix has only two rows.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) typed.cells[static_cast<std::size_t>(c * 10 + r)] = texts[c][r];
    const field_matrix_edit edit = field_matrix_from_dialog(typed);
    ASSERT_TRUE(edit.error.empty()) << edit.error;
    // Written row by row, the empty cell becomes 99 and 123 comes out as 23; a matrix file holding
    // 100 is refused instead, as the next test shows.
    EXPECT_EQ(edit.text, "小矩阵\r\n3\r\n2\r\n07 99 23 \r\n10 05 01 \r\n");

    // The same matrix through "另存为": plain values, read back alike.
    write_file_atomic(path("modified.jz"), utf8_to_gbk(edit.text));
    write_file_atomic(path("saved.jz"), utf8_to_gbk(field_matrix_plain_text(edit.matrix)));
    EXPECT_EQ(field_matrix_plain_text(edit.matrix), "小矩阵\r\n3\r\n2\r\n7 99 23 \r\n10 5 1 \r\n");
    const field_matrix_load a = field_matrix_from_file(path("modified.jz"));
    const field_matrix_load b = field_matrix_from_file(path("saved.jz"));
    ASSERT_TRUE(a.error.empty() && b.error.empty());
    EXPECT_EQ(a.matrix.order, b.matrix.order);
    // hns_matrix counts along rows, so index 1 is row 0, column 1; the same cell is index 10 in
    // the dialog's order below.
    EXPECT_EQ(a.matrix.at(1), hns_empty_cell);

    // The dialog filled again shows the empty cell as "空".
    const jzset_request again = field_matrix_request(edit.matrix);
    EXPECT_EQ((*again.cells)[10], "空");
    EXPECT_EQ((*again.cells)[0], "7");

    typed.cells[0] = "七";
    EXPECT_EQ(field_matrix_from_dialog(typed).error, "“七”不是有效的整数");
}

TEST_F(field_matrix_files, loading_keeps_the_rows_asked_for_and_refuses_what_is_no_matrix) {
    // The header asks for two rows and a third follows; the loaded text is cut to the header, so 5
    // 6 is gone.
    write_file_atomic(path("long.jz"), utf8_to_gbk("长\r\n2\r\n2\r\n1 2 \r\n3 4 \r\n5 6 \r\n"));
    const field_matrix_load kept = field_matrix_from_file(path("long.jz"));
    ASSERT_TRUE(kept.error.empty()) << kept.error;
    EXPECT_EQ(kept.text, "长\r\n2\r\n2\r\n1 2 \r\n3 4 \r\n");

    struct refused {
        const char* text;
        const char* message;
    };
    // Each row reaches a different check. 11 by 2 makes only 22 cells, so the limit of 10 per side
    // refuses it, not the limit of 100; 0 columns fails the minimum of one.
    const refused cases[] = {{"坏\r\n两\r\n2\r\n", "矩阵文件格式有误，无法载入"},
                             {"宽\r\n11\r\n2\r\n", "矩阵的行数和列数都不能大于10"},
                             {"大\r\n2\r\n1\r\n1 100 \r\n", "矩阵中的号码必须在0到99之间"},
                             {"零\r\n0\r\n3\r\n", "行乘列不能大于100，且行数和列数至少为1"}};
    for (const refused& r : cases) {
        write_file_atomic(path("bad.jz"), utf8_to_gbk(r.text));
        EXPECT_EQ(field_matrix_from_file(path("bad.jz")).error, r.message) << r.text;
        // The style file now exists, so load_field_matrix has to judge its contents rather than
        // write the default, and must answer with the same message.
        write_file_atomic(path("save/mb_tyd0.jz"), utf8_to_gbk(r.text));
        EXPECT_EQ(load_field_matrix(0, "x").error, r.message);
    }
    EXPECT_FALSE(field_matrix_from_file(path("none.jz")).error.empty());
}

class field_trend_image : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // lottery_types is global, so the whole entry is kept here and put back in TearDown; a
        // test must leave cur_lottery_type alone, because it picks the entry both times.
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].name = "双色球";
        set_zone_labels();
    }
    void TearDown() override {
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    // Returns the column of the first picked cell of block k, counted from 0 within the block, or
    // -1 without one. The block limits come from m, so m needs the same column count as the matrix
    // last laid out.
    int32_t ball_column(const hns_matrix& m, int32_t k, int32_t row) {
        const image_group block = field_frame(m).groups[static_cast<std::size_t>(k)];
        for (int32_t c = block.first; c < block.first + block.count; ++c)
            if (grid.cell(c, row).tag == image_picked) return c - block.first;
        return -1;
    }
    t_s_grid grid{image_grid_columns, image_grid_rows};

private:
    tcpstyle saved_type_;
};

TEST_F(field_trend_image, seven_blocks_under_the_default_matrix_with_34_in_the_last_column) {
    use_draws(6, 1, {{1, 8, 15, 22, 29, 34, 16}, {3, 4, 5, 6, 7, 36, 2}});
    const hns_matrix m = default_field_matrix("田野走势图1");
    const image_grid_place place = lay_field_image(grid, m, false, {0, 0, 940, 510});
    const image_frame f = field_frame(m);
    ASSERT_EQ(f.groups.size(), 7u);
    // One issue column, seven blocks of six and a separating column between neighbours: 1 + 42 + 6
    // = 49. The seven fixed rows are the title and six matrix rows.
    EXPECT_EQ(place.used_cols, 49);
    EXPECT_EQ(grid.fixed_rows, 7);
    EXPECT_EQ(grid.get_text(1, 0), "红号1");
    EXPECT_EQ(grid.get_text(43, 0), "蓝号");
    EXPECT_EQ(grid.get_text(1, 1), "01");
    EXPECT_EQ(grid.get_text(6, 6), "36");
    EXPECT_EQ(grid.get_text(43, 2), "07");
    const int32_t first = grid.fixed_rows;
    EXPECT_EQ(grid.get_text(0, first), "1");
    EXPECT_EQ(ball_column(m, 0, first), 0);  // 01
    EXPECT_EQ(ball_column(m, 1, first), 1);  // 08
    EXPECT_EQ(ball_column(m, 5, first), 3);  // 34 is in column 4 (from 1)
    EXPECT_EQ(grid.get_text(f.groups[5].first + 3, first), "34");
    EXPECT_EQ(grid.cell(f.groups[5].first + 3, first).ball_index, 5);
    EXPECT_EQ(grid.get_text(0, first + 2), "选号区");

    // A matrix without 34 puts it in the block's last column.
    hns_matrix small = m;
    // Index 33 is the cell of 34, since the default matrix starts with 1 at index 0.
    small.order[33] = hns_empty_cell;
    lay_field_image(grid, small, false, {0, 0, 940, 510});
    EXPECT_EQ(ball_column(small, 5, first), 5);
    EXPECT_EQ(grid.get_text(f.groups[5].first + 3, 6), "");
}

TEST_F(field_trend_image, the_blue_block_heads_only_the_cells_of_the_blue_numbers) {
    use_draws(6, 1, {{1, 8, 15, 22, 29, 34, 16}}, 1, 33, 16);
    const hns_matrix m = default_field_matrix("x");
    lay_field_image(grid, m, false, {0, 0, 940, 510});
    const int32_t blue = field_frame(m).groups[6].first;
    EXPECT_EQ(grid.get_text(blue, 1), "01");
    EXPECT_EQ(grid.get_text(blue + 3, 3), "16");  // row 3, column 4 of the matrix
    EXPECT_EQ(grid.get_text(blue + 4, 3), "");    // 17 is no blue number
    EXPECT_EQ(grid.get_text(blue + 5, 6), "");    // nor 36
    // The red blocks keep the whole matrix, and the blue ball its cell.
    EXPECT_EQ(grid.get_text(1 + 4, 3), "17");
    EXPECT_EQ(ball_column(m, 6, grid.fixed_rows), 3);
}

TEST_F(field_trend_image, tail_analysis_titles_end_in_wei_and_look_numbers_up_by_their_last_digit) {
    use_draws(6, 1, {{23, 8, 15, 22, 29, 34, 16}});
    const hns_matrix m = default_field_matrix("x");
    lay_field_image(grid, m, true, {0, 0, 940, 510});
    EXPECT_EQ(grid.get_text(1, 0), "红号1尾");
    EXPECT_EQ(grid.get_text(43, 0), "蓝号尾");
    EXPECT_EQ(ball_column(m, 0, 7), 2);  // 23 as 3
    // Row 7 is the first draw row, and column 3 is the block's start 1 plus ball column 2. The
    // ball shows the bare digit, not 23 or 03.
    EXPECT_EQ(grid.get_text(3, 7), "3");
}

TEST_F(field_trend_image, the_newest_draws_fill_the_view_on_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const hns_matrix m = default_field_matrix("x");
    const image_grid_place place = lay_field_image(grid, m, false, {0, 0, 940, 510});
    const int32_t newest = grid.fixed_rows + grid.visible_rows - 2;
    // The last visible row is the selection row, so visible_rows - 1 draws fit above it: with 100
    // draws and 20 visible rows, records 82 to 100 are shown.
    EXPECT_EQ(place.first_row, work_set.record_count() - grid.visible_rows + 2);
    EXPECT_EQ(grid.get_text(0, newest), std::to_string(at(work_set.record_count(), 0)));
    EXPECT_EQ(grid.get_text(0, newest + 1), "选号区");
    // Lines join the balls of consecutive draws in each block.
    const image_group b = field_frame(m).groups[0];
    const t_s_cell& upper = grid.cell(b.first + ball_column(m, 0, newest - 1), newest - 1);
    // The older draw's cell holds the address of the newer one's, so the link points downwards and
    // the comparison is by identity, not contents.
    EXPECT_EQ(upper.link_target, &grid.cell(b.first + ball_column(m, 0, newest), newest));

    // Ten columns: eight positions fit, and the note says so.
    hns_matrix wide = m;
    wide.columns = 10;
    wide.rows = 4;
    use_draws(9, 0, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    EXPECT_EQ(field_frame(wide).groups.size(), 8u);
    EXPECT_EQ(image_cut_note(field_frame(wide)), "图宽超出92列，只显示前8组（共9组）");
    // Eight blocks of ten need 1 + 80 + 7 = 88 columns; a ninth would bring that to 99, past the
    // limit of 92.
    EXPECT_EQ(lay_field_image(grid, wide, false, {0, 0, 940, 510}).used_cols, 88);
}

}  // namespace
