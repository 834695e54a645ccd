// The main window's menus, page switching, skins, status line and tickers on a program folder.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"
#include "store/draw_tables.h"
#include "store/settings.h"
#include "platform/files.h"
#include "shell/menu_table.h"
#include "shell/messages_ids.h"
#include "shell/startup_objects.h"
#include "shell/status_line.h"
#include "shell/ticker.h"
#include "store/store_registry.h"
#include "shell/ui/main_window_registry.h"
#include "shell/page_table.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_main.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "shell/desktop.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"

namespace {

// Fixture that shows a fresh main window on a program folder of its own for each case. Sounds, web
// links and program starts go into lists through replaced slots, and messages and file choosers go
// to the recorder, so nothing reaches the real desktop. The store, the notices and the skin are
// shared by the whole program and are put back after each case.
class main_menus_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        // Emptied before the window is made, so that it starts with its default notices and not
        // with those of an earlier case.
        clear_notices(notice_list1());
        clear_notices(notice_list2());
        window = std::make_unique<Tf_main>();
        window->show();
        // Making and showing the window may log messages or play sounds; a case counts only what
        // it causes itself.
        rec.clear();
        sounds.clear();
    }
    void TearDown() override {
        // The window goes first, while the skin and the notices it uses are still there. The skin
        // is a style sheet of the application, so it would otherwise reach the next case.
        window.reset();
        deactivate_skin();
        clear_notices(notice_list1());
        clear_notices(notice_list2());
        program_folder_test::TearDown();
    }
    Tf_main& w() { return *window; }
    // The menu entry of that object name; nullptr when there is none.
    QAction* action(const char* name) { return w().findChild<QAction*>(QString::fromLatin1(name)); }
    QString current_tab() {
        return child<QTabBar>(&w(), "PageControl1")->tabText(child<QTabBar>(&w(), "PageControl1")->currentIndex());
    }
    // The menu opened as the user opens it (its entries are refreshed then) and closed again.
    static void open_and_close(QMenu* menu) {
        // popup() emits aboutToShow, the moment at which the entries are switched on or off, and
        // returns without waiting for a choice.
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    // Gives nullptr when the page of that name is not a placeholder. Placeholders keep the
    // messages they receive, which is how the cases count broadcasts.
    placeholder_page* stand_in(const char* name) { return dynamic_cast<placeholder_page*>(page_of(w(), name)); }
    static void press(QWidget* target) {
        // A press of the right button without a release; the labels under test act on the press.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void append_forecast_row() {
        work_set.append();
        work_set.set_field(0, forecast_issue);
        work_set.post();
    }
    // Counts message boxes only. File choosers are in the same log under the kinds open and save.
    int boxes() const {
        int n = 0;
        for (const auto& e : rec.log) n += e.kind == "message";
        return n;
    }
    // Rows of work_set are counted from 1, and field 0 holds the issue.
    bool work_set_has_forecast_row() {
        for (int r = 1; r <= work_set.record_count(); ++r) {
            if (work_set.row(r).fields[0] == forecast_issue) return true;
        }
        return false;
    }

    using text_slot = std::function<void(const std::string&)>;
    using url_slot = std::function<bool(const std::string&)>;
    using program_slot = std::function<bool(const std::string&, const std::vector<std::string>&)>;

    // The recorder, the lists and the slots stand before the window, so they outlive it even if it
    // is destroyed with the fixture and not in TearDown.
    recording_messages rec;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    std::vector<std::string> programs;
    scoped_slot<text_slot> sound_recorder{desktop().play_sound,
                                          [this](const std::string& file) { sounds.push_back(file); }};
    bool desktop_opens = true;  // what the desktop answers
    // Records the link and returns desktop_opens, so a case can play a desktop that refuses
    // without opening anything.
    scoped_slot<url_slot> url_recorder{window_slots().open_url, [this](const std::string& url) {
                                           urls.push_back(url);
                                           return desktop_opens;
                                       }};
    scoped_slot<program_slot> program_recorder{
        window_slots().start_program, [this](const std::string& program, const std::vector<std::string>& args) {
            programs.push_back(program);
            // A program is started by its path alone; an argument would fail the running case.
            EXPECT_TRUE(args.empty());
            return desktop_opens;
        }};
    std::unique_ptr<Tf_main> window;
};

