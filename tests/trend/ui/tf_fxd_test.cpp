// The trend analysis page's frame: its tabs, the hooks it calls on their contents, the wheel rule
// and the files it keeps for the later tabs.
#include "trend/ui/tf_fxd.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/messages_ids.h"
#include "shell/ui/skins.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/tab_row_reach.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "trend/ui/tf_zbzh_set.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/ts_zbzhfx.h"
#include "trend/wheel_step_counter.h"
#include "trend_page_fixture.h"

namespace {

// A tab content that counts each hook.
class counting_tab final : public QWidget, public trend_tab {
public:
    // calls_ refers to the test's map, so the map has to outlive the tab; the tests declare their
    // maps before the page for that reason.
    explicit counting_tab(QWidget* parent, std::map<std::string, int>& calls) : QWidget(parent), calls_(calls) {}
    QWidget* widget() override { return this; }
    void page_shown() override { ++calls_["page_shown"]; }
    void tab_shown() override { ++calls_["tab_shown"]; }
    void tab_hidden() override { ++calls_["tab_hidden"]; }
    void refresh_after_draws() override { ++calls_["refresh_after_draws"]; }
    void draws_changed() override { ++calls_["draws_changed"]; }
    void lottery_changed() override { ++calls_["lottery_changed"]; }
    void settings_loaded() override { ++calls_["settings_loaded"]; }
    void indicators_changed() override { ++calls_["indicators_changed"]; }
    // The direction becomes part of the key, giving "wheel_-1" for a step back and "wheel_1" for a
    // step forward.
    void wheel_step(int direction) override { ++calls_["wheel_" + std::to_string(direction)]; }

private:
    std::map<std::string, int>& calls_;
};

// Registers counting tabs for zbzs, the tab a new page starts on, and for fbd, so a test can tell
// what the active tab hears from what the others hear. The page asks the table for contents while
// it is built, so an entry must be registered before Tf_fxd is constructed.
class trend_page : public trend_page_fixture {
protected:
    void SetUp() override {
        trend_page_fixture::SetUp();
        use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}});
        // The counter is shared by the program; notches left from another test would make the step
        // come before the fifth turn.
        wheel_step_counter() = 0;
    }
    // Declared before the entries whose functions write to them, so they are destroyed after them.
    std::map<std::string, int> zbzs_calls, fbd_calls;
    // The new widget is owned by its parent p, as usual in Qt, so nothing here deletes it.
    scoped_entry<trend_tab_table> zbzs{trend_tab_contents(), trend_sheet::zbzs,
                                       [this](QWidget* p) { return new counting_tab(p, zbzs_calls); }};
    scoped_entry<trend_tab_table> fbd{trend_tab_contents(), trend_sheet::fbd,
                                      [this](QWidget* p) { return new counting_tab(p, fbd_calls); }};
    // Collects the messages the page gives, so that a test can count and search them.
    recording_messages rec;
};

}  // namespace

TEST_F(trend_page, holds_the_nineteen_tabs_in_order_with_placeholders_for_contents_not_there) {
    // Comes before the page so that it is still there when the page destroys its tab.
    std::map<std::string, int> average_calls;
    scoped_entry<trend_tab_table> average{trend_tab_contents(), trend_sheet::average,
                                          [&](QWidget* p) { return new counting_tab(p, average_calls); }};
    Tf_fxd page;
    auto* tabs = child<QTabWidget>(&page, "pc_redfxd");
    // The three tabs never shown have no place on the row; the others keep their order.
    ASSERT_EQ(tabs->count(), 16);
    // Advances only for rows that have a place; a hidden row reports -1 and leaves no gap, so
    // nineteen rows give sixteen tabs.
    int place = 0;
    for (const trend_tab_row& row : trend_tab_rows()) {
        EXPECT_EQ(page.tab_index(row.name), row.hidden ? -1 : place) << row.name;
        if (!row.hidden) {
            EXPECT_EQ(tabs->tabText(place++).toStdString(), row.caption);
        }
    }
    EXPECT_EQ(page.tab_index("ts_fqyltb"), -1);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1).toStdString(), "号码遗漏走势");
    EXPECT_NE(page.content("ts_fbd"), nullptr);
    // Without a registered content the page answers null and puts a label in the tab's place.
    EXPECT_EQ(page.content("ts_jgd"), nullptr);
    EXPECT_NE(tabs->widget(page.tab_index("ts_jgd"))->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(page.active_tab_name(), "ts_zbzs");
    // A tab off the row keeps its content, which hears the page's messages and never shows.
    ASSERT_NE(page.content("ts_average"), nullptr);
    // Sent while the page is still hidden: the lottery message does not wait for it to show.
    page.handle_message(msg_lottery_changed);
    EXPECT_EQ(average_calls["lottery_changed"], 1);
    page.show();
    EXPECT_EQ(average_calls["page_shown"], 1);
    EXPECT_FALSE(page.content("ts_average")->widget()->isVisible());
}

