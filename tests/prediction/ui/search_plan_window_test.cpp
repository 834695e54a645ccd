// The 追号攻略 page over the real 双色球 history, with its two dialogs: what a plan item shows,
// which controls run the engine, the formula buttons and the text export, the plan-item editor and
// the formula library browser.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "prediction/install.h"
#include "prediction/plan_formula_search.h"
#include "prediction/search_plan_bet_list.h"
#include "prediction/search_plan_page.h"
#include "prediction/ui/tf_zhgl.h"
#include "prediction/ui/tf_zhgl_searchgs.h"
#include "prediction/ui/tf_zhgl_ssjh_editor.h"
#include "shell/ui/tf_memo.h"
#include "shell/ui/tf_qh.h"
#include "prediction/ui/tf_zhgl_ssjh_gs_library.h"
#include "shell/desktop.h"
#include "shell/messages_ids.h"
#include "shell/store_edit_guard.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/condition_records.h"
#include "combination/zh_model.h"
#include "prediction/ssjh_library.h"
#include "prediction/zhgl_items.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"

namespace {

// Runs the plan page against a known set of plan items and checks that its controls, the stored
// items and the text result agree. SetUp replaces the global items and the formula library and
// loads a history; open_page then builds a new page, which reads those globals as it opens. Tests
// that need other items or another lottery therefore change them first and open the page
// afterwards. A click on a control usually stores into the selected item and runs the plan again,
// so tests look at the item, the edit and the memo together. TearDown destroys the page before it
// puts the globals back.
class search_plan_window_test : public work_set_fixture {
protected:
    // Copies of the items, the library and the type are taken before they are changed. The history
    // is loaded after the type is set and the evaluation context after the history. No page is
    // created here, so a test can still change the starting state.
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_items_ = zhgl_ssjh_items();
        saved_library_ = ssjh_gs_library();
        saved_type_ = lottery_types[cur_lottery_type];
        tcpstyle& t = lottery_types[cur_lottery_type];
        t.name = "双色球";
        t.lotto_style = 1;
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        // Starts from an empty store and fills the slots 0 to 2, so the list has exactly three
        // entries and their formulas are known.
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
        add_item(0, "不定位胆码", "不定位胆码", "ref(z_hz,1)*3.7$ref(z_num1,2)");
        add_item(1, "尾胆", "尾胆", "ref(z_hz,1)*1.7");
        add_item(2, "和值", "和值 z_hz", "ref(z_hz,1)*2.3");
        // Stores a style that this fixed-style type does not keep: selecting the item later must
        // set it to 0.
        zhgl_ssjh_items().data[1].b_ssjh_style = 1;
        ssjh_gs_library().clear();
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-zhgl-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // The page goes first, while the items and the type it works with are still those of the test.
    // The bet step is emptied because tests install lambdas there that refer to their own local
    // counters, which no longer exist by now.
    void TearDown() override {
        page.reset();
        search_plan_bet_step() = nullptr;
        zhgl_ssjh_items() = saved_items_;
        ssjh_gs_library() = saved_library_;
        lottery_types[cur_lottery_type] = saved_type_;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }
    // Writes one slot and fills only the first scheme's formula, so the other schemes stay empty.
    // The 5 and the 6 are the values that appear in the memo as a 5-issue plan with 6 numbers.
    static void add_item(int i, const char* name, const char* type, const char* formula) {
        tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[static_cast<std::size_t>(i)];
        d.str_ssjh_mm = name;
        d.str_ssjh_item_type = type;
        d.a_str_ssjh_gs[0] = formula;
        d.i_ssjh_zq = 5;
        d.i_ssjh_hmgs = 6;
    }
    // The fixed size keeps the layout and the screenshots comparable, and the pending events are
    // handled so that the page is laid out before it is read or clicked.
    void open_page() {
        page = std::make_unique<Tf_zhgl>();
        page->resize(1260, 700);
        page->show();
        QApplication::processEvents();
    }
    // Selects by a click on the list, as a user would, so the page's own handling of the selection
    // runs.
    void select(int row) { click_item(on_page<QListWidget>("lb_ssjh_item_style"), row); }
    // A widget of the page by its object name.
    template <class T>
    T* on_page(const char* name) const {
        // Needs an open page: before open_page there is no widget to search in.
        return child<T>(page.get(), name);
    }
    QString memo() const { return on_page<QPlainTextEdit>("m_ssjh")->toPlainText(); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    recording_messages messages;
    // Owned by the test: built by open_page and destroyed in TearDown, unlike the dialogs, which
    // are shared instances.
    std::unique_ptr<Tf_zhgl> page;

private:
    tzhgl_ssjh_item saved_items_;
    std::vector<tzhgl_ssjh_gs_library> saved_library_;
    tcpstyle saved_type_;
    std::filesystem::path folder_;
};

// The page must show a finished run as soon as it opens, without a click. The memo's first line is
// built from the selected item: its name, 6 numbers and 5 issues.
TEST_F(search_plan_window_test, the_page_shows_the_first_item_and_its_plans) {
    open_page();
    ASSERT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->count(), 3);
    EXPECT_TRUE(memo().startsWith(QStringLiteral("【双色球】预测 <不定位胆码> 定6码 5期计划")));
    EXPECT_TRUE(memo().contains(QStringLiteral("计划进行中")));
    EXPECT_TRUE(memo().contains(QStringLiteral("正确率:")));
    // Six main numbers: no bet panel and no box for it, and no bet list.
    EXPECT_FALSE(on_page<QWidget>("p_zh_result")->isVisible());
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号："));
    EXPECT_FALSE(on_page<QCheckBox>("cb_ssjh_getzh")->isVisible());
    // The start issue: the first of the last 20 draws.
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().toInt(),
              work_set.row(work_set.record_count() - 19).fields[0]);
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_gs")->text(), QStringLiteral("ref(z_hz,1)*3.7$ref(z_num1,2)"));
    save_screenshot(page.get(), "zhgl_page");
    select(2);
    EXPECT_TRUE(memo().startsWith(QStringLiteral("【双色球】预测 <和值> 定6个值 5期计划")));
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
}