TEST_F(main_menus_test, the_menu_bar_shows_the_menus_with_hidden_entries_hidden_and_all_enabled_after_the_show) {
    QList<QAction*> bar = child<QMenuBar>(&w(), "MainMenu1")->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "功能组件");
    EXPECT_EQ(bar[1]->text(), "数据维护");
    EXPECT_EQ(bar[2]->text(), "工具");
    EXPECT_EQ(bar[3]->text(), "帮助");
    for (const char* name :
         {"n_zh", "n_cpstyle", "n_playway", "n_gxsjq", "n_set", "n_saveset", "n_loadset", "n_perm_style"}) {
        ASSERT_NE(action(name), nullptr) << name;
        EXPECT_TRUE(action(name)->isVisible()) << name;
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    // Hidden entries exist as actions, so they can still be looked up and triggered; only their
    // visibility is off.
    for (const char* name : {"n_vedio", "N16", "N17"}) {
        ASSERT_NE(action(name), nullptr) << name;
        EXPECT_FALSE(action(name)->isVisible()) << name;
    }
    EXPECT_EQ(action("n_zh")->text(), "vava");
    EXPECT_EQ(action("n_help")->text(), "帮助主题");
    EXPECT_TRUE(action("n_ggroll")->isChecked());
    EXPECT_EQ(child<QMenu>(&w(), "pm1")->actions().at(0)->text(), "关闭当前页");
    EXPECT_EQ(child<QMenu>(&w(), "pm_cpdatainfo")->actions().size(), 5);
}

TEST_F(main_menus_test, an_entry_whose_window_is_not_there_is_off_with_a_tooltip_until_the_window_is_registered) {
    const struct {
        const char* entry;
        const char* tooltip;
    } cases[] = {
        {"n_sjbh", "数据变换荐杀窗口尚未提供，暂时不能打开"},
        {"n_cpdatainfo_sjbh", "数据变换荐杀窗口尚未提供，暂时不能打开"},
        {"n_zntj", "智能推荐窗口尚未提供，暂时不能打开"},
        {"n_jzcondsearch", "极限条件搜索窗口尚未提供，暂时不能打开"},
        {"n_gqcl", "隔期处理窗口尚未提供，暂时不能打开"},
        {"n_cpdatainfo_gqcl", "隔期处理窗口尚未提供，暂时不能打开"},
    };
    for (const auto& c : cases) {
        // The entry is off because nobody provides the request behind it, and the tooltip names
        // the window that is lacking.
        EXPECT_FALSE(action(c.entry)->isEnabled()) << c.entry;
        EXPECT_EQ(action(c.entry)->toolTip().toStdString(), c.tooltip) << c.entry;
    }
    {
        // The data transformation arrives: its two entries turn on when their menus open.
        const provided_request<transform_request> transform([](const transform_request&) {});
        // The entries are refreshed only when their menu opens, so both menus that hold this
        // command have to be opened after the provider arrived.
        for (QMenu* m : {qobject_cast<QMenu*>(action("n_sjbh")->parent()), child<QMenu>(&w(), "pm_cpdatainfo")})
            open_and_close(m);
        EXPECT_TRUE(action("n_sjbh")->isEnabled());
        EXPECT_TRUE(action("n_cpdatainfo_sjbh")->isEnabled());
        // With the reason gone the tooltip is the entry's own text again.
        EXPECT_EQ(action("n_sjbh")->toolTip(), action("n_sjbh")->text());
        // One provider switches on its own entries only.
        EXPECT_FALSE(action("n_zntj")->isEnabled());
    }
    // The provider left with the scope above. The entry turns off at the next opening of the menu,
    // not at the moment the provider goes.
    open_and_close(child<QMenu>(&w(), "pm_cpdatainfo"));
    EXPECT_FALSE(action("n_cpdatainfo_sjbh")->isEnabled());
}

TEST_F(main_menus_test, before_the_show_the_function_entries_are_disabled_but_the_tools_work) {
    // This window is constructed but never shown. The entries that work on pages and data are
    // switched on by the show; the calculator and the help do not wait for it.
    Tf_main fresh;
    EXPECT_FALSE(child<QAction>(&fresh, "n_zh")->isEnabled());
    EXPECT_FALSE(child<QAction>(&fresh, "n_loadset")->isEnabled());
    EXPECT_TRUE(child<QAction>(&fresh, "n_jsq")->isEnabled());
    EXPECT_TRUE(child<QAction>(&fresh, "n_help")->isEnabled());
}

TEST_F(main_menus_test, each_page_entry_brings_its_page_and_tab_to_the_front_with_the_click_sound) {
    const struct {
        const char* item;
        const char* page;
        const char* caption;
    } cases[] = {
        {"n_zh", "f_zh", "vava"},     {"n_fxd", "f_fxd", "综合分析"},   {"n_moredb", "f_moredb", "更多图表"},
        {"n_tjq", "f_tjq", "统计区"}, {"n_tdsh", "f_tdsh", "定胆杀号"}, {"n_predict", "f_predict", "预测集锦"},
        {"n_set", "f_set", "设置"},   {"n_zbpx", "f_zbpx", "指标管理"}, {"n_zhgl", "f_zhgl", "追号攻略"},
    };
    for (const auto& c : cases) {
        // Emptied for each entry, so that the check finds exactly one click sound per choice.
        sounds.clear();
        action(c.item)->trigger();
        EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), c.page)) << c.item;
        EXPECT_EQ(current_tab(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(sounds, std::vector<std::string>{"sound/mousedown.wav"}) << c.item;
    }
    action("n_vedio")->trigger();  // the hidden video page has no visible tab but still comes to the front
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), "f_vedio"));
}

