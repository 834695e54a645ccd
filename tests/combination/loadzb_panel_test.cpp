// The 常用指标 panel: its catalogue, the tabs and the summary, the grid it draws, what a click or a
// hover means, and the catalogues the program ships, every formula of which must work on draws
// of its play-way shape.
#include "support/platform/build_paths.h"
#include "combination/loadzb_panel.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "combination/loadzb_actions.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "store/paint/grid_test_canvas.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "formula/codes/indicator_codes.h"
#include "formula/codes/system_indicator_sets.h"
#include "formula/tmycompiler.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

// Small catalogue with the irregular forms the parser must take: blanks round a group name,
// several blanks before a formula, an empty line, and an indicator without a caption. It yields
// two groups with five indicators, so seven display lines: A at 0, its rows at 1 to 3, B at 4, its
// rows at 5 and 6.
const char* const two_groups =
    "  <<<A  \r\n"
    "和值 z_hz\r\n"
    "跨度   z_kd  \r\n"
    "\r\n"
    "z_ac\r\n"
    "<<<B\r\n"
    "奇数个数 z_jsgs\r\n"
    "大数个数 z_dsgs\r\n";

// Each test starts with the catalogue taken and drawn once. Rows and panel are separate: ticks and
// values live in rows, which is passed to the calls that need it, while the panel holds the lines,
// tabs, scroll position and grid.
class loadzb : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        panel.take(rows, parse_loadzb_catalogue(two_groups));
        // Drawing gives the grid its cells and bounds. Clicks, hints and at() work from these, so
        // they have to follow a draw.
        panel.draw(rows, canvas, {800, 600});
    }
    // The centre of the cell of a column on a display line shown in the grid.
    tpoint at(loadzb_column c, int32_t line) const {
        const int32_t r = line - panel.vertical().position + 2;
        const t_s_cell& cell = panel.grid().cell(static_cast<int32_t>(c), r);
        // Cell positions are relative to the grid, so its bounds are added, and the horizontal
        // scroll is taken off to get a point in the image.
        return {panel.grid().bounds.left + cell.left - panel.grid().scroll_x + cell.width / 2,
                panel.grid().bounds.top + cell.top + cell.height / 2};
    }

    tloadzbinfo rows;
    loadzb_panel panel;
    recording_canvas canvas;
};

TEST_F(loadzb, reads_groups_and_indicators_into_tabs_rows_and_lines) {
    ASSERT_EQ(rows.row_count(), 5);
    EXPECT_EQ(rows.rows[1].caption, "跨度");
    EXPECT_EQ(rows.rows[1].formula, "z_kd");
    EXPECT_EQ(rows.rows[2].caption, "");  // a line without a blank is all formula
    EXPECT_EQ(rows.rows[2].formula, "z_ac");
    EXPECT_EQ(panel.tabs(), (std::vector<std::string>{"A", "B", "取值汇总"}));
    ASSERT_EQ(panel.line_count(), 7);
    EXPECT_EQ(panel.lines()[0].row, -1);
    EXPECT_EQ(panel.lines()[4].text, "B");
    EXPECT_EQ(panel.lines()[5].row, 3);
    EXPECT_EQ(panel.vertical().max, 7);

    panel.choose_tab(1);  // B's header becomes the first line shown
    // The position is one-based: B's header is lines()[4], so it comes to the top at position 5.
    EXPECT_EQ(panel.vertical().position, 5);
    panel.draw(rows, canvas, {800, 600});
    EXPECT_EQ(panel.grid().cell(0, 1).text, "B");
    panel.choose_tab(2);  // "取值汇总" moves nothing
    EXPECT_EQ(panel.vertical().position, 5);

    // Reading again keeps the ticks of the rows but not their values.
    rows.rows[0].chosen = 1;
    rows.rows[0].values = {100};
    panel.take(rows, parse_loadzb_catalogue(two_groups));
    EXPECT_EQ(rows.rows[0].chosen, 1);
    EXPECT_EQ(rows.rows[0].value_count(), 0);

    std::string many;
    for (int i = 0; i < 2000; ++i) many += "x" + std::to_string(i) + " z_hz\n";
    // Reading stops at 1800 display lines; the rest of a longer catalogue is left out.
    EXPECT_EQ(parse_loadzb_catalogue(many).lines.size(), 1800u);
}

