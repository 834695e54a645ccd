// The 高级条件 tab and its four builder dialogs as a user drives them: ticking a row, "设置" opening
// the part's builder, lines built with the controls, OK back into the row, and reopening. With
// ORVANTA_SCREENSHOTS set, the tab and each builder are also saved there as PNG files to be
// looked at (the real 双色球 history loaded).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combination/advanced_panel.h"
#include "combination/ui/tf_adv_2mgl.h"
#include "combination/ui/tf_adv_datastyle.h"
#include "combination/ui/tf_adv_dwpp.h"
#include "combination/ui/tf_adv_zypp.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_model.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"

namespace {

// Serves push buttons, check boxes and radio buttons alike. Qt ignores click() on a disabled
// button, so a test fails later if a control is not enabled when it should be.
void click(QWidget* w, const char* name) { child<QAbstractButton>(w, name)->click(); }

// Ticks or unticks item i of a check-list box as the user does.
void tick(QWidget* w, const char* list, int i, bool on = true) {
    // Changing the check state emits the list's change signal, so the dialog reacts as it does to
    // the mouse. Item i must exist, since item() returns null past the end.
    child<QListWidget>(w, list)->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> ticked_rows(QWidget* w, const char* list) {
    auto* l = child<QListWidget>(w, list);
    std::vector<int> rows;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) rows.push_back(i);
    return rows;
}

// The window model, the lottery type table and the application folder are shared by the whole
// process. The fixture saves what it changes in them and puts it back, so that no test depends on
// the one before it.
class advanced_conditions_window : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        // The old values are saved before the names are overwritten below; the other way round
        // TearDown would restore the test's own names.
        saved_type_ = lottery_types[cur_lottery_type];
        saved_subtab_ = zh_window_model().active_subtab();
        lottery_types[cur_lottery_type].name = "双色球";
        lottery_types[cur_lottery_type].main_label = "红号";
        lottery_types[cur_lottery_type].extra_label = "蓝号";
        // mkdtemp replaces the six X's in place, so it needs a writable string that ends in them.
        std::string t = (std::filesystem::temp_directory_path() / "adv_window_XXXXXX").string();
        folder_ = mkdtemp(t.data());
        std::filesystem::create_directories(folder_ + "/database");
        previous_app_dir_ = app_dir();
        // app_path() has to lead into the temporary folder before the file is written, otherwise
        // the file would land in the folder set before.
        set_app_dir(folder_);
        // One name a line, in GBK, for the four rows of the tab. The widgets count from 0, so the
        // second line, 定位匹配, labels cb_adv_sel_1.
        write_file_atomic(app_path("database/funcpart.fp"),
                          utf8_to_gbk("数据类型\r\n定位匹配\r\n自由匹配\r\n二码过滤\r\n"));
    }
    void TearDown() override {
        zh_window_model().resetallcond();
        // A window made on the shared model shows the tab chosen last; the next test's window must
        // open where it would have without this test.
        zh_window_model().note_shown_subtab(saved_subtab_);
        // The application folder is switched back before the temporary one is deleted, so it does
        // not point at a missing folder.
        set_app_dir(previous_app_dir_);
        std::filesystem::remove_all(folder_);
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }

    recording_messages rec;
    std::string folder_;
    std::string previous_app_dir_;
    tcpstyle saved_type_;
    std::string saved_subtab_;
};

