// The settings page: the tabs it fills on showing, the extra-zone rule only for types with extra
// numbers, the update settings acting on the poll timer, and the property memos written as files.
#include "shell/ui/tf_set.h"

#include <QCheckBox>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "store/indicators/zones.h"
#include "store/lottery_types.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "shell/alarm_data.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_coldhotset.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

// Fixture for the settings page. The page reads and edits global state (type labels, number range,
// cold/hot rules, property tables), so the fixture puts fixed values in place before building the
// page and restores the saved ones afterwards. Tests reach widgets by object name and open tabs as
// a user would.
class settings_page_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_settings_ = cpdatainfo;
        saved_extra_ = has_extra_balls;
        saved_type_ = lottery_types[0];
        saved_min_ = main_min;
        // The index order main, extra, tail, zbtail is what TearDown relies on to put the rules
        // back.
        saved_rules_ = {lwr_main_set, lwr_extra_set, lwr_tail_set, lwr_zbtail_set};
        saved_max_ = main_max;
        cur_lottery_type = 0;
        lottery_types[0].main_label = "红球";
        lottery_types[0].extra_label = "蓝球";
        has_extra_balls = true;
        main_min = 1;
        main_max = 33;
        // The zone tables derive from main_min and main_max, so they are built after both are set
        // and before the page can show their text.
        build_zone_tables();
        // Stands in for the program's poll timer. It stops first, so a call with running false
        // leaves the timer idle, and a call with running true starts a full new interval in
        // milliseconds.
        page = std::make_unique<Tf_set>(nullptr, [this](bool running, int interval_ms) {
            timer.stop();
            if (!running) return;
            timer.setInterval(interval_ms);
            timer.start();
        });
        page->resize(1000, 600);
    }
    void TearDown() override {
        // The page goes before the globals are put back, so no live widget sees them change.
        page.reset();
        cpdatainfo = saved_settings_;
        has_extra_balls = saved_extra_;
        lottery_types[0] = saved_type_;
        main_min = saved_min_;
        main_max = saved_max_;
        lwr_main_set = saved_rules_[0];
        lwr_extra_set = saved_rules_[1];
        lwr_tail_set = saved_rules_[2];
        lwr_zbtail_set = saved_rules_[3];
        // Rebuilt from the restored range; otherwise later tests would see the zones of 1..33.
        build_zone_tables();
        clear_property_tables();
        program_folder_test::TearDown();
    }

    // Looks through the whole widget tree by object name. A wrong name is recorded as a failure
    // that prints the name, and null is still returned to the caller.
    template <class W>
    W* find(const char* name) {
        W* w = page->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Selects a tab by the name of its page, so tests don't depend on tab order. The page fills a
    // tab when it becomes current, so reopening the current tab is no refill.
    void open_tab(const char* name) {
        auto* tabs = find<QTabWidget>("pc_set");
        tabs->setCurrentWidget(find<QWidget>(name));
    }

    // Collects the messages the page raises, so a test can count them and compare their text. It
    // is declared before the page and therefore outlives it.
    recording_messages rec;
    QTimer timer;
    std::unique_ptr<Tf_set> page;
    tcpdatainfo saved_settings_;
    bool saved_extra_ = false;
    tcpstyle saved_type_;
    int saved_min_ = 0;
    int saved_max_ = 0;
    std::array<tlwr_rule, 4> saved_rules_{};
};

}  // namespace