TEST_F(loadzb, draws_five_columns_with_groups_across_them) {
    // A reference, so the checks after a later draw see the new cells without fetching the grid
    // again.
    const t_s_grid& g = panel.grid();
    EXPECT_EQ(g.cols_drawn, 5);
    // A margin of 10 on every side of the 800 by 600 image.
    EXPECT_EQ(g.bounds, (trect{10, 10, 790, 590}));
    const std::vector<std::string> head = {"选", "指标名称", "取", "取值显示", "容错"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.cell(c, 0).text, head[static_cast<std::size_t>(c)]);
    EXPECT_EQ(g.col_width(2), 22);
    // The width comes from a fixed sample text and not from the captions in the catalogue, which
    // are shorter.
    EXPECT_EQ(g.col_width(1), canvas.text_extent("除3余0号码个数遗漏值     ").width);
    EXPECT_EQ(g.row_height(3), 22);
    EXPECT_EQ(g.cell(0, 1).text, "A");  // the header line spans the row
    EXPECT_EQ(g.cell(0, 1).merged, 1);
    EXPECT_EQ(g.cell(1, 2).text, "和值");
    EXPECT_EQ(g.cell(2, 2).text, "取");
    EXPECT_EQ(panel.rows_shown(), 8);  // the header and seven lines

    rows.rows[0].values = {21, 100, 183};
    panel.draw(rows, canvas, {800, 600});
    // Each value is followed by a blank, the last one included.
    EXPECT_EQ(g.cell(3, 2).text, "21 100 183 ");

    // A short image shows the lines that fit: (150 - 20 - 22) / 22 rows below the header.
    panel.draw(rows, canvas, {800, 150});
    // 108 / 22 gives 4 whole lines, and the header makes 5. A line that would fit only in part is
    // not counted.
    EXPECT_EQ(panel.rows_shown(), 1 + (150 - 20 - 22) / 22);
}