// The items are changed behind the page's back, and the two messages then do different things. A
// lottery change reloads the list, goes back to row 0 and empties the start issue; a draw change
// runs the plan, which shows the new formula and fills the start issue again.
TEST_F(search_plan_window_test, a_type_change_reloads_the_list_and_a_draw_change_runs_again) {
    open_page();
    select(2);
    // An emptied slot is no longer an item, so the list shrinks from three entries to two. Row 2
    // was selected, which makes the return to row 0 visible.
    zhgl_ssjh_items().data[2] = tzhgl_ssjh_item_data{};
    zhgl_ssjh_items().data[0].a_str_ssjh_gs[0] = "ref(z_hz,1)*9.1";
    page->handle_message(msg_lottery_changed);
    EXPECT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->count(), 2);
    EXPECT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->currentRow(), 0);
    EXPECT_TRUE(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().isEmpty());
    page->handle_message(msg_draws_changed);
    EXPECT_TRUE(memo().contains(QStringLiteral("当前使用的公式:ref(z_hz,1)*9.1")));
    EXPECT_FALSE(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().isEmpty());
}

TEST_F(search_plan_window_test, without_items_the_page_says_how_to_add_one_and_every_formula_button_says_why) {
    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    open_page();
    EXPECT_EQ(memo().toStdString(), no_plan_items_hint);
    EXPECT_TRUE(messages.log.empty());
    save_screenshot(page.get(), "zhgl_page_without_items");
    // With a formula in the edit, the missing item is the only thing left that the buttons can
    // object to.
    on_page<QLineEdit>("e_ssjh_gs")->setText(QStringLiteral("ref(z_hz,1)*3.7"));
    // The log is cleared for each button, so each one must give exactly this one message.
    // Afterwards the item store, the library and the hint in the memo must be as before.
    for (const char* button : {"b_ssjh_apply", "b_ssjh_search", "b_cond", "b_ssjh_savegs", "b_ssjh_rand"}) {
        messages.clear();
        on_page<QPushButton>(button)->click();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{no_plan_item_text}) << button;
    }
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 0);
    EXPECT_TRUE(ssjh_gs_library().empty());
    EXPECT_EQ(memo().toStdString(), no_plan_items_hint);
}

// Starts without items and adds one through the editor. The new item has no formula, so one is
// made up for it; the store, the edit and the memo must all show the same text.
TEST_F(search_plan_window_test, the_first_item_added_gets_a_made_up_formula_and_runs_without_a_message) {
    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    open_page();
    auto* editor = shared_instance<Tf_zhgl_ssjh_editor>();
    when_open(editor, [&] {
        // Empties the shared editor's list, so the line added next is the only one handed back.
        child<QListWidget>(editor, "lb_jhxm")->clear();
        child<QComboBox>(editor, "combo_jhlx")->setCurrentIndex(3);  // 杀尾
        child<QPushButton>(editor, "b_add")->click();
        child<QPushButton>(editor, "b_ok")->click();
    });
    on_page<QPushButton>("b_ssjh_editor")->click();
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
    ASSERT_EQ(zhgl_item_count(zhgl_ssjh_items()), 1);
    const std::string made = zhgl_ssjh_items().data[0].a_str_ssjh_gs[0];
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_gs")->text().toStdString(), made);
    EXPECT_TRUE(memo().contains(QString::fromStdString("当前使用的公式:" + made)));
    EXPECT_TRUE(memo().contains(QStringLiteral("正确率:")));
}

TEST_F(search_plan_window_test, an_item_store_that_did_not_load_refuses_and_nothing_changes) {
    // Every store is reported as not loaded. This has to be in place before the page opens,
    // because the refusal already appears while it opens. The call returns the previous check,
    // which the last line of the test puts back.
    const store_edits_check previous = set_store_edits_check([](store_id) { return false; });
    open_page();
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_TRUE(messages.saw(store_not_loaded_text(zhgl_xml_store)));
    on_page<QLineEdit>("e_ssjh_gs")->setText(QStringLiteral("ref(z_num2,1)*7.1"));
    on_page<QPushButton>("b_ssjh_apply")->click();
    // The edit holds another formula, but the item keeps its own: Apply must not write into a
    // store that was not loaded.
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], "ref(z_hz,1)*3.7$ref(z_num1,2)");
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_hmgs, 6);
    set_store_edits_check(previous);
}

