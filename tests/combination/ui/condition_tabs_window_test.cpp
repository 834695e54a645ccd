// The condition tabs and their dialogs on screen: the number-group tab adding through "出号设置",
// the custom tab's delete and line hints, the group dialog's file, and a look at every tab and
// dialog over the real 双色球 history (they must fit a 1280 x 800 screen).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../combination_fixture.h"
#include "combination/condition_group.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/group_conditions.h"
#include "combination/ui/tf_group_choice.h"
#include "combination/ui/tf_tjfz.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_model.h"
#include "shell/messages_ids.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"

namespace {

// Works the custom, number-group and tail-group tabs with their dialogs, comparing the lines on
// screen with the shared condition lists behind them. Conditions are appended to those global
// lists and a refresh call brings them to the window. Dialogs are shared instances as well: the
// steps are handed to when_open, then a button, a request or a direct run opens the dialog and
// they are carried out. As lists and dialogs outlive a single window, the conditions are reset
// before and after each test.
class condition_tabs_window : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        ready_condition_groups();
        // The condition lists are global, so whatever an earlier test left in them would shift the
        // counts and line numbers checked here.
        zh_window_model().resetallcond();
    }
    void TearDown() override {
        zh_window_model().resetallcond();
        combination_fixture::TearDown();
    }
    static void click(QWidget* w, const char* name) { child<QAbstractButton>(w, name)->click(); }
    // The line chosen in the list and its "修改" pressed.
    static void modify_line(QWidget* w, const char* list, int line, const char* modify) {
        // The modify button acts on the current line, so the line has to be chosen before the
        // click.
        child<QListWidget>(w, list)->setCurrentRow(line);
        click(w, modify);
    }
    static void tick(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }
    static std::vector<std::string> lines_of(QListWidget* list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
        return lines;
    }
    static void check_and_save(QWidget* w, const char* name) {
        // The name is added to a failure because the same check runs for several tabs and dialogs.
        EXPECT_LE(w->width(), 1280) << name;
        EXPECT_LE(w->height(), 800) << name;
        save_screenshot(w, name);
    }
    // Conditions of every kind, with values from the history, as a user would have them.
    static void some_conditions() {
        zh_model& m = zh_window_model();
        custom_indicator_conds.append(indicator("z_hz", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}, "和值"));
        custom_indicator_conds.append(indicator("z_kd", {20, 21, 22, 23, 24, 25, 26, 27}, "跨度"));
        // The condition lists count from 1: index 2 is 跨度, appended just above.
        custom_indicator_conds[2].tolerance = 1;
        custom_indicator_conds.append(group_entry(
            {indicator("z_ac", {6, 7, 8, 9}, "AC值"), indicator("max(z_num1,z_num2)%10", {1, 3, 5}, "最大尾数")},
            {.name = "形态组", .from = "0", .to = "1", .retain = false, .total_tolerance = true}));
        refresh_selfzb_list(m);
        for (const auto& [numbers, hits] : std::vector<std::pair<std::vector<uint8_t>, std::vector<int32_t>>>{
                 {{3, 17, 22}, {1, 2}},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3}},
                 {{28, 29, 30, 31, 32, 33}, {0, 1}}})
            number_group_conds.append(group(numbers, hits));
        number_group_conds[1].tolerance = 1;
        refresh_selfcond_list(m);
        // The third argument marks the group as the kind whose dialog shows cb_onlyone checked;
        // the last test relies on it being the first line.
        tail_group_conds.append(group({1, 3}, {2}, true));
        tail_group_conds.append(group({0, 5, 9}, {0, 1, 2}));
        refresh_wsset_list(m);
    }

    recording_messages& rec = messages;
};

TEST_F(condition_tabs_window, the_number_group_tab_adds_through_its_dialog) {
    Tf_zh w;
    Tf_selfcond* d = f_selfcond();
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "出号设置");
        auto* numbers = child<QListWidget>(d, "clb_selfcond");
        auto* hits = child<QListWidget>(d, "clb_gs");
        EXPECT_EQ(numbers->count(), 33);
        EXPECT_EQ(numbers->item(0)->text(), "01");
        // Seven entries stand for 0 to 6 hits, as a bet has six red numbers.
        EXPECT_EQ(hits->count(), 7);
        click(d, "b_ok");  // nothing ticked: told, and the dialog stays
        EXPECT_TRUE(d->isVisible());
        // The number list starts at 01, so rows 2 and 16 are the numbers 03 and 17.
        tick(numbers, 2);
        tick(numbers, 16);
        // The hit list starts at 0, so here the row is the hit count itself: rows 1 and 2 give "1
        // 2" in the finished line.
        tick(hits, 1);
        tick(hits, 2);
        click(d, "cb_selfcondrc");
        click(d, "b_ok");
    });
    click(child<QWidget>(&w, "ts_zh_selfcond"), "b_addanyzh");
    // The single message comes from the first press of b_ok; the second press, with numbers and
    // hits ticked, is accepted silently.
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"未选择号码"}));
    EXPECT_EQ(lines_of(child<QListWidget>(&w, "lb_selfcond")),
              (std::vector<std::string>{"号码组: 03 17 ;命中个数: 1 2 容错"}));
    EXPECT_EQ(number_group_conds.count, 1);
}