TEST_F(main_menus_test, choosing_a_tab_runs_its_menu_entry_and_a_tab_set_from_code_runs_nothing) {
    // The forecast row serves as a marker: the menu entry of this page removes it, so its absence
    // proves that the entry ran and not just the page switch.
    append_forecast_row();
    child<QTabBar>(&w(), "PageControl1")->setCurrentIndex(w().tab_index("ts_tdsh"));  // as the user's click does
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), "f_tdsh"));
    EXPECT_FALSE(work_set_has_forecast_row());  // the entry's own step ran too
    // One sound means that the entry ran once: its bringing the tab to the front did not set off a
    // second run.
    EXPECT_EQ(sounds.size(), 1u);

    // This moves the highlighted tab only. The page in front stays f_tdsh, and no entry runs, so
    // no sound is added.
    w().select_page_by_caption("统计区");
    EXPECT_EQ(current_tab(), "统计区");
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), "f_tdsh"));
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(main_menus_test, plan_pages_drop_the_forecast_row_from_work_set_only) {
    const int stored = base_set.record_count();
    for (const char* item : {"n_tdsh", "n_predict", "n_zhgl"}) {
        append_forecast_row();
        // Counted with the forecast row in place, so the entry must leave exactly one row fewer.
        const int rows = work_set.record_count();
        action(item)->trigger();
        EXPECT_EQ(work_set.record_count(), rows - 1) << item;
        EXPECT_FALSE(work_set_has_forecast_row()) << item;
    }
    append_forecast_row();
    action("n_tjq")->trigger();  // other pages leave it
    EXPECT_TRUE(work_set_has_forecast_row());
    const int rows = work_set.record_count();
    // Two runs, one row less: the first takes the forecast row, and the second must not take a
    // real draw in its place.
    action("n_zhgl")->trigger();
    action("n_zhgl")->trigger();  // none left: nothing more changes
    EXPECT_EQ(work_set.record_count(), rows - 1);
    // base_set keeps its count throughout, as the row is taken from the working copy and not from
    // the stored history.
    EXPECT_EQ(base_set.record_count(), stored);
}

TEST_F(main_menus_test, page_entries_close_a_showing_draw_maintenance_window_except_the_settings_page) {
    Tf_gxsjq* g = f_gxsjq();
    g->show();
    // The settings page leaves the window open; any other choice tried here closes it.
    action("n_set")->trigger();
    EXPECT_TRUE(g->isVisible());
    action("n_fxd")->trigger();
    EXPECT_FALSE(g->isVisible());
    g->show();
    child<QTabBar>(&w(), "PageControl1")->setCurrentIndex(w().tab_index("ts_tjq"));  // a tab choice is the menu entry
    EXPECT_FALSE(g->isVisible());
}

TEST_F(main_menus_test, the_draw_maintenance_entry_shows_its_window_modally) {
    bool was_modal = false;
    // The timer fires inside the event loop of the modal window, as trigger() does not return
    // before the window closes. The step therefore has to press b_return, or the case would hang.
    QTimer::singleShot(0, [&] {
        was_modal = f_gxsjq()->isVisible() && f_gxsjq()->isModal();
        child<QPushButton>(f_gxsjq(), "b_return")->click();
    });
    // Placeholders may have heard messages before, so the count is compared with this one and not
    // with 0.
    const std::size_t heard = stand_in("f_zh")->received().size();
    action("n_gxsjq")->trigger();
    EXPECT_TRUE(was_modal);
    EXPECT_FALSE(f_gxsjq()->isVisible());
    EXPECT_EQ(stand_in("f_zh")->received().size(), heard);  // nothing changed: no broadcast
}

TEST_F(main_menus_test, closing_the_current_tab_keeps_the_tab_row_and_the_pages_in_step) {
    // Goes from the tab's caption through the page table to the page's name and then to its
    // widget, so the tab row and the page stack are compared without relying on equal indexes.
    const auto page_of_current_tab = [this] {
        return page_of(w(), QString::fromUtf8(find_page(current_tab().toStdString())->name.data()));
    };
    // Real mouse events are needed because the tab is already the current one: setCurrentIndex()
    // with the same index emits no change, while a user's click must still bring the page back.
    const auto click_current_tab = [this] {
        const QPoint at = child<QTabBar>(&w(), "PageControl1")
                              ->tabRect(child<QTabBar>(&w(), "PageControl1")->currentIndex())
                              .center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release no button is held any more, so the button state is empty while the button
            // that caused the event is still the left one.
            QMouseEvent e(type, at, child<QTabBar>(&w(), "PageControl1")->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(child<QTabBar>(&w(), "PageControl1"), &e);
        }
    };
    action("n_tjq")->trigger();
    const int tab = w().tab_index("ts_tjq");
    child<QMenu>(&w(), "pm1")->actions().at(0)->trigger();
    // The tab is hidden and not removed, so its index stays valid and the indexes of the other
    // tabs do not shift.
    EXPECT_FALSE(child<QTabBar>(&w(), "PageControl1")->isTabVisible(tab));
    // The tab now highlighted is the page in front; the closed page stays docked behind it.
    EXPECT_NE(current_tab(), "统计区");
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of_current_tab());
    EXPECT_GE(child<QStackedWidget>(&w(), "Panel1")->indexOf(page_of(w(), "f_tjq")), 0);

    // The entry still brings the page back, without its tab; a click on the highlighted tab then
    // brings that tab's page to the front again.
    action("n_tjq")->trigger();
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), "f_tjq"));
    EXPECT_FALSE(child<QTabBar>(&w(), "PageControl1")->isTabVisible(tab));
    // The highlighted tab and the page in front differ at this point; the click brings them into
    // step again.
    click_current_tab();
    EXPECT_EQ(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of_current_tab());
    EXPECT_NE(child<QStackedWidget>(&w(), "Panel1")->currentWidget(), page_of(w(), "f_tjq"));
}