// A lottery with three digits from 0 to 9 has a bet panel, unlike the six-number game of SetUp.
// Type, history and context are changed before the page opens, and an item with one formula for
// each position, separated by ~, is added as a fourth entry.
TEST_F(search_plan_window_test, a_three_digit_game_shows_the_bet_panel) {
    lottery_types[cur_lottery_type].name = "福彩3D";
    lottery_types[cur_lottery_type].lotto_style = 0;
    use_history("fc3d.txt", 3, 0, 0, 9, 0);
    prepare_evaluation_context();
    add_item(3, "直选复式", "直选复式", "ref(z_hz,1)*3.7~ref(z_num2,1)*1.9~ref(z_num3,2)*2.3");
    open_page();
    select(3);
    EXPECT_TRUE(on_page<QWidget>("p_zh_result")->isVisible());
    EXPECT_TRUE(memo().contains(QStringLiteral("<直选复式> 定6码")));
    EXPECT_TRUE(memo().contains(QStringLiteral("计划进行中")));
    // The run ends with its bet list: six digits a position, 216 tuples.
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号：216注"));
    // The list is laid out five bets to a row: 216 / 5 gives 43 full rows with 215 bets, and the
    // last bet needs one more, so 44 lines. This counts on the row setting being 5.
    EXPECT_EQ(on_page<QPlainTextEdit>("m_zh_result")->toPlainText().split('\n').size(), 216 / 5 + 1);
    save_screenshot(page.get(), "zhgl_page_fc3d");
}

// For this type the style box is locked, and merely selecting the item writes the fixed style into
// it, replacing the 1 stored in SetUp. The next item shows that the box is unlocked again.
TEST_F(search_plan_window_test, a_fixed_style_type_shows_its_style_and_stores_it) {
    open_page();
    select(1);
    EXPECT_EQ(on_page<QComboBox>("combo_ssjh_style")->currentText(), QStringLiteral("定码"));
    EXPECT_FALSE(on_page<QComboBox>("combo_ssjh_style")->isEnabled());
    EXPECT_EQ(zhgl_ssjh_items().data[1].b_ssjh_style, 0);
    select(2);
    EXPECT_TRUE(on_page<QComboBox>("combo_ssjh_style")->isEnabled());
}

TEST_F(search_plan_window_test, typing_runs_on_every_key_release) {
    open_page();
    int runs = 0;
    // The counter takes the place of the step that builds the bet list at the end of a run, so it
    // counts completed runs.
    search_plan_bet_step() = [&] { ++runs; };
    // clear() changes the text without a key, so it must not count as a run. The two digits then
    // give two runs, the first with 3 and the second with 30.
    on_page<QLineEdit>("e_ssjh_qs")->clear();
    QTest::keyClicks(on_page<QLineEdit>("e_ssjh_qs"), QStringLiteral("30"));
    EXPECT_EQ(runs, 2);
    // 30 draws with both ends included start at record_count - 29.
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().toInt(),
              work_set.row(work_set.record_count() - 29).fields[0]);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_qs, 30);
    // A text that is no integer: the message, and nothing runs.
    QTest::keyClicks(on_page<QLineEdit>("e_ssjh_zq"), QStringLiteral("x"));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(messages.saw_containing("不是有效的整数"));
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_zq, 5);
}

// Follows one formula through the edit, the item and the memo for each way of setting it. An empty
// formula is not an error here: Apply and a change of scheme both make one up, without a message.
TEST_F(search_plan_window_test, the_formula_buttons_apply_and_an_empty_scheme_gets_a_made_up_formula) {
    open_page();
    on_page<QLineEdit>("e_ssjh_gs")->setText(QStringLiteral("ref(z_num2,1)*7.1"));
    on_page<QPushButton>("b_ssjh_apply")->click();
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], "ref(z_num2,1)*7.1");
    EXPECT_TRUE(memo().contains(QStringLiteral("当前使用的公式:ref(z_num2,1)*7.1")));
    // 随机生成公式 makes up a formula for the item's 33 values (four formulas of one group), puts
    // it into the edit, stores and runs it.
    on_page<QLineEdit>("e_ssjh_gs")->clear();
    on_page<QPushButton>("b_ssjh_rand")->click();
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
    const std::string made = on_page<QLineEdit>("e_ssjh_gs")->text().toStdString();
    // Three $ signs separate four formulas, and without a ~ they all belong to one group.
    EXPECT_EQ(std::count(made.begin(), made.end(), '$'), 3);
    EXPECT_EQ(made.find('~'), std::string::npos);
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], made);
    EXPECT_TRUE(memo().contains(QString::fromStdString("当前使用的公式:" + made)));
    EXPECT_TRUE(memo().contains(QStringLiteral("正确率:")));
    // A second click must give a different formula and not repeat the first.
    on_page<QPushButton>("b_ssjh_rand")->click();
    EXPECT_NE(on_page<QLineEdit>("e_ssjh_gs")->text().toStdString(), made);
    // Another scheme brings its own formula into the edit; an empty one is made up as 随机生成公式
    // makes it, stored for that scheme and run, without a message.
    const std::string scheme_1 = on_page<QLineEdit>("e_ssjh_gs")->text().toStdString();
    // Index 3 is the fourth scheme, whose formula is still empty. The first scheme's text is saved
    // beforehand to show that the new formula goes only into the scheme now selected.
    on_page<QComboBox>("combo_ssjh_fa")->setCurrentIndex(3);
    const std::string scheme_4 = on_page<QLineEdit>("e_ssjh_gs")->text().toStdString();
    EXPECT_EQ(std::count(scheme_4.begin(), scheme_4.end(), '$'), 3);
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[3], scheme_4);
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], scheme_1) << "the first scheme keeps its formula";
    EXPECT_EQ(zhgl_ssjh_items().data[0].b_ssjh_fa, 3);
    EXPECT_TRUE(memo().contains(QString::fromStdString("当前使用的公式:" + scheme_4)));
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
    // 应用当前公式 with the edit emptied: the same.
    on_page<QLineEdit>("e_ssjh_gs")->clear();
    on_page<QPushButton>("b_ssjh_apply")->click();
    EXPECT_FALSE(on_page<QLineEdit>("e_ssjh_gs")->text().isEmpty());
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
}

