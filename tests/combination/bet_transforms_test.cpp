// The transforms of the bet list: removing typed bets and compound neighbours, sorted and ordered
// digit bets, the way back from a data transform, and inputs refused before the list is touched.
#include <array>
#include <string>
#include <vector>

#include "combination/bet_transforms.h"
#include "shell/desktop.h"
#include "combination_fixture.h"
#include "scratch_folder.h"
#include "store/draw_tables.h"
#include "platform/files.h"
#include "shell/startup_objects.h"
#include "support/store/scoped_registration.h"

namespace {

using row_bytes = std::array<uint8_t, 8>;

// Fills the global list directly and does not tell the model, so captions are worth checking after
// a transform has run. ensure_rows comes first because the loop writes into the storage.
void set_bets(const std::vector<row_bytes>& rows) {
    combo_list.ensure_rows(static_cast<int64_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) combo_list.data()[i].bytes = rows[i];
    combo_count = static_cast<int32_t>(rows.size());
}

// The first k numbers of every bet.
std::vector<std::vector<int>> bets(int k) {
    std::vector<std::vector<int>> out;
    for (int32_t r = 1; r <= combo_count; ++r) {
        std::vector<int> bet;
        for (int j = 0; j < k; ++j) bet.push_back(combo_list[r].bytes[static_cast<std::size_t>(j)]);
        out.push_back(bet);
    }
    return out;
}

// The chosen transform and its map are globals, so they are put back to none and empty before the
// base tear-down; otherwise the next test would start inside a transform. The sound recorder is
// declared after the vector it writes to and is therefore destroyed before it.
class bet_transforms_test : public combination_fixture {
protected:
    void TearDown() override {
        data_transform_index = 0;
        transform_map_set.set_record_count(0);
        combination_fixture::TearDown();
    }
    std::vector<std::string> sounds;
    scratch_folder files;
    scoped_slot<std::function<void(const std::string&)>> sound{desktop().play_sound,
                                                               [this](const std::string& s) { sounds.push_back(s); }};
};

TEST_F(bet_transforms_test, removing_typed_bets_compares_number_by_number_and_keeps_the_order) {
    use_ssq();
    zh_model model;
    // The first and third bets have the same numbers but hit counts of 3 and 0. Both must go, as
    // the hit count takes no part in the comparison.
    set_bets({{1, 2, 3, 4, 5, 6, 3, 0},
              {7, 8, 9, 10, 11, 12, 1, 0},
              {1, 2, 3, 4, 5, 6, 0, 0},
              {2, 1, 3, 4, 5, 6, 0, 0},
              {20, 21, 22, 23, 24, 25, 0, 0}});
    // Switched on so that the removal can be seen to switch it off again.
    model.set_show_hit_column(1);
    // Dashes and blanks round the digits do not matter, and a line without any digit is skipped
    // instead of being refused.
    EXPECT_TRUE(n_zq_lczh(model, {"01 02 03 04 05 06", "", "  20-21-22-23-24-25 ", "abc"}));
    // Both copies of the first bet go; 2 1 3 .. holds the numbers in another order and stays.
    EXPECT_EQ(bets(6), (std::vector<std::vector<int>>{{7, 8, 9, 10, 11, 12}, {2, 1, 3, 4, 5, 6}}));
    EXPECT_EQ(model.show_hit_column(), 0);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共2注");
    EXPECT_EQ(sounds, std::vector<std::string>{"sound/chimes.wav"});

    EXPECT_TRUE(n_zq_lczh(model, {"07 08 09 10 11 12", "02 01 03 04 05 06"}));
    // Removing every bet is a normal result, reported with success and a count of 0.
    EXPECT_EQ(combo_count, 0);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共0注");
}

TEST_F(bet_transforms_test, a_line_with_too_few_digits_is_refused_before_any_bet_goes) {
    use_ssq();
    zh_model model;
    set_bets({{1, 2, 3, 4, 5, 6, 2, 0}, {12, 13, 14, 15, 16, 17, 1, 0}});
    model.set_show_hit_column(1);
    // "1,2,3,4,5,6" reads as 12, 34, 56 and has no fourth number.
    EXPECT_FALSE(n_zq_lczh(model, {"01 02 03 04 05 06", "1,2,3,4,5,6"}));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第2行号码组有误，请正确填入"});
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[1].bytes, (row_bytes{1, 2, 3, 4, 5, 6, 2, 0}));  // hit counts untouched too
    EXPECT_EQ(model.show_hit_column(), 1);
    EXPECT_TRUE(sounds.empty());