TEST_F(settings_page_test, showing_selects_the_alarm_tab_and_names_the_rules_after_the_zones) {
    page->show();
    auto* tabs = find<QTabWidget>("pc_set");
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(0), "警报设置");
    EXPECT_EQ(tabs->tabText(5), "五行及生肖设置");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(find<QPushButton>("b_redlwr")->text(), "红球冷温热设置");
    EXPECT_EQ(find<QPushButton>("b_bluelwr")->text(), "蓝球冷温热设置");
    EXPECT_FALSE(find<QPushButton>("b_bluelwr")->isHidden());

    open_tab("ts_fqsm");
    const QString zones = find<QPlainTextEdit>("Memo1")->toPlainText();
    // The 33 numbers split into two zones of 16 and 17: 1..16 and 17..33.
    EXPECT_TRUE(zones.startsWith("(二区的分区设定)\n小区<1..16>          大区<17..33>\n")) << zones.toStdString();
    open_tab("TabSheet1");
    EXPECT_TRUE(find<QPlainTextEdit>("m_xtsm")->toPlainText().startsWith("两个指标组合的单选形态\n      0=  奇奇"));
    open_tab("ts_lwrset");
    // The rule changes while its tab is current. The test then leaves the tab and comes back,
    // because the field is refilled on showing and not when the global changes.
    lwr_main_set = {30, 3, 8};
    open_tab("ts_fqsm");
    open_tab("ts_lwrset");
    EXPECT_EQ(find<QLineEdit>("e_redlwr")->text().toStdString(), lwr_description({30, 3, 8}));

    // The loop ends on the last tab, index 5, so the check after hiding and showing proves that a
    // show goes back to tab 0.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        save_with_dialog(*page, nullptr, QString("settings_page_%1.png").arg(i));
    }

    page->hide();
    page->show();
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(settings_page_test, the_alarm_page_is_the_first_tab_and_refills_on_a_type_change_while_it_shows) {
    // alarm_list() hands out the shared list itself, so the test keeps a copy and puts it back at
    // the end.
    const std::vector<talarminfodata> saved_alarms = alarm_list();
    alarm_list() = {{"甲", "1", "", false}};
    page->show();
    auto* list = find<QListWidget>("lb_alarm_set");
    EXPECT_TRUE(find<QWidget>("ts_alarm")->isAncestorOf(list));
    EXPECT_EQ(list->count(), 1);
    alarm_list().push_back({"乙", "2", "", false});
    page->handle_message(msg_lottery_changed);
    EXPECT_EQ(list->count(), 2);
    open_tab("ts_fqsm");
    // The data is down to one entry while the hidden list widget still holds two, which makes a
    // refill visible as a change of count.
    alarm_list().pop_back();
    page->handle_message(msg_lottery_changed);  // another tab shows: the alarm list is left alone
    EXPECT_EQ(list->count(), 2);
    page->hide();
    page->show();  // back on the alarm tab, filled by its own show
    EXPECT_EQ(find<QTabWidget>("pc_set")->currentIndex(), 0);
    EXPECT_EQ(list->count(), 1);
    alarm_list() = saved_alarms;
}

TEST_F(settings_page_test, a_type_without_extra_numbers_hides_the_extra_zone_rule) {
    // Set before the first show, since showing the page decides which rule rows are visible.
    has_extra_balls = false;
    page->show();
    EXPECT_TRUE(find<QPushButton>("b_bluelwr")->isHidden());
    EXPECT_TRUE(find<QLineEdit>("e_bluelwr")->isHidden());
    EXPECT_FALSE(find<QPushButton>("b_whlwr")->isHidden());

    // A change of type while the page shows brings it back.
    has_extra_balls = true;
    page->handle_message(msg_lottery_changed);
    EXPECT_FALSE(find<QPushButton>("b_bluelwr")->isHidden());
}

TEST_F(settings_page_test, a_rule_edited_in_the_cold_hot_dialog_is_saved_at_once_and_a_slip_changes_nothing) {
    // The fields are window, cold limit, hot limit: 16 draws, cold 0, hot 2.
    lwr_extra_set = {16, 0, 2};
    page->show();
    open_tab("ts_lwrset");
    Tf_coldhotset* d = f_coldhotset();
    // The steps are handed over before the click that opens the dialog, because that click returns
    // once the dialog has closed.
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "蓝球冷温热设置");
        EXPECT_EQ(child<QLineEdit>(d, "e_qsfield")->text(), "16");
        child<QLineEdit>(d, "e_qsfield")->setText(" 20 ");
        child<QLineEdit>(d, "e_hot")->setText("3");
        child<QPushButton>(d, "b_ok")->click();
    });
    find<QPushButton>("b_bluelwr")->click();
    EXPECT_EQ(lwr_extra_set.window, 20);
    EXPECT_EQ(lwr_extra_set.hot_limit, 3);
    EXPECT_EQ(find<QLineEdit>("e_bluelwr")->text().toStdString(), lwr_description({20, 0, 3}));
    // The file must equal the text made from the rules in memory, which shows that OK in the
    // dialog saves without a further button.
    EXPECT_EQ(read_file_bytes(lwrset_file_name()), lwrset_text());
    EXPECT_TRUE(rec.log.empty());

    const std::string stored = read_file_bytes(lwrset_file_name());
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "尾号冷温热设置");
        child<QLineEdit>(d, "e_qsfield")->setText("7");
        // "一" is no digit, so reading the cold limit fails. The valid 7 typed beside it must not
        // be taken over either: the rule changes as a whole or stays as it was.
        child<QLineEdit>(d, "e_cold")->setText("一");
        child<QPushButton>(d, "b_ok")->click();
    });
    const tlwr_rule tail = lwr_tail_set;
    find<QPushButton>("b_whlwr")->click();
    EXPECT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(lwr_tail_set.window, tail.window);
    EXPECT_EQ(read_file_bytes(lwrset_file_name()), stored);

    when_open(d, [&] { child<QPushButton>(d, "b_cancel")->click(); });
    find<QPushButton>("b_zbwlwr")->click();
    EXPECT_EQ(read_file_bytes(lwrset_file_name()), stored);
}