TEST_F(condition_tabs_window, the_custom_tab_deletes_the_selected_lines_and_hints_at_once) {
    Tf_zh w;
    // Each condition has its own number as value, so the lines left after the delete show which
    // ones went.
    for (int i = 1; i <= 5; ++i) custom_indicator_conds.append(indicator("z_num" + std::to_string(i), {i}));
    refresh_selfzb_list(w.model());
    auto* list = child<QListWidget>(&w, "lb_selfzb");
    ASSERT_EQ(list->count(), 5);
    list->item(1)->setSelected(true);
    // Two separate lines are selected, z_num2 and z_num4. Deleting the first moves the later ones
    // up, so a delete that used the old positions from the top would take z_num5 instead of
    // z_num4.
    list->item(3)->setSelected(true);
    click(child<QWidget>(&w, "ts_zh_selfzb"), "b_deleteselfzb");
    EXPECT_EQ(lines_of(list), (std::vector<std::string>{"z_num1 取值: 1 ", "z_num3 取值: 3 ", "z_num5 取值: 5 "}));

    w.resize(1260, 660);
    w.show();
    // The tab has to be in front and the window shown before the line's rectangle is asked for, as
    // the list is laid out only then.
    child<QTabWidget>(&w, "PageControl2")->setCurrentWidget(child<QWidget>(&w, "ts_zh_selfzb"));
    const QPoint at = list->visualItemRect(list->item(2)).center();
    // The move is sent as an event, so the hint does not depend on where the real pointer is. It
    // has to show at once, without the usual hover delay.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(QToolTip::text(), "z_num5 取值: 5 \n当前行:3 总行数:3");
    w.hide();

    const std::vector<std::string> menu = [&] {
        std::vector<std::string> names;
        for (QAction* a : child<QMenu>(&w, "pm_selfzb")->actions())
            names.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
        return names;
    }();
    EXPECT_EQ(menu, (std::vector<std::string>{"n_selfzb_selectto", "n_selfzb_allto", "-", "n_selfzb_selrc",
                                              "n_selfzb_selnorc", "-", "n_selfzb_allrc", "n_selfzb_allnorc", "-", "N27",
                                              "-", "N30"}));
}

TEST_F(condition_tabs_window, the_group_dialog_saves_and_loads_its_file) {
    const std::string file = ::testing::TempDir() + "group_dialog_window.fz";
    // A file left by an earlier run is removed, so that the load can read nothing but what this
    // test saved.
    std::filesystem::remove(file);
    cond_group_members.append(indicator("z_hz", {90, 91}, "和值"));
    cond_group_members.append(indicator("z_kd", {20}, "跨度"));
    Tf_tjfz* d = f_tjfz();
    // The name is queued twice, once for the save and once for the load.
    rec.files.push_back(file);
    rec.files.push_back(file);
    when_open(d, [&] {
        auto* list = child<QListWidget>(d, "lb_tjfz");
        EXPECT_EQ(list->count(), 2);
        child<QLineEdit>(d, "e_fzcaption")->setText("A");
        // setText emits textChanged but not textEdited, which Qt keeps for typing by the user, so
        // the signal is sent by hand to have the caption treated as typed.
        emit child<QLineEdit>(d, "e_fzcaption")->textEdited("A");
        child<QSpinBox>(d, "e_rcto")->setValue(1);
        click(d, "rb_exclude");
        click(d, "cb_rc");
        click(d, "b_save");
        // The members are cleared and the choice is switched to rb_retain, so exclude and both
        // lines can be back afterwards only if the file restores them.
        click(d, "b_clear");
        click(d, "rb_retain");
        EXPECT_EQ(list->count(), 0);
        click(d, "b_load");
        EXPECT_EQ(lines_of(list), (std::vector<std::string>{"和值 取值: 90 91 ", "跨度 取值: 20 "}));
        EXPECT_EQ(child<QLabel>(d, "l_count")->text(), "2");
        EXPECT_TRUE(child<QRadioButton>(d, "rb_exclude")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "cb_rc")->isChecked());
        EXPECT_EQ(child<QSpinBox>(d, "e_rcto")->value(), 1);
        click(d, "b_ok");
    });
    const auto settings =
        Tf_tjfz::run({.lines = {"和值 取值: 90 91 ", "跨度 取值: 20 "}, .from = "0", .to = "0", .retain = true});
    ASSERT_TRUE(settings);
    const tselfzbnode g = group_entry(members_of(cond_group_members), *settings);
    // The caption shows where the settings went: 0-1 is the range with its upper end raised to 1,
    // A is the typed name, the braces hold the members' captions and 容错 comes from cb_rc.
    EXPECT_EQ(g.caption, "E|0-1,D-A{[和值],[跨度]},容错");
    EXPECT_EQ(g.values, (value_list{0}));

    when_open(d, [&] {
        click(d, "b_clear");
        click(d, "b_ok");  // no members: as cancel
    });
    // The result is empty although b_ok was pressed, so callers have to test it before using the
    // settings.
    EXPECT_FALSE(Tf_tjfz::run({.lines = {}}));
}