    // 2k - 1 digits are enough: the last number is one digit.
    EXPECT_EQ(read_removal_lines({"12 13 14 15 16 1"}, 6).bets, (std::vector<bet_numbers>{{12, 13, 14, 15, 16, 1, 0}}));
    // Signs other than digits are taken out, and a line left with nothing is dropped.
    EXPECT_EQ(digit_lines({"0 1-2", "", "x", "345"}), (std::vector<std::string>{"012", "345"}));
    EXPECT_EQ(removal_hint_line(6), "号码组格式如：01 02 03 04 05 06，当输完一条组号，可按回车键换行输入下一条组号。");
}

TEST_F(bet_transforms_test, the_removal_list_saves_and_loads_trimmed) {
    // The name comes back with the ending that was added, so the caller knows which file was
    // written. Each line is trimmed, while the blank one in the middle is kept.
    const std::string name = save_removal_file(files("kill"), {" 01 02 03 04 05 06 ", "", "07 08"});
    EXPECT_EQ(name, files("kill.txt"));
    EXPECT_EQ(read_file_bytes(name), "01 02 03 04 05 06\r\n\r\n07 08\r\n");
    // Plain LF and a last line without a line end must both be read.
    write_file_atomic(files("other.txt"), "  01 02\n03 04  ");
    EXPECT_EQ(read_removal_file(files("other.txt")), (std::vector<std::string>{"01 02", "03 04"}));
    EXPECT_EQ(save_removal_file(files("a.txt.bak"), {}), files("a.txt.bak"));
}