TEST_F(settings_page_test, an_interval_of_5_gives_the_message_and_polls_every_10000_ms) {
    // The setting is stored in milliseconds and the spin box shows seconds, so 60000 appears as
    // 60.
    cpdatainfo.b_allow = 0;
    cpdatainfo.i_interval = 60000;
    page->show();
    open_tab("ts_other_set");
    auto* allow = find<QCheckBox>("cb_nadrel_allow");
    auto* interval = find<QSpinBox>("e_nadrel_interval");
    EXPECT_FALSE(allow->isChecked());
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_EQ(interval->value(), 60);

    allow->click();
    EXPECT_TRUE(interval->isEnabled());
    // The box takes 5 without clamping it. Pressing the button then gives the message, raises the
    // value to 10 and stores 10 * 1000 = 10000 ms.
    interval->setValue(5);
    find<QPushButton>("b_modify_ok")->click();
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"更新间隔不能少于10秒！"});
    EXPECT_EQ(interval->value(), 10);
    EXPECT_EQ(cpdatainfo.i_interval, 10000);
    EXPECT_EQ(cpdatainfo.b_allow, 1);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 10000);

    // The arrows stop at 10 seconds.
    interval->stepDown();
    EXPECT_EQ(interval->value(), 10);

    // The second click unticks the box. Pressing the button afterwards must stop the running
    // timer, and the other check box is stored by the same press.
    allow->click();
    find<QCheckBox>("cb_auto_gxsjq")->click();
    EXPECT_FALSE(interval->isEnabled());
    find<QPushButton>("b_modify_ok")->click();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(cpdatainfo.b_allow, 0);
    EXPECT_EQ(cpdatainfo.b_auto_gxsjq, 1);
}

TEST_F(settings_page_test, property_memos_are_written_as_files_and_read_into_the_tables) {
    // Written before the page shows, in GBK with CR LF line ends. The memo shows the same text
    // with plain line feeds and without the final break.
    write_file_atomic(property_sx_file_name(), utf8_to_gbk("[2012]\r\n鼠=1,13,25\r\n"));
    page->show();
    open_tab("ts_whandsx");
    auto* wh = find<QPlainTextEdit>("m_property_wh");
    auto* sx = find<QPlainTextEdit>("m_property_sx");
    EXPECT_TRUE(wh->toPlainText().isEmpty());
    EXPECT_EQ(sx->toPlainText(), "[2012]\n鼠=1,13,25");

    wh->setPlainText("[2012]\n金=1,2\n木=3,4");
    find<QPushButton>("Button3")->click();
    // Saving ends every line with CR LF, the last one too, although the memo's text has no break
    // at its end.
    EXPECT_EQ(read_file_bytes(property_wh_file_name()), utf8_to_gbk("[2012]\r\n金=1,2\r\n木=3,4\r\n"));
    ASSERT_EQ(property_wh.size(), 1u);
    EXPECT_EQ(property_wh[0].groups.size(), 2u);

    // A slip in the text is reported and changes neither the file nor the table.
    wh->setPlainText("[20x2]\n金=1,2");
    find<QPushButton>("Button3")->click();
    ASSERT_EQ(rec.log.size(), 1u);
    // rfind with start position 0 returns 0 just when the message begins with this prefix; the
    // rest of the text is left open.
    EXPECT_EQ(rec.log[0].text.rfind("五行设置未保存：", 0), 0u) << rec.log[0].text;
    EXPECT_EQ(read_file_bytes(property_wh_file_name()), utf8_to_gbk("[2012]\r\n金=1,2\r\n木=3,4\r\n"));
    EXPECT_EQ(property_wh.size(), 1u);

    // "取消" reads the file again; the memo keeps its text until the tab is shown again.
    find<QPushButton>("Button6")->click();
    // This entry comes from the zodiac file written at the start of the test, so one press covers
    // that table as well as the other.
    ASSERT_EQ(property_sx.size(), 1u);
    EXPECT_EQ(wh->toPlainText(), "[20x2]\n金=1,2");

    // An empty memo writes an empty file and empties the table.
    sx->clear();
    find<QPushButton>("Button5")->click();
    EXPECT_EQ(read_file_bytes(property_sx_file_name()), "");
    EXPECT_TRUE(property_sx.empty());
}