TEST_F(trend_page, showing_runs_every_page_hook_then_the_active_tab_and_a_tab_change_hides_the_old_one) {
    Tf_fxd page;
    page.resize(1000, 700);
    page.show();
    EXPECT_EQ(zbzs_calls["page_shown"], 1);
    EXPECT_EQ(fbd_calls["page_shown"], 1);
    EXPECT_EQ(zbzs_calls["tab_shown"], 1);
    // Reading a hook that was not called creates its entry with 0, so a missing key compares as no
    // calls.
    EXPECT_EQ(fbd_calls["tab_shown"], 0);
    // Changing the tab calls tab_hidden on the old content and tab_shown on the new one.
    page.select_tab("ts_fbd");
    EXPECT_EQ(zbzs_calls["tab_hidden"], 1);
    EXPECT_EQ(fbd_calls["tab_shown"], 1);
}

TEST_F(trend_page, the_draw_message_tells_every_tab_and_refreshes_only_the_active_one_of_a_showing_page) {
    Tf_fxd page;
    // The page is not shown yet, so draws_changed arrives at both tabs but the costlier-looking
    // second hook, refresh_after_draws, at neither.
    page.handle_message(msg_draws_changed);
    EXPECT_EQ(zbzs_calls["draws_changed"], 1);
    EXPECT_EQ(fbd_calls["draws_changed"], 1);
    EXPECT_EQ(zbzs_calls["refresh_after_draws"], 0);  // hidden page
    page.show();
    page.handle_message(msg_draws_changed);
    EXPECT_EQ(zbzs_calls["refresh_after_draws"], 1);
    EXPECT_EQ(fbd_calls["refresh_after_draws"], 0);
}

TEST_F(trend_page, settings_and_indicator_messages_act_only_while_the_page_shows_and_refire_the_active_tab) {
    Tf_fxd page;
    page.handle_message(msg_settings_loaded);
    page.handle_message(msg_indicators_changed);
    EXPECT_EQ(zbzs_calls["settings_loaded"], 0);
    EXPECT_EQ(zbzs_calls["indicators_changed"], 0);
    page.show();
    // Showing the page has already called tab_shown, so the two further calls are counted from
    // here.
    const int shown = zbzs_calls["tab_shown"];
    page.handle_message(msg_settings_loaded);
    page.handle_message(msg_indicators_changed);
    EXPECT_EQ(zbzs_calls["settings_loaded"], 1);
    EXPECT_EQ(fbd_calls["indicators_changed"], 1);
    // One more call for each of the two messages.
    EXPECT_EQ(zbzs_calls["tab_shown"], shown + 2);
    page.select_tab("ts_fbd");
    // Taken after select_tab, which itself showed 分布图 once.
    const int fbd_shown = fbd_calls["tab_shown"];
    page.handle_message(msg_settings_loaded);  // 分布图 is not re-fired
    EXPECT_EQ(fbd_calls["tab_shown"], fbd_shown);
}

TEST_F(trend_page, four_wheel_notches_do_nothing_and_the_fifth_steps_the_active_tab_once) {
    Tf_fxd page;
    page.resize(800, 600);
    page.show();
    // 120 units are one notch in Qt, and a positive turn, away from the user, means a step of -1.
    for (int i = 0; i < 4; ++i) turn_wheel(&page, 120);
    EXPECT_EQ(zbzs_calls["wheel_-1"], 0);
    turn_wheel(&page, 120);
    EXPECT_EQ(zbzs_calls["wheel_-1"], 1);
    // The step uses up the five notches and the count starts again at 0.
    EXPECT_EQ(wheel_step_counter(), 0);
    // Small touchpad deltas add up to notches; towards the user steps forward.
    for (int i = 0; i < 20; ++i) turn_wheel(&page, -30);
    // Twenty turns of -30 make -600, which is five notches of 120 and so one step.
    EXPECT_EQ(zbzs_calls["wheel_1"], 1);
    // A turn without any angle must not count as a notch.
    turn_wheel(&page, 0);
    EXPECT_EQ(wheel_step_counter(), 0);
    // Only the active tab steps.
    EXPECT_EQ(fbd_calls["wheel_-1"] + fbd_calls["wheel_1"], 0);
}