TEST_F(advanced_conditions_window, a_row_is_built_in_its_builder_and_reopened_there) {
    Tf_zh w;
    w.resize(1280, 760);
    auto* sub = child<QTabWidget>(&w, "PageControl2");
    sub->setCurrentIndex(4);
    EXPECT_EQ(child<QCheckBox>(&w, "cb_adv_sel_1")->text(), "定位匹配");
    auto* set = child<QPushButton>(&w, "b_adv_set_1");
    EXPECT_FALSE(set->isEnabled());
    click(&w, "cb_adv_sel_1");
    EXPECT_TRUE(set->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(&w, "e_adv_cond_1")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(&w, "cb_adv_rc_1")->isEnabled());

    // The button opens this same shared dialog, so the steps can be attached to it beforehand.
    // They must be in place before the click, which does not return until the dialog is closed.
    QDialog* d = shared_instance<Tf_adv_dwpp>();
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "定位匹配");
        child<QLineEdit>(d, "e_bai")->setText("31");
        child<QLineEdit>(d, "e_shi")->setText("0123456789");
        child<QLineEdit>(d, "e_ge")->setText("9");
        // Item 3 of the list stands for three matching positions and becomes the :3 at the end of
        // the line.
        tick(d, "clb_gs", 3);
        click(d, "b_add");
        click(d, "b_add");  // twice, then the second goes again
        child<QListWidget>(d, "ListBox1")->setCurrentRow(1);
        click(d, "b_delete");
        EXPECT_EQ(child<QLabel>(d, "l_total")->text(), "1/1");
        EXPECT_EQ(child<QLineEdit>(d, "e_bai")->text(), "31");  // the selected line is loaded
        click(d, "cb_rc");
        // The blanks around the 1 are dropped: the row below shows 0-1.
        child<QLineEdit>(d, "e_rc_to")->setText(" 1 ");
        click(d, "b_ok");
    });
    click(&w, "b_adv_set_1");
    // The row text starts with the tolerance range, E|0-1, and then has each line closed by a
    // semicolon. The digits stay as typed, 31, while the formula lists them in ascending order as
    // 1,3.
    EXPECT_EQ(child<QLineEdit>(&w, "e_adv_cond_1")->text(), "E|0-1,K-31,0123456789,9:3;");
    // Each inner in() tests one position against its digits, and the outer one asks for a sum of
    // 3, so all three must match. The last two arguments are the tolerance from 0 to 1. Parts
    // count from 1, so part 2 belongs to the widgets ending in _1.
    EXPECT_EQ(zh_window_model().funcparts().part(2).formula,
              "combine_cond(in(in(z_num1,1,3)+in(z_num2,0,1,2,3,4,5,6,7,8,9)+in(z_num3,9),3),0,1)");

    // On reopening, the line and the tolerance must come back from what the row holds. Cancel then
    // has to leave the row text as it was.
    when_open(d, [&] {
        EXPECT_EQ(child<QListWidget>(d, "ListBox1")->count(), 1);
        EXPECT_EQ(child<QListWidget>(d, "ListBox1")->item(0)->text(), "K-31,0123456789,9:3;");
        EXPECT_TRUE(child<QCheckBox>(d, "cb_rc")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "e_rc_from")->text(), "0");
        EXPECT_EQ(child<QLineEdit>(d, "e_rc_to")->text(), "1");
        EXPECT_EQ(child<QLineEdit>(d, "e_bai")->text(), "");  // the show empties the edits
        click(d, "b_cancel");
    });
    click(&w, "b_adv_set_1");
    EXPECT_EQ(child<QLineEdit>(&w, "e_adv_cond_1")->text(), "E|0-1,K-31,0123456789,9:3;");

    click(&w, "cb_adv_sel_1");  // unticked: kept, but offers nothing
    EXPECT_FALSE(set->isEnabled());
    EXPECT_EQ(child<QLineEdit>(&w, "e_adv_cond_1")->text(), "E|0-1,K-31,0123456789,9:3;");
    child<QAction>(&w, "N4")->trigger();  // 清空条件
    EXPECT_EQ(child<QLineEdit>(&w, "e_adv_cond_1")->text(), "");
    // None of the steps, the clearing included, may bring up a message.
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(advanced_conditions_window, the_builders_build_their_lines_from_their_controls) {
    QDialog* s = shared_instance<Tf_adv_datastyle>();
    when_open(s, [&] {
        // Style 1 offers seven kinds. Item 6 is the seventh, which the formula below tests as
        // value 7.
        child<QComboBox>(s, "combo_style")->setCurrentIndex(1);
        EXPECT_EQ(child<QListWidget>(s, "clb_hm")->count(), 7);
        tick(s, "clb_hm", 6);
        // Deleting instead of keeping gives the line the prefix D- and makes the formula demand
        // that the test is 0.
        click(s, "rb_delete");
        click(s, "b_add");
        click(s, "b_ok");
    });
    // run() shows the dialog and comes back when it closes, so the steps above are queued first.
    // OK returns caption and formula; without a tolerance the formula ends in 0,0.
    const auto built = Tf_adv_datastyle::run({});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->caption, "D-连号类型:不连;");
    EXPECT_EQ(built->formula, "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0,0,0)");

    QDialog* z = shared_instance<Tf_adv_zypp>();
    when_open(z, [&] {
        click(z, "rb_notlj");
        tick(z, "clb_hm", 0);
        tick(z, "clb_hm", 1);
        tick(z, "clb_gs", 2);
        click(z, "b_add");
        click(z, "Button2");  // 全清, then the line clicked back
        // The other radio button is chosen first, so the check below passes only if selecting the
        // line really sets the choice again.
        click(z, "rb_lj");
        child<QListWidget>(z, "ListBox1")->setCurrentRow(0);
        EXPECT_TRUE(child<QRadioButton>(z, "rb_notlj")->isChecked());
        EXPECT_EQ(ticked_rows(z, "clb_hm"), (std::vector<int>{0, 1}));
        click(z, "b_ok");
    });
    // Items 0 and 1 are the digits 0 and 1, the second argument group of e_whzh, and item 2 asks
    // for two of them.
    EXPECT_EQ(Tf_adv_zypp::run({})->formula, "combine_cond(in(e_whzh(0,1,0,1),2),0,0)");

    QDialog* p = shared_instance<Tf_adv_2mgl>();
    when_open(p, [&] {
        child<QComboBox>(p, "combo_style")->setCurrentIndex(3);
        // 55 is the number of pairs of ten digits when order does not matter and doubles count, 10
        // × 11 / 2. Style 1 below has all 100 ordered pairs from 00 to 99.
        EXPECT_EQ(child<QListWidget>(p, "clb_hm")->count(), 55);
        EXPECT_EQ(child<QListWidget>(p, "clb_gs")->count(), 4);
        child<QComboBox>(p, "combo_style")->setCurrentIndex(1);
        EXPECT_EQ(child<QListWidget>(p, "clb_hm")->count(), 100);
        child<QComboBox>(p, "combo_ws_sel")->setCurrentIndex(3);  // 质数
        EXPECT_EQ(ticked_rows(p, "clb_hm").size(), 50u);
        click(p, "b_hm_clear");
        // With 100 pairs the item index is the pair itself, so items 5 and 50 give 05 and 50 in
        // the caption.
        tick(p, "clb_hm", 5);
        tick(p, "clb_hm", 50);
        tick(p, "clb_gs", 1);
        // With no line selected this only brings up a message, which is checked at the end. The
        // add that follows must still work.
        click(p, "b_replace");  // no line yet
        click(p, "b_add");
        click(p, "b_ok");
    });
    EXPECT_EQ(Tf_adv_2mgl::run({})->caption, "1|05,50:1;");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请先在右边列表中选择要替换的条件。"});
}