// Here the edit is empty as well: without an item no formula may be made up, so the edit has to
// stay empty.
TEST_F(search_plan_window_test, random_formula_without_an_item_says_so) {
    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    open_page();
    on_page<QPushButton>("b_ssjh_rand")->click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{no_plan_item_text});
    EXPECT_TRUE(on_page<QLineEdit>("e_ssjh_gs")->text().isEmpty());
}

// The saved entry takes its values from the item and the statistics of its run. The second half
// shows that one unreadable field stops the whole save, so the library does not get a half-filled
// entry.
TEST_F(search_plan_window_test, save_formula_stores_the_statistics_once_every_field_is_read) {
    open_page();
    on_page<QPushButton>("b_ssjh_savegs")->click();
    ASSERT_EQ(ssjh_gs_library().size(), 1U);
    const tzhgl_ssjh_gs_library& e = ssjh_gs_library()[0];
    EXPECT_EQ(e.formula, "ref(z_hz,1)*3.7$ref(z_num1,2)");
    EXPECT_EQ(e.kind, 100);
    EXPECT_EQ(e.plan_type, "不定位胆码");
    EXPECT_EQ(e.plan_method, "定码");
    EXPECT_EQ(e.lottery_name, "双色球");
    EXPECT_EQ(e.number_count, 6);
    EXPECT_EQ(e.plan_period, 5);
    const std::string last = std::to_string(work_set.row(work_set.record_count()).fields[0]);
    // Checks only the start of the statistics: the range from the start issue to the newest draw,
    // 20 issues in all. The counts that follow depend on the history and are left open.
    EXPECT_EQ(e.history_stats.rfind("从" + on_page<QLineEdit>("e_ssjh_fix_qsq")->text().toStdString() + "期到" + last +
                                        "期（共20期）的统计结果：当前共有",
                                    0),
              0U);
    EXPECT_NE(e.history_stats.find("；最大连对"), std::string::npos);
    on_page<QLineEdit>("e_ssjh_hmgs")->setText(QStringLiteral("6a"));
    on_page<QPushButton>("b_ssjh_savegs")->click();
    EXPECT_EQ(ssjh_gs_library().size(), 1U);
    EXPECT_TRUE(messages.saw_containing("不是有效的整数"));
}

TEST_F(search_plan_window_test, output_text_appends_txt_unless_the_name_holds_it_and_shows_the_file) {
    open_page();
    std::vector<std::string> shown;
    // Replaces the desktop's text viewer until the end of the test and records the paths instead
    // of opening a window.
    scoped_slot<std::function<void(const std::string&, const std::string&)>> viewer{
        desktop().show_text_file, [&](const std::string&, const std::string& p) { shown.push_back(p); }};
    // The search for .txt is case-sensitive and looks at the whole name: x.TXT does not contain it
    // and becomes x.TXT.txt, while y.txt.bak contains it and stays as it is.
    messages.files.push_back(path("x.TXT"));
    on_page<QPushButton>("b_ssjh_scwz")->click();
    ASSERT_EQ(shown, std::vector<std::string>{path("x.TXT.txt")});
    // The file is written in GBK with CRLF line ends, so it is converted before it is compared
    // with UTF-8 text.
    const std::string text = gbk_to_utf8(read_file_bytes(shown[0]));
    EXPECT_EQ(text.rfind("【双色球】预测 <不定位胆码>", 0), 0U);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    messages.files.push_back(path("y.txt.bak"));
    on_page<QPushButton>("b_ssjh_scwz")->click();
    EXPECT_EQ(shown.back(), path("y.txt.bak"));
    // A cancelled dialog writes nothing.
    messages.files.push_back(std::nullopt);
    on_page<QPushButton>("b_ssjh_scwz")->click();
    EXPECT_EQ(shown.size(), 2U);
}

