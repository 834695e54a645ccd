// The combination window on screen: its bet grid as Qt's model checker sees it, the pages and
// menus of the frame, the controls following the model, the broadcast messages, and a look at the
// whole page over the real 双色球 history that must fit a 1280 x 800 screen.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../combination_fixture.h"
#include "combination/ui/bet_grid_model.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "shell/messages_ids.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"

namespace {

class zh_page : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
    }
    static void fill_bets(int32_t n) {
        combo_list.ensure_rows(n);
        for (int32_t r = 1; r <= n; ++r)
            combo_list[r].bytes = {static_cast<uint8_t>(1 + r % 28), 29, 30, 31, 32, 33,
                                   static_cast<uint8_t>(r % 7),      0};
        combo_count = n;
    }
    static QString text_of(const QLabel* l) { return l->text(); }
};

TEST_F(zh_page, the_bet_grid_passes_the_model_checks_page_by_page) {
    zh_model model;
    bet_grid_model grid(model);
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    fill_bets(12'345);
    model.bets_handed_over();
    grid.refill();
    EXPECT_EQ(grid.rowCount(), 10'000);
    EXPECT_EQ(grid.columnCount(), 7);
    model.next_page();
    grid.refill();
    EXPECT_EQ(grid.rowCount() + 1, 2'346);  // with the header row
    EXPECT_EQ(grid.index(0, 0).data().toString(), "第10001条");
    EXPECT_EQ(grid.index(2344, 0).data().toString(), "第12345条");
    EXPECT_EQ(grid.index(0, 1).data().toString(), QString("%1").arg(1 + 10'001 % 28, 2, 10, QChar('0')));
    EXPECT_EQ(grid.index(0, 6).data().toString(), "33");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "号1");
    EXPECT_EQ(grid.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));

    model.set_show_hit_column(1);  // the hit count is byte k of the row
    model.showzhpage();
    grid.refill();
    EXPECT_EQ(grid.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), "中奖情况");
    EXPECT_EQ(grid.index(0, 7).data().toString(), QString::number(10'001 % 7));

    combo_count = 100;  // a writer shrank the list without showing the page again
    EXPECT_EQ(grid.index(0, 1).data().toString(), "");
}

TEST_F(zh_page, builds_its_pages_and_menus_from_the_frame_table) {
    Tf_zh w;
    auto* pages = child<QTabWidget>(&w, "p_hmzh");
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(3), "双区匹配");
    auto* sub = child<QTabWidget>(&w, "PageControl2");
    ASSERT_EQ(sub->count(), 6);
    EXPECT_EQ(sub->tabText(0), "常用指标");
    EXPECT_TRUE(sub->isTabVisible(4));  // 高级条件: loaded advanced conditions must be seen

    auto* gl = child<QMenu>(&w, "pm_gl");
    EXPECT_EQ(gl->actions().size(), 8);  // N12 "恢复操作" carries four entries of its own
    EXPECT_EQ(child<QMenu>(&w, "N12")->actions().size(), 4);
    EXPECT_FALSE(child<QAction>(&w, "n_zh_gs")->isVisible());
    EXPECT_TRUE(child<QAction>(&w, "n_dtoz")->isVisible());  // every transform is offered
    EXPECT_TRUE(child<QAction>(&w, "n_zqreward")->isVisible());

    fill_bets(30);
    w.model().bets_handed_over();
    EXPECT_EQ(child<QLabel>(&w, "l_zhgl_tzresult")->text(), "投注结果：共30注");
    EXPECT_TRUE(child<QPushButton>(&w, "b_contfilter")->isEnabled());
    child<QAction>(&w, "n_zq_clearzh")->trigger();
    EXPECT_EQ(combo_count, 0);
    EXPECT_EQ(child<QLabel>(&w, "l_zhgl_tzresult")->text(), "投注结果：共0注");
    EXPECT_EQ(child<QLabel>(&w, "l_zh_pageinfo")->text(), "第1页/ 0页");

    custom_indicator_conds.append(indicator("z_hz", {}));
    child<QAction>(&w, "N4")->trigger();
    EXPECT_EQ(custom_indicator_conds.count, 0);
}

// Each command's row names an entry or button of the window, and that entry or button runs the
// command of its own row: a misspelt row, or a control wired to another command, fails here.
TEST_F(zh_page, every_command_row_names_a_control_that_runs_that_command) {
    std::vector<std::string_view> ran;  // by name, to read a failure
    std::vector<std::unique_ptr<scoped_entry<zh_command_handler_table>>> spies;
    for (const zh_command_def& c : zh_command_table)
        spies.push_back(std::make_unique<scoped_entry<zh_command_handler_table>>(
            zh_commands(), c.id, [&ran, name = c.name](Tf_zh&) { ran.push_back(name); }));
    Tf_zh w;
    for (const zh_command_def& c : zh_command_table) {
        SCOPED_TRACE(std::string(c.name));
        // The tail tab's generic button names are qualified by the tab.
        const std::string name(c.name);
        const std::size_t slash = name.find('/');
        const QObject* scope = slash == std::string::npos ? &w : child<QWidget>(&w, name.substr(0, slash).c_str());
        QObject* control = scope->findChild<QObject*>(QString::fromStdString(name.substr(slash + 1)));
        ASSERT_NE(control, nullptr);
        ran.clear();
        if (auto* action = qobject_cast<QAction*>(control))
            action->trigger();
        else
            child<QPushButton>(scope, name.substr(slash + 1).c_str())->click();
        EXPECT_EQ(ran, std::vector<std::string_view>{c.name});
    }
}

TEST(zh_frame_table, every_menu_entry_that_runs_something_has_a_command_row) {
    for (const auto* entries : {&pm_gl_entries(), &pm_result_entries()}) {
        for (const zh_menu_entry& e : *entries) {
            const bool heads_a_submenu = std::any_of(entries->begin(), entries->end(),
                                                     [&e](const zh_menu_entry& o) { return o.submenu == e.name; });
            EXPECT_EQ(zh_command_of(e.name).has_value(), e.name != "-" && !heads_a_submenu) << e.name;
        }
    }
}

TEST_F(zh_page, the_controls_follow_the_model_and_the_messages) {
    Tf_zh w;
    w.handle_message(msg_draws_changed);
    auto* issues = child<QComboBox>(&w, "cb_glqh");
    EXPECT_EQ(issues->count(), work_set.record_count() + 1);
    EXPECT_EQ(issues->currentText(), "未开奖期");

    fill_bets(12'345);
    w.model().bets_handed_over();
    child<QPushButton>(&w, "b_zh_lastpage")->click();
    EXPECT_EQ(child<QLabel>(&w, "l_zh_pageinfo")->text(), "第2页/ 2页");
    EXPECT_EQ(child<QTableView>(&w, "sg_zqresult")->model()->rowCount(), 2'345);

    child<QRadioButton>(&w, "rb_jxzh")->click();
    EXPECT_EQ(child<QPushButton>(&w, "b_filter")->text(), "机选组号");
    EXPECT_TRUE(child<QPushButton>(&w, "b_xzsgl")->isEnabled());

    number_group_conds.append(group({1, 2, 3}, {0}));
    w.handle_message(msg_lottery_changed);
    EXPECT_EQ(number_group_conds.count, 0);
    EXPECT_EQ(combo_count, 0);
    EXPECT_EQ(child<QLabel>(&w, "l_zhgl_tzresult")->text(), "投注结果：共0注");
}

TEST_F(zh_page, a_registered_tab_widget_lands_on_its_page) {
    scoped_entry<zh_tab_widget_table> tail_tab(zh_tab_widgets(), zh_tab::zh_selfcond_ws, [](Tf_zh&, QWidget* page) {
        auto* l = new QLabel("尾号设置内容", page);
        l->setObjectName("tail_content");
        return static_cast<QWidget*>(l);
    });
    Tf_zh w;
    auto* content = child<QLabel>(&w, "tail_content");
    EXPECT_EQ(content->parentWidget(), child<QWidget>(&w, "ts_zh_selfcond_ws"));
    EXPECT_EQ(w.findChild<QWidget*>("ts_no_such_tab"), nullptr);
}

TEST_F(zh_page, the_page_fits_a_1280_by_800_screen_over_the_real_history) {
    Tf_zh w;
    w.handle_message(msg_draws_changed);
    fill_bets(12'345);
    w.model().bets_handed_over();
    w.resize(1260, 660);  // the main window's page area on a 1280 x 800 screen
    w.show();
    const QSize needed = w.minimumSizeHint();
    EXPECT_LE(needed.width(), 1260);
    EXPECT_LE(needed.height(), 660);
    if (const QByteArray folder = qgetenv("ORVANTA_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(folder) + "/f_zh.png"));
    }
    w.hide();
}

}  // namespace