TEST_F(main_menus_test, data_view_entries_and_their_popup_forwarders_run_the_same_command) {
    std::vector<std::string> ran;
    // The registrations are kept to the end of the case; each one puts a command into the table
    // for as long as it lives.
    std::vector<std::unique_ptr<scoped_registration<menu_command>>> registered;
    // clang-format off
    for (const auto& [entry, what] : std::vector<std::pair<const char*, const char*>>{
             {"n_gqcl", "gqcl"}, {"n_perm_style", "perm"}, {"n_sjbh", "sjbh"}, {"n_playway", "playway"},
             {"n_saveset", "save"}, {"n_loadset", "load"}, {"n_zntj", "zntj"}, {"n_jzcondsearch", "jzcond"},
             {"n_pltjq", "pltjq"}, {"n_cpstyle", "cpstyle"}}) {
        // clang-format on
        registered.push_back(std::make_unique<scoped_registration<menu_command>>(
            menu_commands(), entry, [&ran, what = what](Tf_main&) { ran.push_back(what); }));
    }
    // The windows of later subsystems are there, so their entries are on once the menus open.
    const provided_request<interval_view_request> interval([](const interval_view_request&) {});
    // Each of these requests counts as provided while its object lives. Without them the entries
    // would stay off, and trigger() on a disabled action runs nothing.
    const provided_request<transform_request> transform([](const transform_request&) {});
    const provided_request<recommendation_request> recommendation(
        [](const recommendation_request&) { return std::optional<recommendation_result>{}; });
    const provided_request<condition_search_request> search([](const condition_search_request&) {});
    // Opened once each so that the entries take up the providers just made.
    for (QAction* menu : child<QMenuBar>(&w(), "MainMenu1")->actions()) open_and_close(menu->menu());
    open_and_close(child<QMenu>(&w(), "pm_cpdatainfo"));
    // The popup's entries hold no commands of their own here: they run those registered under the
    // main menu's names, in the order in which the popup lists them.
    for (QAction* a : child<QMenu>(&w(), "pm_cpdatainfo")->actions()) a->trigger();
    EXPECT_EQ(ran, (std::vector<std::string>{"cpstyle", "playway", "gqcl", "perm", "sjbh"}));
    ran.clear();
    for (const char* item : {"n_gqcl", "n_perm_style", "n_sjbh", "n_saveset", "n_loadset", "n_zntj", "n_jzcondsearch",
                             "n_pltjq", "n_cpstyle"})
        action(item)->trigger();
    EXPECT_EQ(ran,
              (std::vector<std::string>{"gqcl", "perm", "sjbh", "save", "load", "zntj", "jzcond", "pltjq", "cpstyle"}));
    // An unknown name is answered with false and runs nothing.
    EXPECT_FALSE(w().click_menu_item("no_such_entry"));
}

TEST_F(main_menus_test, skins_cycle_through_the_store_and_can_be_switched_off) {
    // Starts one before the last skin to show the wrap: 7 goes to 8, and 8 goes to 0.
    cpdatainfo.i_skin_index = 7;
    action("n_changeskin")->trigger();
    EXPECT_EQ(cpdatainfo.i_skin_index, 8);
    EXPECT_EQ(qApp->styleSheet(), skin_style_sheet(8));
    action("n_changeskin")->trigger();
    EXPECT_EQ(cpdatainfo.i_skin_index, 0);
    EXPECT_EQ(qApp->styleSheet(), skin_style_sheet(0));
    action("n_forbiddenskin")->trigger();
    // -1 stands for no skin. Changing the skin from there adds one and so arrives at the first, 0.
    EXPECT_EQ(cpdatainfo.i_skin_index, -1);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());  // the plain look costs the widgets nothing
    action("n_changeskin")->trigger();
    EXPECT_EQ(cpdatainfo.i_skin_index, 0);

    std::vector<QString> sheets;
    for (int i = 0; i < skin_count(); ++i) {
        EXPECT_FALSE(skin_name(i).isEmpty());
        sheets.push_back(skin_style_sheet(i));
        // Compares the new sheet with each one before it, so two skins cannot share a sheet
        // unnoticed.
        for (int j = 0; j < i; ++j) EXPECT_NE(sheets[static_cast<std::size_t>(j)], sheets.back());
    }
    EXPECT_TRUE(skin_style_sheet(9).isEmpty());
}

