// The whole program on the real 双色球 history: started, every entry of the three menus chosen,
// every tab chosen, a quick update, then closed. Whatever ran without a registration must be on
// the pending list, so nothing the user can choose silently does nothing unnoticed.
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/named_registry.h"
#include "platform/files.h"
#include "program/pending_registrations.h"
#include "shell/menu_table.h"
#include "shell/page_table.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_main.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

class every_menu_entry_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        write_history_file(path("database/basedata0.rec"), "ssq.txt");
        clear_unregistered_runs();
    }
    // Chooses the entry; a modal window it opens is ended with its return button, any other modal
    // dialog as its close box ends it.
    void choose(Tf_main& w, std::string_view entry) {
        QTimer::singleShot(0, [] {
            if (f_gxsjq()->isVisible())
                child<QPushButton>(f_gxsjq(), "b_return")->click();
            else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        EXPECT_TRUE(choose_menu_entry(w, entry)) << entry;
        QApplication::processEvents();
    }

    recording_messages rec;
    std::vector<std::string> opened;
    // The desktop stays untouched: no browser, no helper program.
    scoped_slot<std::function<bool(const std::string&)>> browser{window_slots().open_url,
                                                                 [this](const std::string& url) {
                                                                     opened.push_back(url);
                                                                     return true;
                                                                 }};
    scoped_slot<std::function<bool(const std::string&, const std::vector<std::string>&)>> programs{
        window_slots().start_program, [this](const std::string& program, const std::vector<std::string>&) {
            opened.push_back(program);
            return true;
        }};
};

TEST_F(every_menu_entry_test, runs_nothing_unregistered_that_is_not_pending) {
    Tf_main w;
    w.show();
    EXPECT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    std::vector<const menu_def*> menus;
    for (const menu_def& m : main_menu_table()) menus.push_back(&m);
    menus.push_back(&tab_popup_menu());
    menus.push_back(&data_view_popup_menu());
    for (const menu_def* m : menus) {
        for (const menu_item_def& d : m->items) {
            if (!d.separator()) choose(w, d.name);
        }
    }
    for (const page_def& p : page_table()) {
        if (!p.tab_shown_at_start) continue;
        child<QTabBar>(&w, "PageControl1")->setTabVisible(w.tab_index(p.tab), true);  // "关闭当前页" hid one
        child<QTabBar>(&w, "PageControl1")->setCurrentIndex(w.tab_index(p.tab));
        EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(),
                  page_of(w, QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size()))))
            << p.name;
    }
    w.quick_update();
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());

    for (const std::string& run : unregistered_runs()) {
        const std::size_t space = run.find(' ');
        EXPECT_TRUE(is_pending(run.substr(0, space), run.substr(space + 1))) << run << " ran without a registration";
    }
}

}  // namespace