// The editor knows only names and types. After OK the page matches the lines with the old items by
// name, so a formula follows its item to a new position, and an item that is gone from the list is
// dropped.
TEST_F(search_plan_window_test, the_editor_replaces_names_and_types_and_keeps_formulas_by_name) {
    open_page();
    auto* editor = shared_instance<Tf_zhgl_ssjh_editor>();
    when_open(editor, [&] {
        auto* items = child<QListWidget>(editor, "lb_jhxm");
        auto* name = child<QLineEdit>(editor, "e_jhmm");
        EXPECT_EQ(items->count(), 3);
        EXPECT_EQ(items->item(2)->text(), QStringLiteral("和值|和值 z_hz"));
        // The empty name is refused.
        name->setText(QStringLiteral("   "));
        press(editor, "b_add");
        EXPECT_TRUE(messages.saw("计划命名不能为空！"));
        // Picking a type also fills in the name, which is why the new line can be added without
        // typing one.
        pick_entry(child<QComboBox>(editor, "combo_jhlx"), 1);
        EXPECT_EQ(name->text(), QStringLiteral("不定位杀码"));
        press(editor, "b_add");
        // Move the new line to the top; the first line then swaps down.
        items->setCurrentRow(3);
        // The new line goes from row 3 to 2, 1 and 0; the fourth press happens at the top and has
        // to leave it there.
        for (int i = 0; i < 4; ++i) press(editor, "b_up");
        EXPECT_EQ(items->currentRow(), 0);
        // Row 3 now holds 和值, the last of the original items, so three lines remain: the new one
        // and the first two.
        items->setCurrentRow(3);
        press(editor, "b_delete");
        save_with_dialog(*page, editor, "zhgl_editor.png");
        editor->ok();
    });
    press(page.get(), "b_ssjh_editor");
    ASSERT_EQ(zhgl_item_count(zhgl_ssjh_items()), 3);
    EXPECT_EQ(zhgl_ssjh_items().data[0].str_ssjh_mm, "不定位杀码");
    // The new item, shown first, had no formula: it got one made up.
    EXPECT_FALSE(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0].empty());
    EXPECT_EQ(zhgl_ssjh_items().data[1].str_ssjh_mm, "不定位胆码");
    // The item moved from slot 0 to slot 1 and its formula moved with it.
    EXPECT_EQ(zhgl_ssjh_items().data[1].a_str_ssjh_gs[0], "ref(z_hz,1)*3.7$ref(z_num1,2)");
    EXPECT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->item(0)->text(), QStringLiteral("不定位杀码"));
}

// Runs the editor directly, without a page. The steps are registered here and carried out when run
// opens the dialog further down.
TEST_F(search_plan_window_test, editor_lines_load_into_the_edits_and_round_trip_through_a_file) {
    auto* editor = shared_instance<Tf_zhgl_ssjh_editor>();
    const std::string file = path("items.txt");
    when_open(editor, [&] {
        auto* items = child<QListWidget>(editor, "lb_jhxm");
        auto* type = child<QComboBox>(editor, "combo_jhlx");
        // A line without a | has no name of its own: the whole text is the type and the name edit
        // stays empty.
        click_item(items, 0);
        EXPECT_TRUE(child<QLineEdit>(editor, "e_jhmm")->text().isEmpty());
        EXPECT_EQ(type->currentText(), QStringLiteral("红球"));
        // The part after the | holds a caption and a code separated by a blank. Such a line is
        // shown as the type 指标, with both parts in their own edits and their group made visible.
        click_item(items, 1);
        EXPECT_EQ(type->currentText(), QStringLiteral("指标"));
        EXPECT_EQ(child<QLineEdit>(editor, "e_zb_caption")->text(), QStringLiteral("和值"));
        EXPECT_EQ(child<QLineEdit>(editor, "e_zb_code")->text(), QStringLiteral("z_hz"));
        EXPECT_FALSE(child<QGroupBox>(editor, "gb_zb")->isHidden());
        // Modify must refuse an empty code and leave the line alone; the file saved next still
        // holds the original line.
        child<QLineEdit>(editor, "e_zb_code")->clear();
        press(editor, "b_modify");
        EXPECT_TRUE(messages.saw("指标代码不能为空，请点击“选择指标”按钮选择好指标!"));
        // Each file chooser uses up one entry, so the name is queued once for saving and again for
        // loading.
        messages.files.push_back(file);
        press(editor, "b_save");
        press(editor, "b_clear");
        messages.files.push_back(file);
        press(editor, "b_load");
        editor->reject();
    });
    // The third line is empty on purpose: it has to survive saving, clearing and loading.
    // Rejecting the dialog gives no lines back, although the loaded ones are still in its list.
    const auto lines = Tf_zhgl_ssjh_editor::run({.lines = {"红球", "和值|和值 z_hz", ""}});
    EXPECT_FALSE(lines);
    EXPECT_EQ(read_plan_text_file(file), (std::vector<std::string>{"红球", "和值|和值 z_hz", ""}));
    EXPECT_EQ(child<QListWidget>(editor, "lb_jhxm")->count(), 3);
}