TEST_F(bet_transforms_test, compound_neighbours_go_when_their_first_places_stand_side_by_side) {
    use_three_digits();
    zh_model model;
    set_bets({{3, 5, 7, 0, 0, 0, 0, 0},    // places 2, 3, 4: goes
              {1, 3, 7, 0, 0, 0, 0, 0},    // places 1, 2, 4: stays
              {7, 5, 3, 0, 0, 0, 0, 0},    // the same places in another order: goes
              {5, 5, 7, 0, 0, 0, 0, 0},    // a repeated digit: stays
              {2, 1, 3, 0, 0, 0, 0, 0},    // 2 is not in the compound: stays
              {1, 2, 4, 0, 0, 0, 0, 0}});  // places 1, 2, 3 of the second compound: goes
    // In 1 3 5 7 9 the digit 3 has place 2, 5 has 3 and 7 has 4. 7 5 3 gives places 4, 3, 2, which
    // are side by side once sorted; 5 5 7 gives 3, 3, 4, which are not. Each compound is tried on
    // its own: 2 1 3 fails the second one as well, because 3 is missing there. The blank line is
    // no compound.
    n_lcfslh(model, {" 1 3 5 7 9 ", "", "124"});
    EXPECT_EQ(bets(3), (std::vector<std::vector<int>>{{1, 3, 7}, {5, 5, 7}, {2, 1, 3}}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共3注");
}

TEST_F(bet_transforms_test, sorted_and_ordered_digit_bets) {
    use_three_digits();
    zh_model model;
    set_bets({{3, 1, 2, 0, 0, 0, 0, 0}, {2, 1, 3, 0, 0, 0, 0, 0}, {1, 1, 2, 0, 0, 0, 0, 0}});
    model.set_show_hit_column(1);
    // 312 and 213 both sort to 123 and become one bet, and the results come out in ascending
    // order.
    n_dtoz(model);
    EXPECT_EQ(bets(3), (std::vector<std::vector<int>>{{1, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(model.show_hit_column(), 1);  // left as it was

    set_bets({{1, 1, 2, 0, 0, 0, 0, 0}});
    // A digit that occurs twice halves the six orders of three digits, so 112 gives three bets.
    n_ztod(model);
    EXPECT_EQ(bets(3), (std::vector<std::vector<int>>{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}}));
    // 090 and 900 are two orders of the same digits, so together they still give three bets, not
    // six.
    set_bets({{0, 9, 0, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0, 0}});
    n_ztod(model);
    EXPECT_EQ(bets(3), (std::vector<std::vector<int>>{{0, 0, 9}, {0, 9, 0}, {9, 0, 0}}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共3注");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(bet_transforms_test, digit_conversions_refuse_a_lotto_list) {
    use_ssq();
    zh_model model;
    set_bets({{33, 1, 2, 3, 4, 5, 0, 0}});
    // Both commands are called, and each must give its own message and leave the list alone.
    n_dtoz(model);
    n_ztod(model);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{transform_texts::digits_only, transform_texts::digits_only}));
    EXPECT_EQ(bets(6), (std::vector<std::vector<int>>{{33, 1, 2, 3, 4, 5}}));
    // Called without the command in front of it, the sorting step refuses by itself when a number
    // is above 9.
    EXPECT_FALSE(bets_to_sorted(6));  // 33 is no digit
}

TEST_F(bet_transforms_test, bets_go_back_through_the_map_row_of_the_chosen_issue) {
    use_ssq();
    zh_model model;
    set_bets({{1, 2, 3, 4, 5, 6, 0, 0}});
    // No transform is chosen yet, so the bets are already the original ones: a message, no change
    // and no sound.
    n_returntoysjg(model);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{transform_texts::already_original});
    EXPECT_EQ(bets(6), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_TRUE(sounds.empty());

    // Map row 1 turns n into 34 - n (the bet comes back sorted); the other rows change nothing.
    data_transform_index = 3;
    transform_map_set.set_record_count(3);
    // Field n of a map row holds what the number n turns into. Row 1 sends 1 to 33 and 6 to 28, so
    // a bet that went through another row would come back as it was.
    for (int32_t r = 1; r <= 3; ++r)
        for (int n = 1; n <= 33; ++n)
            transform_map_set.row(r).fields[static_cast<std::size_t>(n)] = r == 1 ? 34 - n : n;
    zh_controls& c = model.controls();
    // Four items face three map rows. Item 1 uses row 1 and item 2 row 2, while the first item and
    // the one not yet drawn both fall to the last row.
    c.cb_glqh_items = {"2003001", "2003002", "2003003", transform_texts::not_yet_drawn};
    c.cb_glqh_text = "2003002";  // item 1: row 1
    n_returntoysjg(model);
    EXPECT_EQ(bets(6), (std::vector<std::vector<int>>{{28, 29, 30, 31, 32, 33}}));
    EXPECT_EQ(sounds.size(), 1u);
    c.cb_glqh_text = transform_texts::not_yet_drawn;  // the last row
    EXPECT_EQ(transform_map_row(c.cb_glqh_text, 3), 3);
    EXPECT_EQ(transform_map_row("2003001", 0), 3);
    EXPECT_EQ(transform_map_row("2003003", 2), 2);
    EXPECT_EQ(transform_map_row("2003003", 9), 0);  // no such row: the bets stay
    // Row 0 stands for no row, and the call must leave the bets as they are.
    map_bets_back(0, 6);
    EXPECT_EQ(bets(6), (std::vector<std::vector<int>>{{28, 29, 30, 31, 32, 33}}));
    // Taking the bets back does not end the transform; the chosen index stays.
    EXPECT_EQ(data_transform_index, 3);
}

}  // namespace