TEST_F(loadzb, clicks_toggle_the_two_boxes_and_ignore_headers_and_empty_space) {
    const auto hit = panel.hit_at(at(loadzb_column::choose, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->row, 0);
    EXPECT_TRUE(panel.toggle(rows, *hit));
    EXPECT_EQ(rows.rows[0].chosen, 1);
    panel.toggle(rows, *hit);
    EXPECT_EQ(rows.rows[0].chosen, 0);  // twice: unticked again

    const auto tol = panel.hit_at(at(loadzb_column::tolerance, 5));
    ASSERT_TRUE(tol);
    panel.toggle(rows, *tol);
    EXPECT_EQ(rows.rows[3].tolerance, 1);

    EXPECT_FALSE(panel.hit_at(at(loadzb_column::choose, 0)));  // a group header line
    EXPECT_FALSE(panel.hit_at({20, 15}));                      // the header row
    // Eight rows of 22 end at 10 + 176 = 186, and the point lies at 208.
    EXPECT_FALSE(panel.hit_at({20, 10 + 22 * 9}));             // below the last line
    EXPECT_FALSE(panel.hit_at({790, 50}));                     // right of the five columns
    const auto name = panel.hit_at(at(loadzb_column::name, 2));
    ASSERT_TRUE(name);
    // The name cell is a valid hit with a row, but it has no box: toggle returns false, and the
    // caller can tell such a click from a tick.
    EXPECT_FALSE(panel.toggle(rows, *name));
}

TEST_F(loadzb, hints_name_the_indicator_per_column) {
    // The caption of the row is worked into the text of every column, so one line is enough to
    // check all five. A group header has no row and gives no hint.
    EXPECT_EQ(panel.hint_at(rows, at(loadzb_column::choose, 1))->text, "勾选此处,将和值纳入过滤条件");
    const auto name = panel.hint_at(rows, at(loadzb_column::name, 1));
    EXPECT_EQ(name->text, "和值");
    EXPECT_TRUE(name->hand_cursor);
    EXPECT_EQ(panel.hint_at(rows, at(loadzb_column::pick, 1))->text, "给和值取值");
    EXPECT_EQ(panel.hint_at(rows, at(loadzb_column::shown_values, 1))->text,
              "显示和值已取的值,点击此处可通过键盘赋值或设定范围");
    EXPECT_EQ(panel.hint_at(rows, at(loadzb_column::tolerance, 1))->text, "勾选此处,将和值纳入容错范围");
    EXPECT_FALSE(panel.hint_at(rows, at(loadzb_column::name, 0)));
}

TEST_F(loadzb, sums_up_the_chosen_rows_by_group) {
    // All three rows of A are ticked but only two have values, hence the one condition without
    // values. B has no ticked row and gets no line of its own.
    for (int i : {0, 1, 2}) rows.rows[static_cast<std::size_t>(i)].chosen = 1;
    rows.rows[0].values = {100};
    rows.rows[1].values = {5};
    EXPECT_EQ(panel.summary(rows), (std::vector<std::string>{"常用指标中，总共选定条件：3个，其中有1个条件未取值", "",
                                                             "A组共选定条件：3个，其中有1个条件未取值"}));
    // With a value in every ticked row the second half of the sentence disappears, in the total as
    // well as in the groups.
    rows.rows[2].values = {3};
    rows.rows[4].chosen = 1;
    rows.rows[4].values = {2};
    EXPECT_EQ(panel.summary(rows), (std::vector<std::string>{"常用指标中，总共选定条件：4个", "", "A组共选定条件：3个",
                                                             "B组共选定条件：1个"}));
}

TEST_F(loadzb, the_pickers_open_on_the_indicators_range_over_the_draws) {
    // 21 is 1 + 2 + ... + 6 and 183 is 28 + ... + 33, the least and greatest sums of six different
    // numbers from 1 to 33. The range found over the draws must lie within them.
    const auto range = loadzb_indicator_range("z_hz");
    ASSERT_TRUE(range);
    EXPECT_GE(range->low, 21);
    EXPECT_LE(range->high, 183);
    EXPECT_FALSE(loadzb_indicator_range("z_no_such"));
    EXPECT_TRUE(messages.saw("无权限使用该指标，或指标有误"));

    // A copy, so the values stored in it below leave rows.rows[0] empty for the request made
    // without values.
    tloadzbinfo_data row = rows.rows[0];
    EXPECT_EQ(loadzb_pick_range(row, *range).low, range->low);
    row.values = {range->low - 1, 100};  // a stored value outside the range widens it
    // The value one below the range is enough to open the upper end to 2000, although 100 itself
    // needs no more room.
    EXPECT_EQ(loadzb_pick_range(row, *range).high, 2000);

    // Without stored values the request starts from the indicator's range; with them it runs from
    // 90 to 110, the ends of what is stored.
    const quick_pick_request none = loadzb_quick_pick_request(rows.rows[0], *range);
    EXPECT_EQ(none.from_text, std::to_string(range->low));
    EXPECT_EQ(none.caption, "和值");
    row.values = {90, 100, 110};
    const quick_pick_request some = loadzb_quick_pick_request(row, *range);
    EXPECT_EQ(some.from_text, "90");
    EXPECT_EQ(some.to_text, "110");
    EXPECT_EQ(some.values_text, "90 100 110 ");
}

TEST_F(loadzb, a_missing_catalogue_is_reported_and_keeps_the_rows) {
    zh_model model;
    model.FormCreate();
    // The counts of main and extra numbers choose the catalogue: 6 and 1 lead to
    // zhzbcollect_p61.zbc.
    work_main_count = 6;
    work_extra_count = 1;
    model.loadzbcollect();
    EXPECT_TRUE(messages.saw("vava中缺少常用指标的相关文件。"));
    EXPECT_EQ(model.loadzb_rows().row_count(), 0);

    // Written as GBK, the encoding the catalogues are stored in.
    write_file_atomic(path("database/zhzbcollect_p61.zbc"), utf8_to_gbk(two_groups));
    model.loadzbcollect();
    EXPECT_EQ(model.loadzb_rows().row_count(), 5);
    EXPECT_EQ(model.loadzb().tabs().back(), "取值汇总");
    std::filesystem::remove(path("database/zhzbcollect_p61.zbc"));
    messages.clear();
    model.loadzbcollect();
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"vava中缺少常用指标的相关文件。"}));
    // When the file is gone again, the tabs are cleared but the rows read earlier stay.
    EXPECT_EQ(model.loadzb_rows().row_count(), 5);
    EXPECT_TRUE(model.loadzb().tabs().empty());
}

// ---- The shipped catalogues ----

