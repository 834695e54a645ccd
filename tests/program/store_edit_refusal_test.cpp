// The windows that edit a store refuse when the close would not write their edits (the store did
// not load): each entry shows the store's message, opens no dialog and changes nothing; once the
// store counts as loaded the same entry goes ahead. On the whole program, started on the real
// 双色球 history.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/indicators/cold_hot.h"
#include "store/indicator_sets.h"
#include "store/settings.h"
#include "platform/files.h"
#include "shell/alarm_data.h"
#include "shell/messages_ids.h"
#include "shell/playway_list.h"
#include "shell/settings_window.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/alarm_settings_page.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_main.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

// One editing entry: readying its window, the user's step, and what the step would change, as
// text.
struct edit_entry {
    const char* what;
    store_id store;
    std::function<void(Tf_main&)> prepare;
    std::function<void(Tf_main&)> act;
    std::function<std::string()> data;
};

std::string alarm_captions() {
    std::string text;
    for (const talarminfodata& a : alarm_list()) text += a.str_caption + "|";
    return text;
}

std::string own_sets_text() {
    return std::to_string(indicator_sets.own_count) + "\n" + indicator_sets_text(indicator_sets.own_sets);
}

class store_edit_refusal_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        write_history_file(path("database/basedata0.rec"), "ssq.txt");
    }

    // The settings page with two alarms listed, both selected, the first current.
    QWidget* alarm_page(Tf_main& w) {
        alarm_list() = {{"甲", "z_hz>100", "5@0@123456@5@=@0", false}, {"乙", "z_kd<5", "5@0@123456@5@=@0", false}};
        // The list fills whenever its tab comes up: to another tab and back, as the user goes.
        settings_tab(w, "ts_fqsm");
        auto* page = child<alarm_settings_page>(settings_tab(w, "ts_alarm"), "alarm_page");
        auto* list = child<QListWidget>(page, "lb_alarm_set");
        list->setCurrentRow(0);
        list->item(1)->setSelected(true);
        return page;
    }
    QWidget* settings_tab(Tf_main& w, const char* tab) {
        w.open_page("f_set");
        QWidget* page = page_of(w, "f_set");
        child<QTabWidget>(page, "pc_set")->setCurrentWidget(child<QWidget>(page, tab));
        return page;
    }
    // The page "指标管理" on an own set of two indicators, the first selected.
    QWidget* own_sets_page(Tf_main& w) {
        indicator_sets.own_sets.clear();
        indicator_sets.own_count = 0;
        tzbcollect_node& set = indicator_sets.add_own_set("自定义指标集一");
        set.add("z_hz", "和值");
        set.add("z_kd", "跨度");
        w.open_page("f_zbpx");
        QWidget* page = page_of(w, "f_zbpx");
        child<QTabWidget>(page, "pg_zbcollect")->setCurrentIndex(0);
        w.send_to_pages(msg_indicators_changed);
        child<QListWidget>(page, "lb_save")->setCurrentRow(0);
        return page;
    }
    static void click(QWidget* window, const char* button) { child<QPushButton>(window, button)->click(); }

    // Runs the step; a modal window it opens is noted and ended (the draw window by its return
    // button). True when the step reached a dialog or a question.
    bool run(Tf_main& w, const edit_entry& e) {
        bool opened = false;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (f_gxsjq()->isVisible()) {
                opened = true;
                child<QPushButton>(f_gxsjq(), "b_return")->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        closer.start(0);
        e.act(w);
        closer.stop();
        for (const auto& entry : rec.log) {
            if (entry.kind != "message") opened = true;
        }
        return opened;
    }

    edit_entry alarm_entry(const char* what, const char* button) {
        return {what, store_id::alarm_settings, [this](Tf_main& w) { alarm_page(w); },
                [button](Tf_main& w) { click(child<QWidget>(page_of(w, "f_set"), "alarm_page"), button); },
                alarm_captions};
    }
    edit_entry own_sets_entry(const char* what, const char* button) {
        return {what, store_id::indicator_sets, [this](Tf_main& w) { own_sets_page(w); },
                [button](Tf_main& w) { click(page_of(w, "f_zbpx"), button); }, own_sets_text};
    }

    std::vector<edit_entry> entries() {
        const auto nothing = [](Tf_main&) {};
        return {
            {"更新数据库", store_id::history, nothing, [](Tf_main& w) { choose_menu_entry(w, "n_gxsjq"); },
             [this] { return read_file_bytes(path("database/basedata0.rec")); }},
            alarm_entry("警报设置 添加", "b_alarm_add"),
            alarm_entry("警报设置 修改", "b_alarm_modify"),
            alarm_entry("警报设置 修改名称", "b_alarm_name"),
            alarm_entry("警报设置 删除", "b_alarm_delete"),
            alarm_entry("警报设置 清空", "b_alarm_clear"),
            alarm_entry("警报设置 条件复合", "b_alarm_tjfh"),
            alarm_entry("警报设置 载入设置", "b_alarm_load"),
            {"警报窗口 确认", store_id::datainfo,
             [this](Tf_main& w) {
                 QWidget* page = alarm_page(w);
                 auto* active = child<QCheckBox>(page, "cb_alarm_active");
                 active->setChecked(!active->isChecked());
                 child<QSpinBox>(page, "e_alarm_delay")->setValue(cpdatainfo.i_alarm_delay / 1000 + 5);
             },
             [](Tf_main& w) { click(child<QWidget>(page_of(w, "f_set"), "alarm_page"), "Button2"); },
             [] { return std::to_string(cpdatainfo.b_alarm_active) + " " + std::to_string(cpdatainfo.i_alarm_delay); }},
            {"冷温热设置", store_id::lwrset, [this](Tf_main& w) { settings_tab(w, "ts_lwrset"); },
             [](Tf_main& w) { click(page_of(w, "f_set"), "b_redlwr"); },
             [this] { return lwr_description(lwr_main_set) + read_file_bytes(path("save/lwrset.lwr")); }},
            {"更新设置 确认修改", store_id::datainfo,
             [this](Tf_main& w) {
                 child<QSpinBox>(settings_tab(w, "ts_other_set"), "e_nadrel_interval")
                     ->setValue(cpdatainfo.i_interval / 1000 + 10);
             },
             [](Tf_main& w) { click(page_of(w, "f_set"), "b_modify_ok"); },
             [] { return std::to_string(cpdatainfo.i_interval); }},
            own_sets_entry("指标管理 添加", "b_add"),
            own_sets_entry("指标管理 修改", "b_modify"),
            own_sets_entry("指标管理 删除", "b_delete"),
            own_sets_entry("指标管理 简易编辑", "b_simplemodify"),
            own_sets_entry("指标管理 导入", "b_drselfzb"),
            own_sets_entry("指标管理 编辑分组", "b_editfz"),
            {"玩法设置", store_id::playway_list, nothing, [](Tf_main& w) { choose_menu_entry(w, "n_playway"); },
             [] { return read_file_bytes(playway_list_file()); }},
        };
    }

    recording_messages rec;
};