// The library holds five entries and the browser lists four of them, so deleting and clearing must
// work on the listed ones only. The last listed row comes from another lottery, which shows that
// the lottery name does not limit the list.
TEST_F(search_plan_window_test, the_library_browser_lists_deletes_and_hands_back_a_formula) {
    for (const char* formula : {"1", "2", "3"})
        ssjh_gs_library().push_back(
            {formula, 100, "不定位胆码", "定码", "双色球", std::string("统计") + formula, 6, 5});
    ssjh_gs_library().push_back({"9", 100, "和值", "定码", "福彩3D", "统计9", 3, 5});
    ssjh_gs_library().push_back({"4", 100, "不定位胆码", "杀码", "福彩3D", "统计4", 6, 5});
    open_page();
    auto* browser = shared_instance<Tf_zhgl_ssjh_gs_library>();
    when_open(browser, [&] {
        auto* grid = child<QTableView>(browser, "sg_library");
        QAbstractItemModel* model = grid->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(model->rowCount(), 4);
        EXPECT_EQ(model->index(3, 5).data().toString(), QStringLiteral("福彩3D"));
        EXPECT_EQ(grid->currentIndex().row(), 3);
        save_with_dialog(*page, browser, "zhgl_library.png");
        // Deletes the second row. The first column is a running number and is counted anew, while
        // the second holds the formula, so formula 3 moves up as number 2.
        grid->setCurrentIndex(model->index(1, 1));
        press(browser, "Button4");
        ASSERT_EQ(model->rowCount(), 3);
        EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("2"));
        EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("3"));
        click_item(grid, 1, 1);
        EXPECT_EQ(child<QPlainTextEdit>(browser, "Memo1")->toPlainText(), QStringLiteral("统计3"));
        // The formula is handed back without its blanks, then stored in the item and shown in the
        // edit.
        child<QLineEdit>(browser, "e_gs")->setText(QStringLiteral("ref( z_hz ,1)*5.3"));
        child<QPushButton>(browser, "Button1")->click();
    });
    on_page<QPushButton>("b_ssjh_loadgs")->click();
    // Five entries less the one deleted. Clearing later removes the three still listed and leaves
    // the one that the browser did not show.
    EXPECT_EQ(ssjh_gs_library().size(), 4U);
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_gs")->text(), QStringLiteral("ref(z_hz,1)*5.3"));
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], "ref(z_hz,1)*5.3");
    // Clearing asks first; No keeps everything.
    when_open(browser, [&] {
        QAbstractItemModel* model = child<QTableView>(browser, "sg_library")->model();
        // No answer is queued for the first press, and the question then does not count as a yes,
        // so the rows stay. The second press has a yes waiting.
        press(browser, "Button3");
        EXPECT_EQ(model->rowCount(), 3);
        messages.answers.push_back(answer::yes);
        press(browser, "Button3");
        EXPECT_EQ(model->rowCount(), 0);
        child<QPushButton>(browser, "Button2")->click();
    });
    on_page<QPushButton>("b_ssjh_loadgs")->click();
    EXPECT_EQ(ssjh_gs_library().size(), 1U);
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_gs")->text(), QStringLiteral("ref(z_hz,1)*5.3"));
}

// Takes the search dialog through a refused and a successful search, sorting, statistics and
// saving, and ends with a double-click that hands one formula back to the page.
TEST_F(search_plan_window_test, the_formula_search_finds_sorts_counts_stores_and_hands_back_a_formula) {
    open_page();
    select(0);
    Tf_zhgl_searchgs* d = shared_instance<Tf_zhgl_searchgs>();
    const std::size_t library_before = ssjh_gs_library().size();
    std::string chosen;
    when_open(d, [&] {
        auto* grid = child<QTableView>(d, "sg_result");
        QAbstractItemModel* model = grid->model();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const auto cell = [model](int r, int c) { return model->index(r, c).data().toString(); };
        // A fixed seed makes the random search give the same formulas on each run.
        d->fixed_seed = 7;
        child<QLineEdit>(d, "e_zql_from")->setText("x");
        // The dialog is shared and may still show rows from earlier, so the refused search is
        // compared with what was there and not with an empty list.
        const std::vector<plan_result_row> kept = d->rows();
        press(d, "b_ok");  // no integer: a message and no search
        EXPECT_EQ(d->rows(), kept);
        // With a lower bound of 0 there is little to reject, so the search reaches the five
        // formulas asked for.
        child<QLineEdit>(d, "e_zql_from")->setText("0");
        child<QLineEdit>(d, "e_gs_count")->setText("5");
        press(d, "b_ok");
        ASSERT_EQ(d->rows().size(), 5U);
        EXPECT_EQ(model->rowCount(), 5);
        EXPECT_EQ(child<QPlainTextEdit>(d, "m_state")->toPlainText(), "搜索进度：5 / 5");
        // The sorted column is remembered outside the dialog. Setting it to -1 means no column is
        // sorted yet, so the first click on the header sorts upwards and the second downwards.
        searchgs_sort_column() = -1;
        click_header(grid, 2);
        // Compared as numbers, since as text a value such as 100 would come before 20.
        for (int r = 1; r < 5; ++r) EXPECT_LE(cell(r - 1, 2).toDouble(), cell(r, 2).toDouble());
        click_header(grid, 2);
        for (int r = 1; r < 5; ++r) EXPECT_GE(cell(r - 1, 2).toDouble(), cell(r, 2).toDouble());
        save_screenshot(d, "zhgl_formula_search");

        QDialog* memo = f_memo();
        // The statistics open in a dialog of their own, so its closing step is registered before
        // b_tj is pressed.
        when_open(memo, [&] {
            EXPECT_EQ(memo->windowTitle(), "统计结果");
            memo->reject();
        });
        press(d, "b_tj");
        press(d, "b_saveall");
        EXPECT_EQ(ssjh_gs_library().size(), library_before + 5);
        EXPECT_EQ(ssjh_gs_library().back().plan_type, "不定位胆码");

        // A double-click on the header row leaves the dialog open.
        QHeaderView* header = grid->horizontalHeader();
        // Sent to the header's viewport, a few pixels inside section 1, because a double-click
        // there must not be taken for the choice of a row.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
        EXPECT_TRUE(d->isVisible());
        // Read before the double-click closes the dialog. It is the row as currently sorted, so
        // the formula handed back must follow the visible order.
        chosen = d->rows()[2][0];
        double_click_item(grid, 2);
    });
    on_page<QPushButton>("b_ssjh_search")->click();
    EXPECT_TRUE(messages.saw_containing("x"));
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_gs")->text().toStdString(), chosen);
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs[0], chosen);
}

}  // namespace

namespace {

// Consecutive bets starting at 100. They have three digits for up to 900 bets, the last being 999.
std::vector<std::string> three_digit_bets(int n) {
    std::vector<std::string> bets;
    for (int i = 0; i < n; ++i) bets.push_back(std::to_string(100 + i));
    return bets;
}

// Changes only the table entry, which TearDown restores; the caller still has to load a matching
// history and prepare the context.
void use_three_digit_type() {
    lottery_types[cur_lottery_type].name = "福彩3D";
    lottery_types[cur_lottery_type].lotto_style = 0;
}

}  // namespace