TEST_F(main_menus_test, the_stored_skin_index_decides_the_skin_at_the_show) {
    cpdatainfo.i_skin_index = 3;
    w().apply_skin();
    EXPECT_EQ(qApp->styleSheet(), skin_style_sheet(3));
    // One value below the range, the first one past it and one far beyond: a stored index without
    // a skin gives the plain look and no error.
    for (int index : {-1, 9, 40}) {
        cpdatainfo.i_skin_index = index;
        w().apply_skin();
        EXPECT_TRUE(qApp->styleSheet().isEmpty()) << index;
    }
}

TEST_F(main_menus_test, a_skin_file_is_a_style_sheet_and_a_bad_one_keeps_the_skin) {
    cpdatainfo.i_skin_index = 2;
    w().apply_skin();
    const std::string own = "QMenuBar { background: #123456; }";
    write_file_atomic(path("mine.qss"), own);
    // The file's rules follow the plain colours of the live labels.
    const std::string sheet = plain_style_sheet().toStdString() + own;
    // The chooser takes its answer from this queue, so each path is queued before the entry that
    // asks for it. With the queue empty the chooser counts as cancelled.
    rec.files.push_back(path("mine.qss"));
    action("N16")->trigger();
    ASSERT_FALSE(rec.log.empty());
    EXPECT_EQ(rec.log[0].kind, "open");
    EXPECT_EQ(rec.log[0].caption, "载入");
    EXPECT_EQ(rec.log[0].text, "皮肤文件(*.qss)|*.qss");
    EXPECT_EQ(qApp->styleSheet().toStdString(), sheet);
    EXPECT_EQ(cpdatainfo.i_skin_index, 2);  // nothing saved

    // A file that cannot be read gives one message box and leaves the sheet already in use.
    rec.files.push_back(path("missing.qss"));
    action("N16")->trigger();
    EXPECT_EQ(qApp->styleSheet().toStdString(), sheet);
    EXPECT_EQ(boxes(), 1);
    // One byte above the limit, the smallest size that is refused.
    write_file_atomic(path("big.qss"), std::string(skin_file_limit + 1, ' '));
    rec.files.push_back(path("big.qss"));
    action("N16")->trigger();
    EXPECT_EQ(qApp->styleSheet().toStdString(), sheet);
    EXPECT_EQ(boxes(), 2);
    action("N16")->trigger();  // cancelled
    EXPECT_EQ(qApp->styleSheet().toStdString(), sheet);
}

TEST_F(main_menus_test, the_ticker_entry_switches_the_timer_and_its_tick) {
    EXPECT_TRUE(child<QTimer>(&w(), "Timer1")->isActive());  // started by the notice panel's first resize
    EXPECT_EQ(child<QTimer>(&w(), "Timer1")->interval(), 30);
    action("n_ggroll")->trigger();
    EXPECT_FALSE(action("n_ggroll")->isChecked());
    // The entry's check mark and the timer have to change together; each click turns both over.
    EXPECT_FALSE(child<QTimer>(&w(), "Timer1")->isActive());
    action("n_ggroll")->trigger();
    EXPECT_TRUE(action("n_ggroll")->isChecked());
    EXPECT_TRUE(child<QTimer>(&w(), "Timer1")->isActive());
}