TEST_F(condition_tabs_window, the_alarm_window_s_group_lands_in_the_custom_list) {
    Tf_zh w;
    // The alarm's formula z_hz>150 gives 0 when it does not hold, so the value list {0} asks for
    // bets that do not raise the alarm.
    cond_group_members.append({"消除警报：和值大", "z_hz>150", 0, {0}});
    Tf_tjfz* d = f_tjfz();
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）");
        EXPECT_EQ(lines_of(child<QListWidget>(d, "lb_tjfz")), (std::vector<std::string>{"消除警报：和值大 取值：0 "}));
        click(d, "b_ok");
    });
    ASSERT_TRUE(is_provided<condition_group_request>());
    // Title and lines are passed with the request, the way another window asks for a group without
    // knowing the dialog.
    EXPECT_TRUE(ask<condition_group_request>(
        {"条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）", {"消除警报：和值大 取值：0 "}}));
    ASSERT_EQ(custom_indicator_conds.count, 1);
    // The range is what the dialog kept from its last use.
    EXPECT_TRUE(custom_indicator_conds[1].formula.starts_with("combine_cond(in(z_hz>150,0),"))
        << custom_indicator_conds[1].formula;
    EXPECT_EQ(lines_of(child<QListWidget>(&w, "lb_selfzb")),
              (std::vector<std::string>{custom_indicator_conds[1].caption}));
    // The test does not select this tab itself; accepting the group has to bring it to the front
    // so that the new line is seen.
    EXPECT_EQ(child<QTabWidget>(&w, "PageControl2")->currentWidget(), child<QWidget>(&w, "ts_zh_selfzb"));
    when_open(d, [&] {
        // The title given with the request must not stick to the shared dialog: opened from the
        // tab's own button it has the plain one again.
        EXPECT_EQ(d->windowTitle(), "条件分组");
        click(d, "b_cancel");
    });
    click(&w, "b_addfz");
}

TEST_F(condition_tabs_window, every_tab_and_dialog_fits_the_screen_over_the_real_history) {
    Tf_zh w;
    w.handle_message(msg_draws_changed);
    some_conditions();
    w.resize(1260, 660);
    w.show();
    auto* tabs = child<QTabWidget>(&w, "PageControl2");
    // Events are processed after each change of tab, so that the new page is laid out before the
    // window is measured and saved.
    for (const char* tab : {"ts_zh_selfzb", "ts_zh_selfcond", "ts_zh_selfcond_ws"}) {
        tabs->setCurrentWidget(child<QWidget>(&w, tab));
        QApplication::processEvents();
        check_and_save(&w, tab);
    }
    w.hide();

    Tf_selfcond* numbers = f_selfcond();
    when_open(numbers, [&] {
        check_and_save(numbers, "f_selfcond");
        click(numbers, "Button1");
    });
    modify_line(&w, "lb_selfcond", 0, "b_selfcond_modify");
    Tf_wsset* tails = f_wsset();
    when_open(tails, [&] {
        EXPECT_TRUE(child<QCheckBox>(tails, "cb_onlyone")->isChecked());
        check_and_save(tails, "f_wsset");
        click(tails, "Button1");
    });
    modify_line(&w, "lb_wsset", 0, "b_wsset_modify");
    Tf_tjfz* group = f_tjfz();
    when_open(group, [&] {
        EXPECT_EQ(child<QListWidget>(group, "lb_tjfz")->count(), 2);
        EXPECT_TRUE(child<QRadioButton>(group, "rb_exclude")->isChecked());
        check_and_save(group, "f_tjfz");
        click(group, "b_cancel");
    });
    modify_line(&w, "lb_selfzb", 2, "b_selfzb_modify");
    // Opening and leaving the three dialogs on existing conditions must raise no message.
    EXPECT_TRUE(rec.log.empty());
}

}  // namespace
