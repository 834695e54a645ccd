// The bet-list text file and the bet-list menu: the two writers, the lenient readers, a list
// saved and loaded again, the copy and its last line, the printout, adding, deleting and modifying a
// bet, the forecast row, and loads that fail without half-loading anything.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combination/bet_list_file.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_capacity.h"
#include "combination/zh_desktop.h"
#include "shell/desktop.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "store/settings.h"
#include "platform/files.h"
#include "support/store/scoped_registration.h"

namespace {

// Rows are read with the one-based operator[], as the window numbers its bets. The count is a
// parameter because the number of bets is kept apart from the list.
std::vector<std::array<uint8_t, 8>> rows_of(const tcombo_list& list, int32_t count) {
    std::vector<std::array<uint8_t, 8>> out;
    for (int32_t r = 1; r <= count; ++r) out.push_back(list[r].bytes);
    return out;
}

// ensure_rows has to come first, since the loop writes straight into the storage. data() counts
// from 0, so rows[0] becomes list[1].
tcombo_list list_of(const std::vector<std::array<uint8_t, 8>>& rows) {
    tcombo_list list;
    list.ensure_rows(static_cast<int64_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) list.data()[i].bytes = rows[i];
    return list;
}

// Every test works in its own temporary folder, named after the process and the test, so runs side
// by side do not meet in the same files. The folder is made after the base set-up and removed
// before the base tear-down.
class bet_list_file_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        folder =
            std::filesystem::temp_directory_path() / ("orvanta-bets-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        combination_fixture::TearDown();
    }
    // Builds the path and creates nothing, so it also serves for files that a test expects to be
    // absent.
    std::string file(const std::string& name) const { return (folder / name).string(); }
    static std::string text_of(const std::string& path) { return read_file_bytes(path); }

    std::filesystem::path folder;
};

TEST_F(bet_list_file_test, lotto_style_writes_one_bet_a_line_with_two_digit_numbers) {
    // The seventh byte of the first bet is a hit count of 4. It must not get into the text, so
    // both lines come out alike.
    const tcombo_list list = list_of({{1, 7, 12, 23, 30, 33, 4, 0}, {1, 7, 12, 23, 30, 33, 0, 0}});
    bet_text_format f;
    EXPECT_EQ(bet_text(list, 2, f), "01 07 12 23 30 33\r\n01 07 12 23 30 33\r\n");
    f.separator = ",";
    // The separator stands between numbers and not after the last one.
    EXPECT_EQ(bet_text(list, 1, f), "01,07,12,23,30,33\r\n");
    EXPECT_EQ(bet_text(list, 0, f), "");
}

TEST_F(bet_list_file_test, digit_style_lines_and_the_copy_without_a_last_line_end) {
    std::vector<std::array<uint8_t, 8>> rows;
    for (uint8_t i = 0; i < 7; ++i) rows.push_back({static_cast<uint8_t>(i), 0, 5, 0, 0, 0, 0, 0});
    const tcombo_list list = list_of(rows);
    // Three numbers to a bet and three bets to a line: seven bets make two full lines and a short
    // one.
    bet_text_format f{bet_text_style::digits, 3, 3};
    EXPECT_EQ(bet_text(list, 7, f), "005 105 205\r\n305 405 505\r\n605\r\n");  // the file
    // The switch concerns a last line that is not full. With six bets the second line is full and
    // keeps its line end even in the copy.
    f.end_short_line = false;
    EXPECT_EQ(bet_text(list, 7, f), "005 105 205\r\n305 405 505\r\n605");  // the copy: a short last line
    EXPECT_EQ(bet_text(list, 6, f), "005 105 205\r\n305 405 505\r\n");     // a full last line
}