// The idle cost of the tickers: a tick repaints the strip the text moves in, nothing when it
// stays, and no tick runs while the window is minimised or hidden.
TEST_F(main_menus_test, a_tick_repaints_only_the_moving_text_and_no_tick_runs_while_the_window_is_away) {
    QTimer* timer = child<QTimer>(&w(), "Timer1");
    auto* label = child<ticker_label>(&w(), "l_status_info1");
    // A repaint reaches the label through its window's update request, which the platform may
    // deliver a moment after the events at hand (later still on a busy machine): the window's own
    // showing and paints settle first (showing the window starts the ticker again), and each check
    // waits for what it expects.
    const auto process_events_for = [](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    process_events_for(100);
    // With the timer off, only the show_at() calls below can move the text. One tick is run by
    // hand first so that the label has a text.
    timer->stop();
    w().Timer1Timer();
    // The text gets a place inside the label, because a text still above the edge would be clipped
    // and its repaint could not be measured.
    label->show_at(label->text(), 10, 2);  // within the label
    process_events_for(100);
    // Gathers the painted regions and counts the paints. It returns false so that the label still
    // handles each event as usual.
    struct paint_spy : QObject {
        QRegion painted;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent*>(e)->region();
                ++paints;
            }
            return false;
        }
    } spy;
    ASSERT_FALSE(timer->isActive());
    label->installEventFilter(&spy);
    // Moved down by one pixel at the same x, as a tick of the rolling ticker does.
    label->show_at(label->text(), label->text_x(), label->text_y() + 1);
    QElapsedTimer waited;
    waited.start();
    while (spy.paints == 0 && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    process_events_for(50);  // the platform may hand the strip over in more than one paint
    ASSERT_GE(spy.paints, 1);
    const QRect strip = spy.painted.boundingRect();
    // The strip may be a little wider than the text; 8 pixels are allowed for that. The check
    // after it demands less than half the label's width, which a full repaint could not meet.
    EXPECT_LT(strip.width(), label->fontMetrics().horizontalAdvance(label->text()) + 8);
    EXPECT_LT(strip.width() * 2, label->width()) << "the whole label was painted";
    spy.paints = 0;
    // The same text at the same place: the label has to see that nothing changed and ask for no
    // repaint.
    label->show_at(label->text(), label->text_x(), label->text_y());
    process_events_for(100);  // time for an update request that should not come
    EXPECT_EQ(spy.paints, 0);
    // The measuring is over; the window changes below cause repaints that do not belong to it.
    label->removeEventFilter(&spy);

    // Started by hand because it was stopped for the measuring; from here on the window's own
    // state has to stop and start it.
    timer->start();
    w().showMinimized();
    EXPECT_FALSE(timer->isActive());
    w().showMaximized();
    EXPECT_TRUE(timer->isActive());
    w().hide();
    EXPECT_FALSE(timer->isActive());
    w().show();
    EXPECT_TRUE(timer->isActive());
    // Switched off in the menu, it stays off when the window comes back.
    action("n_ggroll")->trigger();
    w().showMinimized();
    w().showMaximized();
    // Coming back starts the timer only if the menu entry is checked, so both conditions have to
    // hold.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(main_menus_test, calculator_and_text_editor_start_from_path_without_a_shell) {
    make_folders(path("bin"));
    for (const char* name : {"galculator", "mousepad"}) {
        write_file_atomic(path(std::string("bin/") + name), "#!/bin/sh\n");
        std::filesystem::permissions(path(std::string("bin/") + name), std::filesystem::perms::owner_all);
    }
    // Copied into a string because setenv() may make the pointer from getenv() invalid.
    const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", path("bin").c_str(), 1);
    action("n_jsq")->trigger();
    action("n_jsb")->trigger();
    // Put back before the checks, so that a failing one cannot leave the changed PATH to later
    // cases.
    setenv("PATH", old_path.c_str(), 1);
    // The programs are started by the full path found in the search folder, not by the bare name.
    EXPECT_EQ(programs, (std::vector<std::string>{path("bin/galculator"), path("bin/mousepad")}));
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(main_menus_test, calculator_and_text_editor_name_what_could_not_be_opened_and_help_shows_in_its_own_viewer) {
    make_folders(path("bin"));
    write_file_atomic(path("bin/galculator"), "#!/bin/sh\n");
    std::filesystem::permissions(path("bin/galculator"), std::filesystem::perms::owner_all);
    write_file_atomic(path("database/help.html"), "<html><body><h1>帮助主题</h1><p>开始剖析</p></body></html>");
    const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", "", 1);  // no program for either
    action("n_jsq")->trigger();
    action("n_jsb")->trigger();
    // Now the calculator is found but its start is refused, which gives a different message from
    // the one for a program not found.
    setenv("PATH", path("bin").c_str(), 1);
    desktop_opens = false;  // there, but the desktop cannot start or open it
    action("n_jsq")->trigger();
    action("n_help")->trigger();
    setenv("PATH", old_path.c_str(), 1);
    // Two messages for programs not found and one for the refused start. The help adds none,
    // because its own viewer takes over when the desktop refuses the page.
    ASSERT_EQ(rec.texts().size(), 3u);
    // rfind() with start 0 can match only at position 0, so this tests how the message begins. The
    // list of names tried may go on after it.
    EXPECT_EQ(rec.texts()[0].rfind("没有找到计算器程序（已查找 gnome-calculator、kcalc、", 0), 0u) << rec.texts()[0];
    EXPECT_NE(rec.texts()[1].find("记事本"), std::string::npos) << rec.texts()[1];
    EXPECT_NE(rec.texts()[1].find("gedit"), std::string::npos) << rec.texts()[1];
    EXPECT_EQ(rec.texts()[2], "无法打开计算器：" + path("bin/galculator"));
    // Without a browser the help page shows in the program's own read-only viewer.
    QWidget* viewer = nullptr;
    // The viewer is a window of its own and no child of the main window, so it is looked for by
    // object name among the top level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "f_helpview" && top->isVisible()) viewer = top;
    ASSERT_NE(viewer, nullptr);
    const auto* page = child<QTextBrowser>(viewer, "m_help");
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_NE(page->toPlainText().indexOf("开始剖析"), -1) << page->toPlainText().toStdString();
    // It does not belong to the fixture's window, so the case closes it itself.
    viewer->close();
}

TEST_F(main_menus_test, help_opens_the_help_files_of_the_program_folder) {
    // Neither help file exists yet: one message in all, and no link is opened.
    action("n_help")->trigger();
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"帮助文件丢失"});
    EXPECT_TRUE(urls.empty());
    write_file_atomic(path("database/help.html"), "<html></html>");
    write_file_atomic(path("help.htm"), "<html></html>");
    action("n_help")->trigger();
    // Each help file that exists is opened by its own link, the one in the database folder first.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "file://" + path("database/help.html"));
    EXPECT_EQ(urls[1], "file://" + path("help.htm"));
    // Still the one message from the first attempt; the successful one adds nothing.
    EXPECT_EQ(rec.texts().size(), 1u);
}

