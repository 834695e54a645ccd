// The tab "关联分析" and the dialog "关联统计" on the real 双色球 history: the conditions as the user
// sets them, refused combos and indicators, the indicator columns, a column handed to the analysis
// window with work_set rebuilt afterwards (also when the window raises), the export of the next
// draws, and the dialog's memo; Qt's model checker watches the grid throughout. With ORVANTA_SCREENSHOTS
// set they leave pictures.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

#include "charts/association_grid.h"
#include "charts/moredb_state.h"
#include "charts/ui/association_grid_model.h"
#include "charts/ui/glfx_tab.h"
#include "charts/ui/install.h"
#include "charts/ui/tf_moredb.h"
#include "charts/ui/tf_gltj.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "shell/dialog_requests.h"
#include "ssq_history_state.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"

namespace {

// Drives the tab through its named child widgets and reads results back from the grid model, the
// label and the recorded messages. A test types into combos or indicator edits, presses a button,
// then compares the grid with work_set, which the base fixture fills with history. Combo changes
// take effect when editing finishes, while indicator changes wait for the button b_glfx_ok. Modal
// windows and requests are answered by handlers that must be in place before the click that needs
// them. The objects build on one another, so SetUp creates context, tab and checker in that order.
class association_tab : public ssq_history_state {
protected:
    void SetUp() override {
        ssq_history_state::SetUp();
        context_ = std::make_unique<moredb_tab_context>(moredb_tab_context{state_, {}, {}});
        // The tab is given the context by reference, so context_ is declared before tab_ and
        // outlives it, even when members are destroyed without TearDown.
        tab_ = std::make_unique<glfx_tab>(nullptr, *context_);
        tab_->resize(1280, 720);
        // Qt's model checker watches the grid through every test (a failed check ends the program).
        tester_ = std::make_unique<QAbstractItemModelTester>(const_cast<association_grid_model*>(&tab_->model()),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        // The checker goes first because it is attached to the model inside the tab; the tab goes
        // before the base fixture takes the history down.
        tester_.reset();
        tab_.reset();
        ssq_history_state::TearDown();
    }
    QComboBox* combo(const char* name) { return child<QComboBox>(tab_.get(), name); }
    // Setting the text from code does not make Qt emit editingFinished, so the helper emits it to
    // stand for the user leaving the field. The combo has to be editable, since lineEdit() is null
    // otherwise.
    void choose(const char* name, const QString& text) {
        QComboBox* c = combo(name);
        c->setCurrentText(text);
        emit c->lineEdit()->editingFinished();
    }
    // Ticks indicator k and types its formula, with k from 1. Nothing is applied yet: the test
    // still has to press b_glfx_ok. The joined names are temporaries that live until the end of
    // each statement, long enough for the lookup.
    void use_indicator(int k, const char* formula) {
        const std::string n = std::to_string(k);
        child<QCheckBox>(tab_.get(), ("cb_glfx_zb" + n).c_str())->setChecked(true);
        child<QLineEdit>(tab_.get(), ("e_glfx_zb" + n + "_choice").c_str())->setText(formula);
    }
    const association_grid& grid() { return tab_->model().grid(); }
    std::string label() { return child<QLabel>(tab_.get(), "l_glfx")->text().toStdString(); }

    recording_messages rec;
    moredb_state state_;
    std::unique_ptr<moredb_tab_context> context_;
    std::unique_ptr<glfx_tab> tab_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(association_tab, all_combos_on_all_match_every_draw_with_one_next_draw_fewer) {
    const int32_t r = work_set.record_count();
    tab_->tab_shown();
    EXPECT_EQ(grid().match_count(), r);
    // Two halves of 8 columns: the issue, six red numbers and the blue one for the matching draw,
    // then the same for the draw after it.
    EXPECT_EQ(grid().column_count(), 16);
    // The newest draw has no successor, so with r matches the second series has r - 1 draws.
    EXPECT_EQ(label(), "本期系列共有" + std::to_string(r) + "条;下期系列共有" + std::to_string(r - 1) + "条");
    EXPECT_EQ(grid().header(7), "蓝号");
    save_screenshot(tab_.get(), "association_tab");

    // 主号不对位 with 05 twice: every draw holding 05.
    choose("cb_glfx_1", "05");
    choose("cb_glfx_2", "05");
    child<QCheckBox>(tab_.get(), "cb_glfx_bdw")->click();
    // Counted straight from work_set as an independent check. Field 0 is the issue, so the balls
    // are fields 1 to 6, and since a number is drawn at most once per draw, each draw adds 0 or 1.
    int32_t holding = 0;
    for (int32_t row = 1; row <= r; ++row)
        for (int i = 1; i <= 6; ++i) holding += work_set.row(row).fields[static_cast<std::size_t>(i)] == 5 ? 1 : 0;
    EXPECT_EQ(grid().match_count(), holding);
    // Combo 7 on a 6 + 1 type compares the extra number.
    child<QCheckBox>(tab_.get(), "cb_glfx_bdw")->click();
    // The first two combos go back to all so that the extra number is the one condition left.
    choose("cb_glfx_1", "all");
    choose("cb_glfx_2", "all");
    choose("cb_glfx_7", "16");
    // Without a match the loop below would pass without checking anything. Index 6 is the extra
    // number, after the main numbers at 0 to 5.
    ASSERT_GT(grid().match_count(), 0);
    for (const association_row& row : grid().rows) EXPECT_EQ(row.now.numbers[6], 16);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(association_tab, refused_combos_and_indicators_leave_the_grid) {
    tab_->tab_shown();
    // The refused text must leave this count alone, so it is taken while the combos are still on
    // all.
    const int32_t before = grid().match_count();
    choose("cb_glfx_1", "x5");
    EXPECT_TRUE(rec.saw("请输入all或数字。"));
    EXPECT_EQ(grid().match_count(), before);
    // The bad text is replaced first, so the next message can be put down to the empty formula
    // alone.
    choose("cb_glfx_1", "all");
    use_indicator(2, "");
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    // The message names the indicator by its place, here the second, and the grid keeps its 16
    // columns.
    EXPECT_TRUE(rec.saw("指标二输入有误或为空"));
    EXPECT_EQ(grid().column_count(), 16);
    // Ticking alone changes nothing until "确定".
    EXPECT_TRUE(child<QLineEdit>(tab_.get(), "e_glfx_zb2_choice")->isEnabled());
    // Ticking opens the formula edit but not the values edit beside it.
    EXPECT_FALSE(child<QLineEdit>(tab_.get(), "e_glfx_zb2_qz")->isEnabled());
}

TEST_F(association_tab, ok_says_what_it_needs_with_no_indicator_and_drops_unticked_ones) {
    tab_->tab_shown();
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    // Comparing the whole list also proves that one press gives exactly one message.
    EXPECT_EQ(rec.texts(), std::vector<std::string>{association_no_indicator_text});
    EXPECT_EQ(grid().column_count(), 16);
    // Unticking the one in use and pressing 确定 takes its columns away, without a word.
    use_indicator(1, "z_hz");
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    // One indicator adds a column to each half: 2 × (8 + 1) = 18.
    EXPECT_EQ(grid().column_count(), 18);
    child<QCheckBox>(tab_.get(), "cb_glfx_zb1")->setChecked(false);
    // The message from the first press is dropped, so the empty log below speaks for the last
    // press alone. Nothing is ticked in either case, but this time there are columns to remove,
    // and that happens silently.
    rec.clear();
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(grid().column_count(), 16);
}

TEST_F(association_tab, indicators_one_and_three_give_two_columns_in_each_half) {
    use_indicator(1, "z_hz");
    // The blanks around the name are deliberate: the picker's caption further down shows the
    // formula without them.
    use_indicator(3, " z_num1 ");
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    EXPECT_TRUE(rec.log.empty());
    // 8 fixed columns plus 2 indicators. The second half therefore starts at column 10, and its
    // first indicator is at 10 + 8 = 18.
    EXPECT_EQ(grid().half_width(), 10);
    EXPECT_EQ(grid().header(8), "指标1");
    // Headings count the indicators in use, not their places on the tab, so the third indicator is
    // headed 指标2 when the second is unticked.
    EXPECT_EQ(grid().header(9), "指标2");
    EXPECT_EQ(grid().header(18), "指标1");
    // Grid rows count from 0 and work_set rows from 1. Grid row 0 pairs draw 1 with draw 2, so
    // columns 9 and 19 show the first ball of each.
    EXPECT_EQ(grid().cell(0, 9), std::to_string(work_set.row(1).fields[1]));
    EXPECT_EQ(grid().cell(0, 19), std::to_string(work_set.row(2).fields[1]));

    // Values picked for indicator 三 filter the draws; the values edit shows them.
    provided_request<value_choice_request> picker([](const value_choice_request& r) {
        EXPECT_EQ(r.caption, "z_num1(取值选择)");
        EXPECT_FALSE(r.tolerance_shown);
        return std::optional<value_choice_result>(value_choice_result{.values = {1, 2}});
    });
    // The press asks for a value_choice_request, which the handler above answers at once with 1
    // and 2. The edit then lists each value followed by two blanks.
    child<QPushButton>(tab_.get(), "b_glfx_zb3_qz")->click();
    EXPECT_EQ(child<QLineEdit>(tab_.get(), "e_glfx_zb3_qz")->text().toStdString(), "1  2  ");
    // The picked values filter only after this press. z_num1 is the first ball, so each remaining
    // draw must start with 1 or 2.
    child<QPushButton>(tab_.get(), "b_glfx_ok")->click();
    ASSERT_GT(grid().match_count(), 0);
    for (const association_row& row : grid().rows) EXPECT_LE(row.now.numbers[0], 2);
    save_screenshot(tab_.get(), "association_tab_indicators");
}

TEST_F(association_tab, a_column_goes_to_the_analysis_window_and_work_set_is_rebuilt) {
    const int32_t r = work_set.record_count();
    choose("cb_glfx_1", "01");
    const int32_t matches = grid().match_count();
    int calls = 0;
    provided_request<series_analysis_request> window([&](const series_analysis_request& req) {
        ++calls;
        // While the window is asked, work_set holds the draws that follow the matches. The count
        // is one below the matches because one of them, which can only be the newest draw, has no
        // follower; other history data could change that.
        EXPECT_EQ(work_set.record_count(), matches - 1);  // the next draws of the matches
        EXPECT_EQ(req.caption, "红号2");
        EXPECT_EQ(req.values->size(), static_cast<std::size_t>(matches - 1));
        // A ball column is not computed from a formula, so none is passed on.
        EXPECT_EQ(req.formula_text, std::string());
    });
    // The view must be on screen for a double click to land on a cell.
    tab_->show();
    auto* view = child<QTableView>(tab_.get(), "sg_glfx");
    double_click_item(view, 0, 0);
    double_click_item(view, 0, grid().half_width());
    EXPECT_EQ(calls, 0);  // issue columns do nothing
    // Columns count from the start of the half: 0 is the issue, 1 the first red number, 2 the
    // second, hence the caption 红号2.
    double_click_item(view, 0, grid().half_width() + 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(work_set.record_count(), r);
    // The count alone could match by chance, so the last issue is compared with base_set as well.
    EXPECT_EQ(work_set.row(r).fields[0], base_set.row(r).fields[0]);

    provided_request<series_analysis_request> raising(
        [](const series_analysis_request&) { throw std::runtime_error("window failed"); });
    // This handler takes over from the first one while it lives. The exception passes through the
    // double click, so work_set has to be put back on that way out too.
    EXPECT_THROW(double_click_item(view, 0, 1), std::runtime_error);
    EXPECT_EQ(work_set.record_count(), r);
}

TEST_F(association_tab, export_writes_the_next_draws_and_a_cancel_writes_nothing) {
    QTemporaryDir folder;
    tab_->tab_shown();
    const std::string path = folder.path().toStdString() + "/next";
    // An empty optional stands for a cancelled file dialog. Answers are queued before the press
    // because the press uses them at once.
    rec.files.push_back(std::nullopt);
    press(tab_.get(), "b_glfx_next_dc");
    EXPECT_FALSE(file_exists(path + ".txt"));
    rec.files.push_back(path);
    // The answer no leaves out the extra number, which is why a line ends after six cells.
    rec.answers.push_back(answer::no);
    press(tab_.get(), "b_glfx_next_dc");
    const std::string text = read_file_bytes(path + ".txt");
    // Draw 1 is followed by draw 2, so the export starts with the issue of row 2.
    const std::string first = std::to_string(work_set.row(2).fields[0]) + " ";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), work_set.record_count() - 1);
    // Lines end in CR LF, and the - 1 takes off the CR. With a seven-digit issue, 8 characters and
    // 6 × 3 more give 26, so the LF is at position 27.
    EXPECT_EQ(text.find('\n') - 1, first.size() + 6 * 3);  // six two-digit cells
}

TEST_F(association_tab, association_statistics_count_what_follows_the_group) {
    tab_->tab_shown();
    choose("cb_glfx_1", "05");
    Tf_gltj* dialog = f_gltj();
    std::string memo;
    // Registered before the click that opens the dialog, because that click does not return until
    // the dialog closes. The callback copies the memo and must press Button1, or the test would
    // hang.
    when_open(dialog, [&] {
        memo = child<QPlainTextEdit>(dialog, "Memo1")->toPlainText().toStdString();
        save_screenshot(dialog, "association_statistics");
        child<QPushButton>(dialog, "Button1")->click();
    });
    child<QPushButton>(tab_.get(), "b_glfx_tj")->click();
    EXPECT_EQ(memo.substr(0, memo.find('\n')), "号码组05，all，all，all，all，all，定位，期号尾：all");
    EXPECT_NE(memo.find("01（"), std::string::npos);

    // 05 and 05 unpositioned match nothing here: every count is 0.
    association_group g;
    g.numbers[1] = 5;
    g.numbers[2] = 5;
    g.unpositioned = true;
    dialog->start(g);
    const std::string none = child<QPlainTextEdit>(dialog, "Memo1")->toPlainText().toStdString();
    EXPECT_NE(none.find("01（0），02（0），"), std::string::npos);
    EXPECT_EQ(none.find("（1）"), std::string::npos);
    // An end issue no draw has leaves the memo.
    child<QComboBox>(dialog, "cb_qsto")->addItem("1");
    child<QComboBox>(dialog, "cb_qsto")->setCurrentText("1");
    // Comparing the full text shows that the unknown issue neither clears nor recounts the memo.
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "Memo1")->toPlainText().toStdString(), none);
}

TEST_F(association_tab, the_extra_charts_page_shows_the_tab_on_its_sheet) {
    QTemporaryDir folder;
    // The folder is global to the program, so the old one is kept and put back after the page is
    // gone.
    const std::string previous = app_dir();
    set_app_dir(folder.path().toStdString());
    register_moredb_tabs();
    {
        Tf_moredb page;
        page.resize(1280, 760);
        page.show();
        // Sheet 1 holds ts_glfx. Bringing it to the front fills the grid with all draws, without a
        // direct call to tab_shown().
        child<QTabWidget>(&page, "pc_moredb")->setCurrentIndex(1);
        auto* tab = dynamic_cast<glfx_tab*>(page.tab("ts_glfx"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->model().grid().match_count(), work_set.record_count());
        EXPECT_TRUE(child<QPushButton>(&page, "b_glfx_tj")->isVisible());
        save_screenshot(&page, "association_tab_in_page");
    }
    set_app_dir(previous);
}

}  // namespace