// Sends a bet list through the panel's menu: copy, save, clear and load. The layout is five bets a
// row throughout, whatever the layout of the file it came from.
TEST_F(search_plan_window_test, the_bet_panel_lays_out_saves_loads_and_clears_the_list) {
    use_three_digit_type();
    use_history("fc3d.txt", 3, 0, 0, 9, 0);
    prepare_evaluation_context();
    add_item(3, "直选复式", "直选复式", "ref(z_hz,1)*3.7~ref(z_num2,1)*1.9~ref(z_num3,2)*2.3");
    // This setting is not among those the fixture saves, so the test puts it back itself in its
    // last line.
    const int32_t saved_per_row = cpdatainfo.i_zhgl_zh_count_per_row;
    cpdatainfo.i_zhgl_zh_count_per_row = 5;
    open_page();
    select(3);
    // 12 bets at five a row make two full rows and one with two bets.
    page->show_bet_list(three_digit_bets(12));
    const QString shown = on_page<QPlainTextEdit>("m_zh_result")->toPlainText();
    EXPECT_EQ(shown, QStringLiteral("100 101 102 103 104\n105 106 107 108 109\n110 111"));
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号：12注"));
    save_screenshot(page.get(), "zhgl_bet_panel");

    std::vector<std::string> copied;
    {
        // The clipboard is replaced only inside this block. The copied text has CRLF line ends,
        // whereas the panel itself holds plain line feeds.
        scoped_slot<std::function<void(std::string)>> clipboard(desktop().to_clipboard,
                                                                [&](std::string t) { copied.push_back(std::move(t)); });
        trigger_action(page.get(), "n_copyzh");
    }
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], "100 101 102 103 104\r\n105 106 107 108 109\r\n110 111");

    // Saved as plan and loaded as plan.txt: saving adds the extension. The list is cleared in
    // between, so the text seen afterwards can only come from the file.
    messages.files.push_back(path("plan"));
    trigger_action(page.get(), "n_savezh");
    trigger_action(page.get(), "n_zq_clearzh");
    EXPECT_TRUE(on_page<QPlainTextEdit>("m_zh_result")->toPlainText().isEmpty());
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号：0注"));
    messages.files.push_back(path("plan.txt"));
    trigger_action(page.get(), "n_loadzh");
    EXPECT_EQ(on_page<QPlainTextEdit>("m_zh_result")->toPlainText(), shown);
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号：12注"));

    // A file of the combination window, ten bets a row, comes back five a row; a missing file
    // leaves the list as it was.
    write_file_atomic(path("zh.txt"), "100 101 102 103 104 105 106 107 108 109\r\n");
    messages.files.push_back(path("zh.txt"));
    trigger_action(page.get(), "n_loadzh");
    EXPECT_EQ(on_page<QPlainTextEdit>("m_zh_result")->toPlainText(),
              QStringLiteral("100 101 102 103 104\n105 106 107 108 109"));
    // The failed load gives a message with the file's name, and the ten bets loaded before stay in
    // the panel.
    messages.files.push_back(path("missing.txt"));
    trigger_action(page.get(), "n_loadzh");
    EXPECT_EQ(on_page<QLabel>("l_zh_count")->text(), QStringLiteral("计划组号：10注"));
    EXPECT_TRUE(messages.saw_containing("missing.txt"));
    cpdatainfo.i_zhgl_zh_count_per_row = saved_per_row;
}

TEST_F(search_plan_window_test, the_menu_shows_its_visible_entries_and_single_to_group_only_says_so) {
    open_page();
    QStringList visible;
    for (QAction* a : on_page<QMenu>("pm_result")->actions())
        if (a->isVisible()) visible << a->text();
    EXPECT_EQ(visible,
              (QStringList{"复制组号", "保存组号", "载入组号", "打印组号", "滤除组号", "清空组号", "交集运算"}));
    trigger_action(page.get(), "n_dtoz");
    EXPECT_TRUE(messages.saw("试试单转组"));
    // In the six-number game a bet is a run of two-digit numbers, so it is shown split into pairs,
    // unlike the three-digit bets, which stay whole.
    page->show_bet_list({"0102030405"});
    EXPECT_EQ(on_page<QPlainTextEdit>("m_zh_result")->toPlainText(), QStringLiteral("01 02 03 04 05"));
    // popup returns at once, unlike exec, so the test can handle the pending events, take the
    // picture and close the menu itself.
    on_page<QMenu>("pm_result")
        ->popup(on_page<QPushButton>("BitBtn1")->mapToGlobal(QPoint(0, on_page<QPushButton>("BitBtn1")->height())));
    QApplication::processEvents();
    save_screenshot(on_page<QMenu>("pm_result"), "zhgl_bet_menu");
    on_page<QMenu>("pm_result")->close();
}