TEST_F(advanced_conditions_window, the_filter_assistant_opens_the_analysis_window_on_its_series) {
    std::vector<series_analysis_request> shown;
    // While this object lives it receives the requests for the analysis window, so they are
    // recorded and no window opens. It must therefore exist before the dialog runs.
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { shown.push_back(r); });
    QDialog* s = shared_instance<Tf_adv_datastyle>();
    when_open(s, [&] {
        // The style index is handed on as the last argument of the series formula, 3 here, and the
        // caption carries the legend of its values.
        child<QComboBox>(s, "combo_style")->setCurrentIndex(3);
        child<QAction>(s, "N1")->trigger();
        click(s, "b_cancel");
    });
    // Cancel gives no condition at all, although the request sent from the menu has already gone
    // out.
    EXPECT_FALSE(Tf_adv_datastyle::run({}).has_value());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].formula, "e_3zbtz(z_num1,z_num2,z_num3,3)");
    EXPECT_EQ(shown[0].caption, "升降组合(1:升组合;2:降组合;3:凹组合;4:凸组合;5:平组合;6:偏组合;)");
    EXPECT_FALSE(shown[0].filter_export_enabled);
}

// Every builder fits the screen with a list loaded; the pictures are written only on request.
TEST_F(advanced_conditions_window, screenshots_of_the_tab_and_the_builders) {
    zh_model& m = zh_window_model();
    Tf_zh w;
    w.resize(1280, 760);
    child<QTabWidget>(&w, "PageControl2")->setCurrentIndex(4);
    select_advanced_row(m, 0, true);
    m.funcparts().part(1).text = "E|0-1,K-基本类型:ABB,ABA;D-连号类型:不连;";
    select_advanced_row(m, 3, true);
    set_advanced_tolerance(m, 3, true);
    m.funcparts().part(4).text = "1|05,50:1;";
    // The texts are written straight into the parts, which tells nobody, so the window has to be
    // notified before it is drawn.
    m.notify(zh_changed::conditions);
    w.show();
    save_screenshot(&w, "ts_advance");

    // Queues the steps for the dialog and hands the condition back, so that it can stand as the
    // argument of run(): arguments are evaluated before the call, which puts the steps in place
    // before the dialog opens. The inner lambda copies what it needs because it runs after snap
    // has returned.
    const auto snap = [](QDialog* d, const char* name, const adv_condition& with, auto&& more) {
        when_open(d, [d, name, more] {
            more(d);
            save_screenshot(d, name);
            // The size limits are checked on every run, whether or not pictures are asked for.
            EXPECT_LE(d->width(), 1280);
            EXPECT_LE(d->height(), 800);
            click(d, "b_cancel");
        });
        return with;
    };
    Tf_adv_datastyle::run(snap(shared_instance<Tf_adv_datastyle>(), "f_adv_datastyle",
                               {.caption = "E|0-1,K-基本类型:ABB,ABA;D-连号类型:不连;",
                                .formula = "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2),"
                                           "in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0,0,1)"},
                               [](QDialog* d) { child<QListWidget>(d, "ListBox1")->setCurrentRow(1); }));
    // The caption has two lines and the formula two matching arguments; a and b merely fill their
    // places, since the dialog is cancelled and nothing evaluates them.
    Tf_adv_dwpp::run(snap(shared_instance<Tf_adv_dwpp>(), "f_adv_dwpp",
                          {.caption = "K-31,0123456789,9:3;D-123,456,789:2,3;", .formula = "combine_cond(a,b,0,0)"},
                          [](QDialog* d) { child<QListWidget>(d, "ListBox1")->setCurrentRow(0); }));
    Tf_adv_zypp::run(snap(shared_instance<Tf_adv_zypp>(), "f_adv_zypp",
                          {.caption = "K-1|01:2;", .formula = "combine_cond(in(e_whzh(0,1,0,1),2),0,0)"},
                          [](QDialog* d) { child<QListWidget>(d, "ListBox1")->setCurrentRow(0); }));
    Tf_adv_2mgl::run(snap(shared_instance<Tf_adv_2mgl>(), "f_adv_2mgl",
                          {.caption = "1|05,50:1;3|01,99:2;", .formula = "combine_cond(a,b,0,0)"},
                          [](QDialog* d) { child<QListWidget>(d, "ListBox1")->setCurrentRow(0); }));
}

}  // namespace