class shipped_catalogues : public combination_fixture {
protected:
    // Random draws of k main and m extra numbers, as a combination game over 1..33 (extra 1..16)
    // or a digit game over 0..9.
    void use_random_draws(int k, int m, bool digits) {
        // The seed comes from the shape, 61 for 6 + 1, so a shape gets the same draws in every run
        // and a failing formula can be looked at again.
        std::mt19937 rng(static_cast<unsigned>(k * 10 + m));
        std::vector<std::vector<int32_t>> draws;
        for (int d = 0; d < 300; ++d) {
            std::vector<int32_t> row;
            if (digits) {
                // Digits are drawn one by one, so they may repeat, and they stay in the order
                // drawn.
                for (int i = 0; i < k + m; ++i) row.push_back(static_cast<int32_t>(rng() % 10));
            } else {
                std::vector<int32_t> pool(33);
                for (int i = 0; i < 33; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
                // Taking the first k of a shuffled pool gives main numbers without repeats; they
                // are then sorted. The extra numbers are drawn singly and may repeat.
                std::shuffle(pool.begin(), pool.end(), rng);
                row.assign(pool.begin(), pool.begin() + k);
                std::sort(row.begin(), row.end());
                for (int i = 0; i < m; ++i) row.push_back(static_cast<int32_t>(1 + rng() % 16));
            }
            draws.push_back(row);
        }
        set_type(digits ? "数字" : "乐透", !digits, digits ? "" : "红号", "蓝号");
        use_draws(k, m, draws, digits ? 0 : 1, digits ? 9 : 33, digits ? 9 : 16);
        // Comes last, once the game type and the draws it is to work with are in place.
        prepare_evaluation_context();
    }
};

TEST_F(shipped_catalogues, every_play_way_shape_has_one_whose_formulas_work_on_its_draws) {
    const std::string folder = shipped_files_folder() + "/database/";
    for (int k = 1; k <= 7; ++k) {
        for (int m = 0; m <= 7; ++m) {
            const std::string file = folder + "zhzbcollect_p" + std::to_string(k) + std::to_string(m) + ".zbc";
            ASSERT_TRUE(file_exists(file)) << file;
            const std::string bytes = read_file_bytes(file);
            // Decoding and encoding again gives the same bytes only if nothing was lost on the
            // way, which bytes that are not GBK would not survive.
            EXPECT_EQ(utf8_to_gbk(gbk_to_utf8(bytes)), bytes) << file << " is GBK text";
            const loadzb_catalogue c = parse_loadzb_catalogue(gbk_to_utf8(bytes));
            ASSERT_FALSE(c.groups.empty()) << file;
            EXPECT_EQ(c.lines.front().row, -1) << file << " starts with a group";
            // The group for the extra numbers closes the catalogue exactly when the shape has such
            // numbers, so the check works both ways.
            EXPECT_EQ(c.groups.back() == "副区指标", m > 0) << file;
            // The shape decides the file and not the kind of game, so one catalogue has to work
            // for digit games and combination games alike.
            for (const bool digits : {false, true}) {
                use_random_draws(k, m, digits);
                for (const loadzb_catalogue_entry& e : c.indicators) {
                    EXPECT_FALSE(e.caption.empty()) << file << ": " << e.formula;
                    work_set.last();
                    tnode_cell tree = formula_compiler.compile(e.formula);
                    // A nil tree means the formula did not compile. The assertion is fatal because
                    // the range below needs a tree.
                    ASSERT_FALSE(tree.is_nil()) << file << ": " << e.formula << (digits ? " (digits)" : "");
                    int32_t low = range_start_min, high = range_start_max;
                    // Runs the formula over all the draws, from record 1 to the last, and updates
                    // low and high in place.
                    EXPECT_NO_THROW(formula_range_min_max(tree, 1, work_set.record_count(), low, high))
                        << file << ": " << e.formula;
                    EXPECT_LE(low, high) << file << ": " << e.formula;
                }
            }
        }
    }
}

TEST_F(shipped_catalogues, every_play_way_shape_has_system_indicator_sets_of_its_own_indicators) {
    const std::string folder = shipped_files_folder() + "/database/";
    for (int k = 1; k <= shape_max_main; ++k) {
        for (int m = 0; m <= shape_max_extra; ++m) {
            const std::string file = folder + sys_indicator_sets_name(k, m);
            ASSERT_TRUE(file_exists(file)) << file;
            const std::vector<tzbcollect_node> sets = parse_indicator_sets(gbk_to_utf8(read_file_bytes(file)));
            // The shipped files are what the tool writes: orvanta_write_system_indicator_sets program/database.
            EXPECT_EQ(indicator_sets_text(sets), indicator_sets_text(system_indicator_sets(k, m))) << file;
            ASSERT_FALSE(sets.empty()) << file;
            EXPECT_EQ(sets.back().name == "副区指标", m > 0) << file;
            use_random_draws(k, m, false);
            work_set.last();
            for (const tzbcollect_node& set : sets) {
                for (int32_t i = 0; i < set.entry_count; ++i) {
                    const std::string& code = set.entries[static_cast<std::size_t>(i)].code;
                    // A code containing "f_" must not appear in a shape without extra numbers.
                    EXPECT_EQ(code.find("f_") != std::string::npos && m == 0, false) << file << ": " << code;
                    // get_zb_value answers zb_unknown_code for a code it does not know, so each
                    // code listed must be one that can be evaluated.
                    EXPECT_NE(get_zb_value(code), zb_unknown_code) << file << ": " << code;
                }
            }
        }
    }
}

}  // namespace