TEST_F(bet_list_file_test, the_readers_are_lenient) {
    // A number past the sixth is dropped, as are blank lines and lines without digits. The last
    // line is read as a run of digits cut into pairs, its blanks ignored: 12345678901 gives 12,
    // 34, 56, 78, 90 and a single 1.
    const auto lotto = read_bet_text("01,02,03,04,05,06+07\n\n01 02 03 04 05 06:07\r\nabc\r\n1 2 3 4 5 6 7 8 9 0 1\n",
                                     6, bet_text_style::lotto);
    EXPECT_EQ(rows_of(lotto.rows, lotto.count),
              (std::vector<std::array<uint8_t, 8>>{{1, 2, 3, 4, 5, 6, 0, 0},
                                                   {1, 2, 3, 4, 5, 6, 0, 0},
                                                   {12, 34, 56, 78, 90, 1, 0, 0}}));  // two digits a number
    // Here the blanks do matter: each group between them is a bet when it has exactly three
    // digits. 45 is too short and 9012 too long, so both are skipped.
    const auto digits = read_bet_text("123 45 678 9012\n", 3, bet_text_style::digits);
    EXPECT_EQ(rows_of(digits.rows, digits.count),
              (std::vector<std::array<uint8_t, 8>>{{1, 2, 3, 0, 0, 0, 0, 0}, {6, 7, 8, 0, 0, 0, 0, 0}}));
    // In pairs, 1 2 3 4 5 6 gives 12, 34 and 56; the fourth number is then empty text, which is
    // what the quotes in the message enclose. The good first line does not save the call, and the
    // message counts lines from 1.
    try {
        read_bet_text("01 02 03 04 05 06\n1 2 3 4 5 6\n", 6, bet_text_style::lotto);
        ADD_FAILURE() << "no error";
    } catch (const conversion_error& e) {
        EXPECT_STREQ(e.what(), "“”不是有效的整数（组号文件第2行）");
    }
    // The ending is added to a name that has none. An ending that is already there stays, whatever
    // its letter case or kind.
    EXPECT_EQ(bet_file_name("组号"), "组号.txt");
    EXPECT_EQ(bet_file_name("a.TXT"), "a.TXT");
    EXPECT_EQ(bet_file_name("a.txt.bak"), "a.txt.bak");
}

TEST_F(bet_list_file_test, a_saved_list_loads_again_bet_for_bet) {
    use_ssq();
    zh_model model;
    std::vector<std::array<uint8_t, 8>> rows;
    // The list is for volume and does not hold proper tickets: i = 1 gives 2 29 30 31 32 32, with
    // 32 twice. Loading must hand such a bet back unchanged too.
    for (int i = 0; i < 25'000; ++i)
        rows.push_back({static_cast<uint8_t>(1 + i % 28), 29, 30, 31, 32, static_cast<uint8_t>(33 - i % 3), 0, 0});
    rows.push_back(rows.front());  // duplicates stay
    combo_list = list_of(rows);
    combo_count = static_cast<int32_t>(rows.size());
    // The name is passed without an ending, so the save itself has to arrive at saved.txt.
    save_bets_to(model, file("saved"));
    EXPECT_TRUE(file_exists(file("saved.txt")));
    // Empties the list in memory, so that whatever is compared below can have come from the file
    // alone.
    model.n_zq_clearzhClick();
    load_bets_from(model, file("saved.txt"));
    EXPECT_EQ(rows_of(combo_list, combo_count), rows);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共25001注");
    EXPECT_TRUE(model.controls().b_contfilter_enabled);
    // The count stands at one after a save and a load, so saving is not counted as loading
    // results.
    EXPECT_EQ(model.results_loaded(), 1);

    // An empty list is an empty file, and loads as an empty list.
    model.n_zq_clearzhClick();
    // The list was just cleared. No bets give no text at all, not even a line end.
    save_bets_to(model, file("empty.txt"));
    EXPECT_EQ(text_of(file("empty.txt")), "");
    load_bets_from(model, file("empty.txt"));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共0注");
}

TEST_F(bet_list_file_test, a_file_with_a_bad_line_loads_nothing) {
    use_ssq();
    zh_model model;
    // One bet is in the list beforehand, so a failed load that cleared or overwrote it would be
    // seen.
    combo_list = list_of({{5, 6, 7, 8, 9, 10, 0, 0}});
    combo_count = 1;
    // The bet was put straight into the globals, behind the model's back; this call tells the
    // model about it.
    model.bets_handed_over();
    // The second line has six digits, enough for three numbers of the six. The first line is good,
    // but it must not be loaded on its own.
    write_file_atomic(file("bad.txt"), "01 02 03 04 05 06\r\n07 08 09\r\n");
    load_bets_from(model, file("bad.txt"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"“”不是有效的整数（组号文件第2行）"});
    EXPECT_EQ(rows_of(combo_list, combo_count), (std::vector<std::array<uint8_t, 8>>{{5, 6, 7, 8, 9, 10, 0, 0}}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共1注");
    messages.clear();
    // A file that cannot be opened gives one message and likewise leaves the bet in place.
    load_bets_from(model, file("missing.txt"));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(combo_count, 1);
}

TEST_F(bet_list_file_test, adding_deleting_and_modifying_one_bet) {
    use_ssq();
    zh_model model;
    std::vector<std::string> sounds;
    // Replaces the sound player with a recorder. The vector is declared first because the lambda
    // writes into it by reference.
    scoped_slot<std::function<void(const std::string&)>> chime(desktop().play_sound,
                                                               [&](const std::string& s) { sounds.push_back(s); });
    EXPECT_EQ(bet_entry_mask(6), "!99-99-99-99-99-99;1;_");
    add_bet(model, "01-07-12-23-30-33");
    // A one-digit number may be padded with a blank, as the entry mask leaves it: " 2" reads as 2.
    add_bet(model, " 2- 3- 4- 5- 6- 7");
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{2, 3, 4, 5, 6, 7, 0, 0}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共2注");
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/chimes.wav", "sound/chimes.wav"}));
    // The third field is blank, so the message quotes empty text. Unlike the file reader's message
    // it names no line, as one bet is typed at a time.
    add_bet(model, "01-07-  -23-30-33");  // a field that is no number: the list as it was
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"“”不是有效的整数"});

    combo_list[1].bytes[6] = 3;  // a hit count
    // The entry text shows the six numbers and leaves out the hit count in the seventh byte.
    EXPECT_EQ(bet_entry_text(combo_list[1], 6), "01-07-12-23-30-33");
    modify_bet(model, 1, "09-10-11-12-13-14");
    EXPECT_EQ(combo_list[1].bytes, (std::array<uint8_t, 8>{9, 10, 11, 12, 13, 14, 3, 0}));  // the hit count stays
    messages.clear();
    // Bets are numbered from 1, so 0 means that none is chosen, and 3 is past the end of two bets.
    // Both calls ask for a choice and change nothing.
    modify_bet(model, 0, "09-10-11-12-13-14");
    delete_bet(model, 3);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{bet_texts::choose_to_modify, bet_texts::choose_to_delete}));
    delete_bet(model, 1);
    EXPECT_EQ(combo_count, 1);
    // The second bet has moved up to number 1.
    EXPECT_EQ(combo_list[1].bytes, (std::array<uint8_t, 8>{2, 3, 4, 5, 6, 7, 0, 0}));
}