// The names come from the menu tables themselves, so a command added there without a word in the
// help page fails this case. The captions of the draw maintenance dialogs are listed by hand and
// have to be kept in step with those windows.
TEST(help_page, ships_in_the_program_folder_and_names_every_command_and_button_built) {
    const std::string page = read_file_bytes(program_build_folder() + "/database/help.html");
    EXPECT_NE(page.find("<html lang=\"zh-CN\">"), std::string::npos);
    std::vector<std::string_view> names;
    for (const menu_def& m : main_menu_table()) {
        names.push_back(m.caption);
        for (const menu_item_def& d : m.items) {
            // Hidden entries cannot be reached by the user, and separators have no caption to look
            // for.
            if (!d.hidden && !d.separator()) names.push_back(d.caption);
        }
    }
    for (const menu_def* m : {&tab_popup_menu(), &data_view_popup_menu()}) {
        for (const menu_item_def& d : m->items) {
            if (!d.hidden) names.push_back(d.caption);
        }
    }
    // The draw maintenance window and its dialogs.
    for (const char* caption : {"更新数据库", "数据添加", "添加", "修改", "删除", "清空", "追加导入", "覆盖导入",
                                "导出", "在线更新", "返回", "图形化添加", "添加开奖数据", "修改开奖号", "是否有蓝号?"})
        names.push_back(caption);
    for (std::string_view name : names) EXPECT_NE(page.find(name), std::string::npos) << name;
}

TEST_F(main_menus_test, status_line_shows_the_data_view_and_its_label_opens_the_data_view_menu) {
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->text(), "自定义彩种0  原始玩法  无间隔  单选排列  无变换");
    // The label has five parts: type, play way, interval, permutation style and transformation.
    // Setting style 1 and transformation 4 changes the last two only, from 单选排列 to 组选排列 and from
    // 无变换 to 变换4.
    cpdatainfo.types[cur_lottery_type].b_permstyle = 1;
    data_transform_index = 4;
    w().show_data_view_status();
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->text(), "自定义彩种0  原始玩法  无间隔  组选排列  变换4");
    // The transformation goes back to none, but the permutation style stays, as it is part of the
    // type's settings.
    w().quick_update();  // resets the transform and rewrites the label
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->text(), "自定义彩种0  原始玩法  无间隔  组选排列  无变换");
    // Plain text keeps Qt from reading markup in what the label shows.
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->textFormat(), Qt::PlainText);

    press(child<hover_label>(&w(), "l_status2_info2"));
    EXPECT_TRUE(child<QMenu>(&w(), "pm_cpdatainfo")->isVisible());
    // The popup does not block, so it is still open here and has to be closed.
    child<QMenu>(&w(), "pm_cpdatainfo")->hide();
}