TEST_F(store_edit_refusal_test, each_editing_entry_refuses_while_its_store_is_not_loaded_and_works_once_it_is) {
    Tf_main w;
    w.show();
    ASSERT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    for (const edit_entry& e : entries()) {
        const std::string refusal = store_not_loaded_text(e.store);
        w.stores().mark_loaded(e.store, false);
        e.prepare(w);
        std::string before = e.data();
        rec.clear();
        EXPECT_FALSE(run(w, e)) << e.what << ": opened its dialog";
        EXPECT_EQ(rec.texts(), std::vector<std::string>{refusal}) << e.what;
        EXPECT_EQ(e.data(), before) << e.what << ": changed";

        w.stores().mark_loaded(e.store, true);
        e.prepare(w);
        before = e.data();
        rec.clear();
        const bool asked = run(w, e);
        EXPECT_FALSE(rec.saw(refusal)) << e.what;
        EXPECT_TRUE(asked || e.data() != before) << e.what << ": did nothing";
    }
}

TEST_F(store_edit_refusal_test, entries_that_only_read_a_store_still_work_while_it_is_not_loaded) {
    Tf_main w;
    w.show();
    for (store_id id : {store_id::alarm_settings, store_id::indicator_sets}) w.stores().mark_loaded(id, false);
    for (const edit_entry& e :
         {alarm_entry("警报设置 保存设置", "b_alarm_save"), own_sets_entry("指标管理 导出", "b_dcselfzb")}) {
        e.prepare(w);
        const std::string before = e.data();
        rec.clear();
        EXPECT_TRUE(run(w, e)) << e.what << ": asked for no file";
        EXPECT_EQ(rec.log.at(0).kind, "save") << e.what;
        EXPECT_FALSE(rec.saw(store_not_loaded_text(e.store))) << e.what;
        EXPECT_EQ(e.data(), before) << e.what;
    }
}

TEST_F(store_edit_refusal_test, a_start_that_stopped_before_the_tables_refuses_edits_of_stores_loaded_after_it) {
    // The own indicator sets load after the stop, but the close writes nothing after such a start.
    std::filesystem::create_directories(path("save/datainfo.ini"));  // cannot be read
    Tf_main w;
    w.show();
    ASSERT_EQ(w.startup().failed_step(), "datainfo");
    ASSERT_TRUE(w.stores().loaded(store_id::indicator_sets));
    const edit_entry e = own_sets_entry("指标管理 删除", "b_delete");
    e.prepare(w);
    const std::string before = e.data();
    rec.clear();
    run(w, e);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{store_not_loaded_text(store_id::indicator_sets)});
    EXPECT_EQ(e.data(), before);
}

TEST_F(store_edit_refusal_test, an_alarm_file_that_did_not_load_refuses_alarm_edits_although_the_store_loaded) {
    // The alarm file of the first start's play way (the original one, six numbers and one extra),
    // with more alarms than a file may hold.
    const std::string damaged = "[basic]\r\ni_count=200000\r\n";
    make_folders(path("save"));
    write_file_atomic(path("save/alarm_set_p61.ini"), damaged);
    Tf_main w;
    w.show();
    ASSERT_TRUE(rec.saw_containing("alarm_set_p61.ini"));
    ASSERT_TRUE(w.stores().loaded(store_id::alarm_settings));
    const edit_entry e = alarm_entry("警报设置 删除", "b_alarm_delete");
    e.prepare(w);
    const std::string before = e.data();
    rec.clear();
    run(w, e);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{store_not_loaded_text(store_id::alarm_settings)});
    EXPECT_EQ(e.data(), before);
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(read_file_bytes(path("save/alarm_set_p61.ini")), damaged);
}

}  // namespace