TEST_F(bet_list_file_test, deleting_bet_ten_thousand_brings_the_last_one_onto_page_one) {
    use_ssq();
    zh_model model;
    // One bet more than a page holds. The last differs from the others and carries a hit count of
    // 5, so it can be recognised after it moves.
    std::vector<std::array<uint8_t, 8>> rows(10'001, {1, 2, 3, 4, 5, 6, 0, 0});
    rows.back() = {7, 8, 9, 10, 11, 12, 5, 0};
    combo_list = list_of(rows);
    combo_count = 10'001;
    model.bets_handed_over();
    delete_bet(model, 10'000);
    // The list is now exactly one page long, so the page count must fall from two to one together
    // with the number of bets.
    EXPECT_EQ(combo_count, 10'000);
    EXPECT_EQ(combo_list[10'000].bytes, rows.back());  // with its hit count
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第1页/ 1页");
}

TEST_F(bet_list_file_test, the_forecast_row_holds_the_chosen_bet_and_goes_again) {
    use_ssq();
    zh_model model;
    int told = 0;
    // Counts how often the chart pages are told that the draws have changed.
    scoped_slot<std::function<void()>> charts(zh_desktop().chart_pages_draws_changed, [&] { ++told; });
    combo_list = list_of({{1, 2, 3, 4, 5, 6, 0, 0}, {7, 8, 9, 10, 11, 12, 0, 0}});
    combo_count = 2;
    model.bets_handed_over();
    const int32_t rows = work_set.record_count();
    // The current record is set to a known place, because adding a forecast row must not move it;
    // this is compared further down.
    work_set.set_rec_no(50);
    // No bet is chosen, so there is a message, no row is added and the chart pages are not told.
    add_to_forecast(model, 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{bet_texts::choose_a_bet});
    add_to_forecast(model, 1);
    // The second call fills the same forecast row again instead of adding another one after it.
    add_to_forecast(model, 2);
    ASSERT_EQ(work_set.record_count(), rows + 1);  // one forecast row, the second bet
    const tdm_record& f = work_set.row(rows + 1);
    EXPECT_EQ(f.fields[0], forecast_issue);
    // Fields 1 to 6 are the numbers of the bet. The 1 and 2 behind them do not come from the bet,
    // whose last two bytes are 0.
    EXPECT_EQ((std::vector<int32_t>(f.fields.begin() + 1, f.fields.begin() + 9)),
              (std::vector<int32_t>{7, 8, 9, 10, 11, 12, 1, 2}));
    EXPECT_EQ(work_set.rec_no(), 50);
    // Two for the two successful adds. The first clear below makes it three, and the second finds
    // no row.
    EXPECT_EQ(told, 2);
    clear_forecast(model);
    EXPECT_EQ(work_set.record_count(), rows);
    clear_forecast(model);  // none left: nothing happens, nobody is told
    EXPECT_EQ(told, 3);
}

TEST_F(bet_list_file_test, a_digit_line_holds_at_least_one_bet) {
    use_three_digits();
    zh_model model;
    std::vector<std::string> copied;
    scoped_slot<std::function<void(std::string)>> clipboard(desktop().to_clipboard,
                                                            [&](std::string t) { copied.push_back(std::move(t)); });
    std::vector<std::array<uint8_t, 8>> rows;
    for (int i = 0; i < 12; ++i) {
        const auto d = static_cast<uint8_t>(i % 10);
        rows.push_back({d, d, d, 0, 0, 0, 0, 0});
    }
    combo_list = list_of(rows);
    combo_count = 12;
    // Twelve bets at ten to a line: a full line with its line end, then a short one without, as
    // this is the copy.
    const std::string ten_and_two = "000 111 222 333 444 555 666 777 888 999\r\n000 111";
    // The count lives in a global that outlasts the test, so it is put back at the end. The checks
    // in between are EXPECTs, since a failing ASSERT would leave before that happens.
    const int32_t saved = cpdatainfo.i_zh_count_per_row;

    // A count below 1 in the settings (a damaged file) is taken as 10, not as a line per bet or none.
    for (const int32_t stored : {0, -4}) {
        cpdatainfo.i_zh_count_per_row = stored;
        EXPECT_EQ(bets_per_line(), 10) << stored;
        copy_bets(model);
        EXPECT_EQ(copied.back(), ten_and_two) << stored;
    }

    // 组号格式 refuses a count that is no number or below 1 and keeps the one it had.
    cpdatainfo.i_zh_count_per_row = 3;
    // The entries share one setting and run in order: 3 survives the three refusals, and the
    // accepted 4 comes last so that it does not disturb them. Blanks round a number are allowed.
    const struct {
        const char* typed;
        int32_t kept;
        std::vector<std::string> told;
    } typed[] = {
        {"0", 3, {"每排注数必须大于0"}},
        {"-2", 3, {"每排注数必须大于0"}},
        {"x", 3, {"“x”不是有效的整数"}},
        {" 4 ", 4, {}},
    };
    for (const auto& t : typed) {
        messages.clear();
        set_bets_per_line(t.typed);
        EXPECT_EQ(cpdatainfo.i_zh_count_per_row, t.kept) << t.typed;
        EXPECT_EQ(messages.texts(), t.told) << t.typed;
    }
    cpdatainfo.i_zh_count_per_row = saved;
}

TEST_F(bet_list_file_test, copy_asks_before_a_very_long_list_and_print_shows_the_text) {
    use_three_digits();
    zh_model model;
    std::vector<std::string> copied;
    std::vector<std::string> shown;
    scoped_slot<std::function<void(std::string)>> clipboard(desktop().to_clipboard,
                                                            [&](std::string t) { copied.push_back(std::move(t)); });
    // The file is read during the call, so the test does not depend on it being there after the
    // viewer returns.
    scoped_slot<std::function<void(const std::string&, const std::string&)>> viewer(
        desktop().show_text_file,
        [&](const std::string&, const std::string& path) { shown.push_back(read_file_bytes(path)); });
    cpdatainfo.i_zh_count_per_row = 3;
    combo_list = list_of(
        {{3, 0, 5, 0, 0, 0, 0, 0}, {1, 1, 2, 0, 0, 0, 0, 0}, {9, 8, 7, 0, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0, 0, 0}});
    combo_count = 4;
    copy_bets(model);
    // Printing goes through a text file and so keeps the line end after the short last line, which
    // the copy of the same bets leaves out.
    print_bets(model, separator_of("无"));
    EXPECT_EQ(copied, std::vector<std::string>{"305 112 987\r\n450"});
    EXPECT_EQ(shown, std::vector<std::string>{"305 112 987\r\n450\r\n"});
    cpdatainfo.i_zh_count_per_row = 10;

    // One bet above the limit brings up the question. The rows are made to exist, but their
    // contents do not matter because the answer is No.
    combo_count = large_text_bets + 1;
    combo_list.ensure_rows(combo_count);
    copy_bets(model);  // No
    // Still just the copy from before: after a No the clipboard is not touched.
    EXPECT_EQ(copied.size(), 1u);
    EXPECT_EQ(messages.log.back().kind, "yes_no");
    // The menu words for a blank and for nothing are translated; a sign such as + stands for
    // itself.
    EXPECT_EQ(separator_of("空格"), " ");
    EXPECT_EQ(separator_of("+"), "+");
}

}  // namespace