TEST_F(main_menus_test, live_labels_change_colour_and_cursor_under_the_mouse) {
    const struct {
        hover_label* label;
        const char* normal;
        const char* hover;
    } cases[] = {{child<hover_label>(&w(), "l_status2_info1"), "blue", "red"},
                 {child<hover_label>(&w(), "l_status2_info2"), "maroon", "magenta"},
                 {child<ticker_label>(&w(), "l_status_info1"), "blue", "red"},
                 {child<ticker_label>(&w(), "l_status_info2"), "maroon", "magenta"}};
    // The plain look (no skin) shows the program's own colours.
    action("n_forbiddenskin")->trigger();
    // Reads the colour the label is drawn with: the palette entry for its own foreground role, not
    // a fixed one.
    const auto text_colour = [](const QLabel* l) { return l->palette().color(l->foregroundRole()); };
    for (const auto& c : cases) {
        EXPECT_EQ(text_colour(c.label), QColor(c.normal)) << c.normal;
        // Enter and leave events are sent directly, so the result does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(c.label, &enter);
        EXPECT_EQ(text_colour(c.label), QColor(c.hover)) << c.hover;
        EXPECT_EQ(c.label->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.label, &leave);
        EXPECT_EQ(text_colour(c.label), QColor(c.normal)) << c.normal;
        // Leaving has to undo both changes, the colour and the cursor.
        EXPECT_EQ(c.label->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(c.label->font().bold());
    }
    // A skin gives them its own colours in place of the plain ones.
    action("n_changeskin")->trigger();
    // The plain look left the index at -1, so the next skin is the first one, whose sheet sets the
    // colour checked below.
    ASSERT_EQ(cpdatainfo.i_skin_index, 0);
    EXPECT_EQ(text_colour(cases[0].label), QColor("#1c3fb0"));
}

TEST_F(main_menus_test, a_press_on_the_latest_draw_label_runs_the_quick_update) {
    int rebuilt = 0;
    // Puts a counter in place of the rebuild step while this object lives, so the case sees that
    // the step is run without a real rebuild.
    const scoped_step rebuild(program_step::rebuild_work_set, [&] { ++rebuilt; });
    const std::size_t heard = stand_in("f_zh")->received().size();
    press(child<hover_label>(&w(), "l_status2_info1"));
    EXPECT_EQ(rebuilt, 1);
    // Exactly one message more than before, and it is the one that tells the pages of changed
    // draws.
    EXPECT_EQ(stand_in("f_zh")->received().size(), heard + 1);
    EXPECT_EQ(stand_in("f_zh")->received().back(), msg_draws_changed);
}

TEST_F(main_menus_test, status_bar_labels_follow_the_bar_width) {
    // The resize reaches the visible bar at once, so the labels have their new places when the
    // next line reads them.
    child<QStatusBar>(&w(), "StatusBar2")->resize(801, child<QStatusBar>(&w(), "StatusBar2")->height());
    const QRect client = child<QStatusBar>(&w(), "StatusBar2")->contentsRect();
    // The expected places come from the same layout function the program offers, fed with the
    // inner size and the full width of the bar. The test therefore checks that the window applies
    // the layout, not its arithmetic.
    const status_bar_layout l =
        layout_status_bar(client.width(), client.height(), child<QStatusBar>(&w(), "StatusBar2")->width());
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info1")->geometry(),
              QRect(l.latest_draw.left, l.latest_draw.top, l.latest_draw.width, l.latest_draw.height));
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->geometry(),
              QRect(l.data_view.left, l.data_view.top, l.data_view.width, l.data_view.height));
    // QRect::right() is the last pixel inside, so one is added to get the edge: the data view
    // label ends where the bar ends.
    EXPECT_EQ(child<hover_label>(&w(), "l_status2_info2")->geometry().right() + 1,
              child<QStatusBar>(&w(), "StatusBar2")->width());
}

TEST_F(main_menus_test, tickers_show_the_default_notices_and_open_only_web_links) {
    // A tick puts the current notice into each label; it is run by hand so that the case need not
    // wait for the timer.
    w().Timer1Timer();
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info1")->text(), "欢迎使用本软件");
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info2")->text(), "祝各位彩民朋友心想事成,万事如意!");
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info1")->textFormat(), Qt::PlainText);
    press(child<ticker_label>(&w(), "l_status_info1"));  // the default notice's empty link opens nothing
    press(child<ticker_label>(&w(), "l_status_info2"));
    EXPECT_TRUE(urls.empty());

    // Each list is cleared before its one notice is added, so the next tick can show no other.
    clear_notices(notice_list1());
    // The link is no web link, so a press on this notice must not reach the desktop.
    add_notice(notice_list1(), "<b>公告</b>", "file:///etc/passwd");
    clear_notices(notice_list2());
    add_notice(notice_list2(), "更新", "https://example.com/notice?id=1");
    w().Timer1Timer();
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info1")->text(), "<b>公告</b>");  // shown as text, never as markup
    press(child<ticker_label>(&w(), "l_status_info1"));
    press(child<ticker_label>(&w(), "l_status_info2"));
    // Both labels were pressed, but only the https link was handed on.
    EXPECT_EQ(urls, std::vector<std::string>{"https://example.com/notice?id=1"});
}

TEST_F(main_menus_test, the_notice_panel_resize_restarts_the_rolling_ticker_from_above) {
    // Stopped first, so that a running timer afterwards can only come from the resize.
    child<QTimer>(&w(), "Timer1")->stop();
    child<QFrame>(&w(), "p_ad")->resize(640, child<QFrame>(&w(), "p_ad")->height());
    EXPECT_TRUE(child<QTimer>(&w(), "Timer1")->isActive());
    // The label starts 4 pixels in, so 640 - 4 = 636 pixels are left for its width; its height is
    // that of the panel less 2.
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info1")->geometry(),
              QRect(4, 4, 636, child<QFrame>(&w(), "p_ad")->height() - 2));
    // The position starts at minus the label's height, which puts the text just above the visible
    // part, from where it rolls in.
    EXPECT_EQ(w().ticker1.tag, -child<ticker_label>(&w(), "l_status_info1")->height());
    // One tick moves the text down by one pixel: a label 20 pixels high would go from -20 to -19.
    w().Timer1Timer();
    EXPECT_EQ(child<ticker_label>(&w(), "l_status_info1")->text_y(),
              -child<ticker_label>(&w(), "l_status_info1")->height() + 1);
}

}  // namespace