// A click on the start issue opens the issue chooser, and the plan runs when it closes, whether or
// not an issue was chosen. Cancelling keeps the old issue; OK puts in the one typed.
TEST_F(search_plan_window_test, cancelling_the_issue_chooser_of_the_fixed_start_still_runs) {
    open_page();
    int runs = 0;
    search_plan_bet_step() = [&] { ++runs; };
    const QString before = on_page<QLineEdit>("e_ssjh_fix_qsq")->text();
    when_open(f_qh(), [] { f_qh()->reject(); });
    QTest::mouseClick(on_page<QLineEdit>("e_ssjh_fix_qsq"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_fix_qsq")->text(), before);
    const std::string newest = std::to_string(work_set.row(work_set.record_count()).fields[0]);
    // The issue is captured by value, so the steps do not depend on the local variable.
    when_open(f_qh(), [newest] {
        child<QComboBox>(f_qh(), "cb_qh")->setEditText(QString::fromStdString(newest));
        f_qh()->ok();
    });
    QTest::mouseClick(on_page<QLineEdit>("e_ssjh_fix_qsq"), Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().toStdString(), newest);
}

// Turns the prediction into one more condition of the combination window. The conditions, their
// lines and the active page belong to that window's global state, which the fixture does not save,
// so the test copies them first and restores them at the end.
TEST_F(search_plan_window_test, the_prediction_goes_to_one_condition_of_the_combination_window) {
    open_page();
    const tnumber_group_list saved = number_group_conds;
    const std::vector<std::string> saved_lines = zh_window_model().lines(zh_list::number_groups);
    const std::string saved_subtab = zh_window_model().active_subtab();
    const int32_t before = number_group_conds.count;
    // Yes to the question about tolerance is what gives the new condition a tolerance of 1.
    messages.answers.push_back(answer::yes);
    press(page.get(), "b_cond");
    ASSERT_EQ(number_group_conds.count, before + 1);
    // The conditions are counted from 1, so the new one is at before + 1. Its number count is the
    // 6 of the plan item.
    EXPECT_EQ(number_group_conds[before + 1].tolerance, 1);
    EXPECT_EQ(number_group_conds[before + 1].number_count, 6);
    EXPECT_TRUE(messages.saw("是否进行容错?"));
    EXPECT_TRUE(messages.saw_containing("已将不定位胆码的预测期数据转换成过滤条件"));
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfcond");
    number_group_conds = saved;
    zh_window_model().lines(zh_list::number_groups) = saved_lines;
    zh_window_model().note_shown_subtab(saved_subtab);
}

// Saves the plan items, renames one in memory and loads the file again: the list and the memo must
// show the saved name, which proves that loading replaces the items and runs the plan.
TEST_F(search_plan_window_test, a_plan_configuration_saves_and_loads_through_the_more_menu) {
    open_page();
    QStringList entries;
    for (QAction* a : on_page<QMenu>("pm")->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"保存玩法计划配置", "载入玩法计划配置"}));
    messages.files.push_back(path("set"));
    trigger_action(page.get(), "n_ssjh_save_set");
    // The name was given without an extension; saving adds .ini, and the load below has to use the
    // full name.
    ASSERT_TRUE(std::filesystem::exists(path("set.ini")));
    zhgl_ssjh_items().data[0].str_ssjh_mm = "改名";
    zhgl_ssjh_items().data[0].b_ssjh_style = 0;
    messages.files.push_back(path("set.ini"));
    trigger_action(page.get(), "n_ssjh_load_set");
    // An ASSERT, because the next line uses the first list entry without checking that it exists.
    ASSERT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->count(), 3);
    EXPECT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->item(0)->text(), QStringLiteral("不定位胆码"));
    EXPECT_TRUE(memo().startsWith(QStringLiteral("【双色球】预测 <不定位胆码>")));
    // A cancelled chooser does nothing.
    messages.files.push_back(std::nullopt);
    trigger_action(page.get(), "n_ssjh_load_set");
    EXPECT_EQ(on_page<QListWidget>("lb_ssjh_item_style")->count(), 3);
    on_page<QMenu>("pm")->popup(
        on_page<QPushButton>("b_ssjh_more")->mapToGlobal(QPoint(0, on_page<QPushButton>("b_ssjh_more")->height())));
    QApplication::processEvents();
    save_screenshot(on_page<QMenu>("pm"), "zhgl_more_menu");
    on_page<QMenu>("pm")->close();
}

// Each arrow click changes its edit by one and runs the plan, whereas setText alone does not run
// it. The final count of 3 therefore comes from the three clicks.
TEST_F(search_plan_window_test, the_up_downs_step_their_edit_and_run) {
    open_page();
    int runs = 0;
    search_plan_bet_step() = [&] { ++runs; };
    // Finds the two buttons inside the named control: index 0 steps up and index 1 steps down.
    const auto arrows = [&](const char* name) { return page->findChild<QWidget*>(name)->findChildren<QToolButton*>(); };
    on_page<QLineEdit>("e_ssjh_qs")->setText(QStringLiteral("20"));
    arrows("ud_ssjh_qs")[0]->click();
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_qs")->text(), QStringLiteral("21"));
    // One step up from 20 gives 21 draws, which start at record_count - 20.
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_fix_qsq")->text().toInt(),
              work_set.row(work_set.record_count() - 20).fields[0]);
    on_page<QLineEdit>("e_ssjh_zq")->setText(QStringLiteral("1"));
    // The period cannot go below 1: the text stays the same, yet the click still counts as a run.
    arrows("ud_ssjh_zq")[1]->click();
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_zq")->text(), QStringLiteral("1"));
    arrows("ud_ssjh_hmgs")[0]->click();
    EXPECT_EQ(on_page<QLineEdit>("e_ssjh_hmgs")->text(), QStringLiteral("7"));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_hmgs, 7);
}