TEST_F(trend_page, one_main_number_hides_the_pattern_tabs_and_reads_the_style_files_numbered_one) {
    Tf_fxd page;
    // Changed after the page was built, so the hidden tabs and the new file names come from the
    // message alone.
    use_draws(1, 0, {{3}, {5}});
    page.handle_message(msg_lottery_changed);
    // The tabs are made invisible but not removed: tab_index still finds them, and they can come
    // back with the next lottery.
    for (const char* name : {"ts_zbzhfx", "ts_zbzhxt", "ts_zhxtdb"})
        EXPECT_FALSE(child<QTabWidget>(&page, "pc_redfxd")->isTabVisible(page.tab_index(name))) << name;
    // Reading a style file that does not exist creates it, under the number of main numbers: 1
    // here, 6 for 双色球.
    EXPECT_TRUE(file_exists(path("save/zbzhfx_1.txt")));
    EXPECT_TRUE(file_exists(path("save/zbzhxt_1.txt")));
    EXPECT_TRUE(page.combination_styles().empty());
    EXPECT_EQ(zbzs_calls["lottery_changed"], 1);

    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    // Written before the message, because handling the message is what makes the page read the
    // styles.
    write_file_atomic(path("save/zbzhxt_6.txt"), utf8_to_gbk("红一\r\n红二\r\n"));
    page.handle_message(msg_lottery_changed);
    EXPECT_TRUE(child<QTabWidget>(&page, "pc_redfxd")->isTabVisible(page.tab_index("ts_zbzhxt")));
    EXPECT_EQ(page.pattern_styles(), (std::vector<std::string>{"红一", "红二"}));
}

TEST_F(trend_page, a_style_file_that_cannot_be_made_is_named_and_the_page_goes_on) {
    Tf_fxd page;
    // Removed after the page was built, so that only the message below meets the missing folder.
    std::filesystem::remove_all(path("save"));
    page.handle_message(msg_lottery_changed);
    // Exactly one message for each of the two style files.
    ASSERT_EQ(rec.log.size(), 2u);
    EXPECT_TRUE(rec.saw_containing("zbzhfx_6.txt"));
    EXPECT_TRUE(rec.saw_containing("zbzhxt_6.txt"));
    // The failure does not stop the handling: the tabs still hear of the new lottery.
    EXPECT_EQ(zbzs_calls["lottery_changed"], 1);
}

TEST_F(trend_page, reads_at_most_fifty_indicator_combinations) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "组合" + std::to_string(i) + "\r\n";
    write_file_atomic(path("database/zbzh.zbz"), utf8_to_gbk(text));
    Tf_fxd page;
    // Of the 60 lines the first 50 are kept, so the last entry is 组合50.
    ASSERT_EQ(page.combination_list().size(), 50u);
    EXPECT_EQ(page.combination_list().back(), "组合50");
    EXPECT_FALSE(file_exists(path("database/zbzh.zbz.tmp")));
}

TEST_F(trend_page, the_combination_list_is_read_again_when_its_editor_wrote_it) {
    // Uses the real tab instead of a counting one, since its button opens the editor.
    scoped_entry<trend_tab_table> zbzhfx{trend_tab_contents(), trend_sheet::zbzhfx,
                                         [](QWidget* p) { return new ts_zbzhfx(p); }};
    write_file_atomic(path("database/zbzh.zbz"), utf8_to_gbk("z_hz 和值\r\n"));
    Tf_fxd page;
    ASSERT_EQ(page.combination_list().size(), 1u);
    // The shared instance is the same dialog the tab's button opens, so the steps can be prepared
    // on it beforehand.
    Tf_zbzh_set* d = shared_instance<Tf_zbzh_set>();
    // Must be set up before the click below, because the dialog is filled in and closed during
    // that click.
    when_open(d, [d] {
        child<QLineEdit>(d, "e_zbcode")->setText("z_kd");
        child<QLineEdit>(d, "e_zbmm")->setText("跨度");
        child<QPushButton>(d, "b_add")->click();
        child<QPushButton>(d, "b_ok")->click();
    });
    // content() gives the trend_tab interface; the cast yields null if another kind of tab stands
    // there.
    auto* tab = dynamic_cast<ts_zbzhfx*>(page.content("ts_zbzhfx"));
    ASSERT_NE(tab, nullptr);
    child<QPushButton>(tab, "b_zbzh_set")->click();
    // The old line stays first and the added one follows, as code and name with a space between.
    EXPECT_EQ(page.combination_list(), (std::vector<std::string>{"z_hz 和值", "z_kd 跨度"}));
}

TEST_F(trend_page, wheel_events_reaching_the_page_are_counted_once_each) {
    Tf_fxd page;
    page.resize(800, 600);
    page.show();
    for (int i = 0; i < 5; ++i) {
        // Built by hand with an angle of 120 and no pixel distance, and sent straight to the page
        // widget.
        QWheelEvent turn(QPointF(10, 10), page.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&page, &turn);
    }
    // Five events make one step; counted twice each they would make ten notches and two steps.
    EXPECT_EQ(zbzs_calls["wheel_-1"], 1);
    EXPECT_EQ(wheel_step_counter(), 0);
}

TEST_F(trend_page, each_notch_of_the_real_wheel_counts_once_though_qt_passes_it_up_to_the_page) {
    Tf_fxd page;
    page.resize(800, 600);
    page.show();
    // A top-level widget has its window handle only once it was shown, and the turns below are
    // sent to that window.
    ASSERT_NE(page.windowHandle(), nullptr);
    // Over the tab's content, which leaves the wheel to its parents: Qt delivers the turn there
    // first, then the same event up to the page.
    QWidget* content = child<QTabWidget>(&page, "pc_redfxd")->currentWidget();
    // The middle of the content, translated to the page's coordinates, which are also those of its
    // window.
    const QPointF at = content->mapTo(&page, QPointF(content->width() / 2.0, content->height() / 2.0));
    // With no child under the point the turn would go to the page directly and the passing up
    // would not be tested.
    ASSERT_NE(page.childAt(at.toPoint()), nullptr);
    for (int i = 0; i < 10; ++i) {
        QWheelEvent turn(at, page.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // Each turn gets a time of its own, 40 ms after the one before: 1000, 1040 and so on up to
        // 1360.
        turn.setTimestamp(static_cast<quint64>(1000 + 40 * i));
        // As the window system delivers it: spontaneous, to the window.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        // Going through the application and the window lets Qt find the widget under the point and
        // pass the unhandled turn up its parents.
        qApp->notify(page.windowHandle(), &turn);
    }
    // Ten notches are two steps; a notch counted at two levels would give twenty and four steps.
    EXPECT_EQ(zbzs_calls["wheel_-1"], 2);
    EXPECT_EQ(wheel_step_counter(), 0);
}

TEST_F(trend_page, every_tab_stays_in_reach_after_choosing_any_tab_in_every_look) {
    // The page at its width in a 1280 x 800 main window, where the tab row needs its arrows.
    for (int skin = -1; skin < skin_count(); ++skin) {
        // Activated before the page is built, so that its tab row is laid out in that look.
        activate_skin(skin);
        const std::string look = skin < 0 ? std::string("plain") : skin_name(skin).toStdString();
        Tf_fxd page;
        page.resize(1064, 700);
        page.show();
        auto* bar = child<QTabWidget>(&page, "pc_redfxd")->tabBar();
        int widest = 0;
        // The right edge of the tab that reaches farthest gives the length of the whole row.
        for (int tab = 0; tab < bar->count(); ++tab) widest = std::max(widest, bar->tabRect(tab).right());
        // If all tabs fitted, no scrolling would be needed and the rest would prove nothing, so
        // the test stops here.
        ASSERT_GT(widest, bar->width()) << look << ": the row would fit";
        // The first tab is already active, so the walk starts at 1; with sixteen tabs it goes up
        // to 15 and the next loop from 14 down to 0.
        for (int tab = 1; tab < bar->count(); ++tab) choose_tab(*bar, tab, look);
        for (int tab = bar->count() - 2; tab >= 0; --tab) choose_tab(*bar, tab, look);
        // Back on the first tab the row must be scrolled fully to its start, with no part of that
        // tab cut off.
        EXPECT_EQ(bar->tabRect(0).x(), 0) << look;
    }
}
