// The page "更多图表" on the real 双色球 history: its tabs, the wheel on the counter shared with the
// trend page, the scrolling menu and timers of the image tabs, the two messages, and the 综合形态
// and 相生相克 tabs driven as the user drives them. With ORVANTA_SCREENSHOTS set they leave pictures.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "charts/moredb_state.h"
#include "charts/ui/combined_pattern_model.h"
#include "charts/ui/install.h"
#include "charts/ui/moredb_tab.h"
#include "charts/ui/pair_grid_model.h"
#include "charts/ui/tf_moredb.h"
#include "charts/ui/xsxk_tab.h"
#include "charts/ui/zhxt_tab.h"
#include "combination/condition_dialogs.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "shell/messages_ids.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "support/platform/recording_messages.h"
#include "support/shell/provided_slot.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "trend/wheel_step_counter.h"

namespace {

// An image tab as the later tabs will be: it records what the page asks of it.
class recording_image_tab final : public moredb_tab {
public:
    // The label is a child of the widget the page passes in, so Qt deletes it with that parent;
    // widget_ is a plain pointer and must not be deleted here.
    explicit recording_image_tab(QWidget* parent) : widget_(new QLabel(QStringLiteral("图像"), parent)) {}
    QWidget* widget() override { return widget_; }
    bool is_image() const override { return true; }
    // Steps are kept in call order, so one comparison checks both the direction and the number of
    // moves: {-1, 1} is one move each way.
    void scroll_by(int step) override { steps.push_back(step); }
    void clear_selection() override { ++clears; }
    std::vector<int> steps;
    int clears = 0;

private:
    QLabel* widget_;
};

// The association tab's button that the 相生相克 label's double click sets visible.
class button_tab final : public moredb_tab {
public:
    explicit button_tab(QWidget* parent) : button_(new QPushButton(QStringLiteral("关联统计"), parent)) {
        // The tests look the button up by this object name, so it has to match the name used in
        // the double click test.
        button_->setObjectName("b_glfx_tj");
    }
    QWidget* widget() override { return button_; }

private:
    QPushButton* button_;
};

// Builds the page inside a temporary program folder, with the 双色球 history loaded and two of the
// tab contents replaced by the classes above. The draw tables, type slots, tab factories, program
// folder and wheel counter are shared by the whole program, so whatever SetUp changes must be put
// back in TearDown.
class moredb_page : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        folder_ = std::make_unique<QTemporaryDir>();
        previous_dir_ = app_dir();
        // Set before a page exists, because building the page writes save/tyzsdstyle.txt below the
        // program folder; that file then lands in the temporary folder.
        set_app_dir(folder_->path().toStdString());
        use_history("ssq.txt", 6, 1, 1, 33);
        // The slot is copied before its name is changed, so TearDown can put back the whole entry.
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].name = "双色球";
        set_zone_labels();
        // Registration comes first, so that the two set calls below replace what it registered and
        // hand back the former factories for TearDown.
        register_moredb_tabs();
        previous_whfb_ = moredb_tab_contents().set(moredb_sheet::whfb, [this](QWidget* parent, moredb_tab_context&) {
            // image_ is filled when the page builds its tabs and is null until then, so a test has
            // to call page(), or a helper that calls it, before it reads image_.
            image_ = new recording_image_tab(parent);
            return image_;
        });
        previous_glfx_ = moredb_tab_contents().set(
            moredb_sheet::glfx, [](QWidget* parent, moredb_tab_context&) { return new button_tab(parent); });
        // The counter outlives a test. Events left over from an earlier one would make the fifth
        // event come too soon.
        wheel_step_counter() = 0;
    }
    void TearDown() override {
        // The page goes first, while the factories, the type slot and the folder it was built with
        // are still in place.
        page_.reset();
        moredb_tab_contents().set(moredb_sheet::whfb, previous_whfb_);
        moredb_tab_contents().set(moredb_sheet::glfx, previous_glfx_);
        lottery_types[cur_lottery_type] = saved_type_;
        // The old program folder is set again before the temporary one is deleted, so the program
        // folder does not point at a removed directory.
        set_app_dir(previous_dir_);
        folder_.reset();
        work_set_fixture::TearDown();
    }

    // The page as the shell makes it: hidden until it is opened.
    Tf_moredb& page() {
        // The page is built on the first call, so a test can change the draws beforehand, as the
        // empty history test does. Later calls return the same page.
        if (!page_) {
            page_ = std::make_unique<Tf_moredb>();
            page_->resize(1280, 760);
        }
        return *page_;
    }
    QTabWidget* tabs() { return child<QTabWidget>(&page(), "pc_moredb"); }
    QAction* action(const char* name) { return child<QAction>(&page(), name); }
    QTimer* timer(const char* name) { return child<QTimer>(&page(), name); }
    // The cast gives null if the content under this tab name has another type.
    zhxt_tab* zhxt() { return dynamic_cast<zhxt_tab*>(page().tab("ts_zhxt")); }
    xsxk_tab* xsxk() { return dynamic_cast<xsxk_tab*>(page().tab("ts_xsxk")); }

    recording_messages rec;
    recording_image_tab* image_ = nullptr;
    std::unique_ptr<Tf_moredb> page_;

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::string previous_dir_;
    // A full copy of the current type's slot, not a reference, since the slot itself is changed
    // during the test.
    tcpstyle saved_type_;
    moredb_tab_factory previous_whfb_;
    moredb_tab_factory previous_glfx_;
};

TEST_F(moredb_page, six_tabs_in_order_all_shown_and_the_style_list_written) {
    QTabWidget* t = tabs();
    // An assertion that ends the test here, because the loops below index six tabs.
    ASSERT_EQ(t->count(), 6);
    // The other tests select tabs by these positions: 0 is the pattern grid, 1 holds the
    // association button, 2 is the pair grid and 3 holds the recording image tab.
    const char* captions[] = {"综合形态", "关联分析", "相生相克", "特性分布", "扩展图表", "田野走势图"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t->tabText(i).toStdString(), captions[i]);
    // 扩展图表 works, so its tab shows too.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(t->isTabVisible(i)) << i;
    EXPECT_EQ(t->currentIndex(), 0);
    // A tab without content says so.
    EXPECT_NE(child<QWidget>(&page(), "ts_tyzsd")->findChild<QLabel*>(), nullptr);
    // Building the page is enough to fill the style list and write its file; the page has not been
    // shown yet.
    EXPECT_EQ(page().state().tyzsd_styles.size(), 10u);
    EXPECT_TRUE(file_exists(app_path("save/tyzsdstyle.txt")));
    // The timers run from the start, one second each.
    for (const char* name : {"T_whfb", "t_extend", "t_tyzsd"}) {
        EXPECT_TRUE(timer(name)->isActive()) << name;
        EXPECT_EQ(timer(name)->interval(), 1000) << name;
    }
}

TEST_F(moredb_page, every_fifth_wheel_event_moves_the_image_and_the_trend_page_counts_along) {
    page().show();
    tabs()->setCurrentIndex(3);
    // The counter starts at 0, so four events bring it to 4 and nothing moves. The fifth completes
    // the round and moves the image by -1 for a turn away from the user.
    for (int i = 0; i < 4; ++i) turn_wheel(&page(), 120);
    EXPECT_TRUE(image_->steps.empty());
    turn_wheel(&page(), 120);
    EXPECT_EQ(image_->steps, std::vector<int>{-1});

    // Two events over the trend page, three here: the fifth again, towards the user.
    count_wheel_event();
    count_wheel_event();
    turn_wheel(&page(), -120);
    turn_wheel(&page(), -120);
    EXPECT_EQ(image_->steps.size(), 1u);
    turn_wheel(&page(), -120);
    EXPECT_EQ(image_->steps, (std::vector<int>{-1, 1}));

    // On a grid tab the wheel counts but moves nothing.
    tabs()->setCurrentIndex(0);
    // Ten events have been counted by now, so the round begins at 0, and five more bring the
    // counter back to 0.
    for (int i = 0; i < 5; ++i) turn_wheel(&page(), 120);
    EXPECT_EQ(image_->steps.size(), 2u);
    EXPECT_EQ(wheel_step_counter(), 0);
}

TEST_F(moredb_page, menu_on_a_grid_tab_changes_the_ticks_only) {
    // The page is on tab 0, which is no image tab. Each choice takes the tick from its
    // counterpart, while the timers' intervals and the image's selection stay as they were.
    action("mi_zsd_quick")->trigger();
    action("mi_zsd_start")->trigger();
    action("n_scroll_up")->trigger();
    EXPECT_TRUE(action("mi_zsd_quick")->isChecked());
    EXPECT_FALSE(action("mi_zsd_slow")->isChecked());
    EXPECT_TRUE(action("mi_zsd_start")->isChecked());
    EXPECT_FALSE(action("mi_zsd_stop")->isChecked());
    EXPECT_TRUE(action("n_scroll_up")->isChecked());
    for (const char* name : {"T_whfb", "t_extend", "t_tyzsd"}) EXPECT_EQ(timer(name)->interval(), 1000) << name;
    action("n_clear")->trigger();
    EXPECT_EQ(image_->clears, 0);
}

TEST_F(moredb_page, menu_drives_the_timer_of_the_active_image_tab_which_stops_when_left) {
    // With the image tab current, the menu acts on T_whfb alone; the check on t_tyzsd shows that
    // another tab's timer keeps its 1000 ms.
    tabs()->setCurrentIndex(3);
    action("mi_zsd_stop")->trigger();
    EXPECT_FALSE(timer("T_whfb")->isActive());
    action("mi_zsd_veryquick")->trigger();
    EXPECT_EQ(timer("T_whfb")->interval(), 300);
    EXPECT_EQ(timer("t_tyzsd")->interval(), 1000);
    action("mi_zsd_start")->trigger();
    EXPECT_TRUE(timer("T_whfb")->isActive());
    // timeout is a private signal of QTimer, so it is invoked by name. The direct call runs the
    // connected slots before it returns, so the test needs no waiting and knows the exact number
    // of ticks.
    QMetaObject::invokeMethod(timer("T_whfb"), "timeout", Qt::DirectConnection);
    action("n_scroll_up")->trigger();
    QMetaObject::invokeMethod(timer("T_whfb"), "timeout", Qt::DirectConnection);
    // The first tick moved by 1, the default direction; the second came after n_scroll_up and
    // moved by -1.
    EXPECT_EQ(image_->steps, (std::vector<int>{1, -1}));
    action("n_clear")->trigger();
    EXPECT_EQ(image_->clears, 1);

    // Another tab: the next tick stops the timer and the menu says so.
    tabs()->setCurrentIndex(0);
    QMetaObject::invokeMethod(timer("T_whfb"), "timeout", Qt::DirectConnection);
    EXPECT_FALSE(timer("T_whfb")->isActive());
    EXPECT_TRUE(action("mi_zsd_stop")->isChecked());
    EXPECT_FALSE(action("mi_zsd_start")->isChecked());
    // The tick that found the tab left did not scroll: the list still holds the two earlier steps.
    EXPECT_EQ(image_->steps.size(), 2u);
}

TEST_F(moredb_page, draws_changed_while_hidden_refills_the_issue_lists_only) {
    // Built but not shown, which is the state the first half of this test needs.
    page();
    EXPECT_EQ(zhxt()->model().rowCount(), 0);
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9}});
    page().handle_message(msg_draws_changed);
    auto* from = child<QComboBox>(&page(), "cb_xsxk_from");
    auto* to = child<QComboBox>(&page(), "cb_xsxk_to");
    ASSERT_EQ(from->count(), 3);
    // The start of the range is the entry at count - 100, held at 0 for a short history: 3 draws
    // give 0. The end is the newest draw.
    EXPECT_EQ(from->currentIndex(), 0);  // fewer than 100 draws
    EXPECT_EQ(to->currentText().toStdString(), "3");
    EXPECT_EQ(zhxt()->model().rowCount(), 0);
    // No rebuild has been counted, so the message refilled the lists without working out the pair
    // grid of the hidden page.
    EXPECT_EQ(xsxk()->rebuild_count(), 0);
    page().handle_message(msg_lottery_changed);
    EXPECT_EQ(zhxt()->model().rowCount(), 0);

    // Opened, the first tab is rebuilt; while it shows, the message rebuilds it again.
    page().show();
    EXPECT_EQ(zhxt()->model().rowCount(), 3);
    use_history("ssq.txt", 6, 1, 1, 33);
    // The page is now visible on tab 0, so the same message rebuilds the pattern grid too; the
    // pair grid still waits until its tab is chosen.
    page().handle_message(msg_draws_changed);
    EXPECT_EQ(zhxt()->model().rowCount(), work_set.record_count());
    EXPECT_EQ(from->currentIndex(), from->count() - 100);
    EXPECT_EQ(xsxk()->rebuild_count(), 0);  // not the active tab
}

TEST_F(moredb_page, showing_starts_on_the_first_tab_and_closing_returns_to_it) {
    page().show();
    tabs()->setCurrentIndex(2);
    EXPECT_GT(xsxk()->rebuild_count(), 0);
    page().close();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    tabs()->setCurrentIndex(2);
    // hide() sends no close event, so this second round checks the return to the first tab without
    // the help of the close handling.
    page().hide();
    page().show();
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(moredb_page, the_label_double_click_leaves_the_button_as_it_shows) {
    page().show();
    auto* button = child<QPushButton>(&page(), "b_glfx_tj");
    tabs()->setCurrentIndex(2);
    auto* label = child<QLabel>(&page(), "Label26");
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the double click synchronously, so its effect is complete before the tab
    // changes.
    QApplication::sendEvent(label, &dbl);
    // isVisible() is true only if all ancestors are visible as well, so the button's own tab has
    // to be current before the check.
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(button->isVisible());
}

// ---- 综合形态 ----

TEST_F(moredb_page, pattern_grid_on_the_whole_history_with_its_choices) {
    page().show();
    zhxt_tab* tab = zhxt();
    // The tester checks the model's consistency at each change during the rest of the test and
    // aborts on a violation. It takes a non-const pointer, hence the cast; the test itself does
    // not modify the model.
    QAbstractItemModelTester tester(const_cast<combined_pattern_model*>(&tab->model()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const combined_pattern_model& m = tab->model();
    ASSERT_EQ(m.rowCount(), work_set.record_count());
    ASSERT_EQ(m.columnCount(), 6 + 1 + 3 + 6);
    EXPECT_EQ(m.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "蓝号尾");
    EXPECT_EQ(m.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "间隔数的尾");
    auto* view = child<QTableView>(&page(), "sg_zhxt");
    // The view opens on the newest draw, which is the last row.
    EXPECT_EQ(view->currentIndex().row(), m.rowCount() - 1);
    EXPECT_EQ(view->currentIndex().column(), 1);
    save_screenshot(&page(), "moredb_zhxt");

    // Without 尾号分析 the extra numbers stay in column 1 only.
    child<QCheckBox>(&page(), "cb_zhxt_whfx")->setChecked(false);
    // One column fewer than the 16 before: the tail column of the extra number is gone and the
    // later ones move left by one, so column 8 now holds the gap text instead of 蓝号尾.
    ASSERT_EQ(m.columnCount(), 15);
    EXPECT_TRUE(m.data(m.index(0, 1), Qt::DisplayRole).toString().contains('-'));
    EXPECT_EQ(m.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "间隔数");

    // 隐掉间隔数 hides the gap text only.
    child<QCheckBox>(&page(), "cb_zhxt_hide")->setChecked(true);
    EXPECT_TRUE(view->isColumnHidden(8));
    EXPECT_FALSE(view->isColumnHidden(9));
    // The text is empty in the model too, not merely hidden by the view.
    EXPECT_EQ(m.data(m.index(0, 8), Qt::DisplayRole).toString(), QString());

    // The forecast row.
    work_set.row(work_set.record_count()).fields[0] = forecast_issue;
    child<QRadioButton>(&page(), "rb_zhxt_jo")->setChecked(true);
    EXPECT_EQ(m.data(m.index(m.rowCount() - 1, 0), Qt::DisplayRole).toString().toStdString(), "预测区");
}

TEST_F(moredb_page, divisor_combo_rebuilds_only_under_its_radio_and_refuses_zero) {
    page().show();
    zhxt_tab* tab = zhxt();
    // The spy is attached after the page is shown, so the first build is not counted and each
    // later rebuild adds one.
    QSignalSpy resets(&tab->model(), &QAbstractItemModel::modelReset);
    auto* divisor = child<QComboBox>(&page(), "cb_zhxt_cnys");
    // The divisor's radio button is off, so the new text is kept without a rebuild; turning the
    // button on then causes the first one.
    divisor->setCurrentText("9");
    EXPECT_EQ(resets.count(), 0);

    child<QRadioButton>(&page(), "rb_zhxt_cnys")->setChecked(true);
    EXPECT_EQ(resets.count(), 1);
    const int last = tab->model().rowCount() - 1;
    const QVariant fill = tab->model().data(tab->model().index(last, 2), Qt::BackgroundRole);
    EXPECT_TRUE(fill.isValid());

    // Taken before the refused 0, to prove that the grid still shows the result for 9 afterwards.
    const std::string before = tab->model().data(tab->model().index(last, 2), Qt::DisplayRole).toString().toStdString();
    divisor->setCurrentText("0");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"除数必须是不小于1的整数。"});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(tab->model().data(tab->model().index(last, 2), Qt::DisplayRole).toString().toStdString(), before);
    // A valid divisor after a refused one works again, and raises the count from 1 to 2.
    divisor->setCurrentText("7");
    EXPECT_EQ(resets.count(), 2);
}

// ---- 相生相克 ----

TEST_F(moredb_page, pair_grid_over_the_newest_hundred_and_all_draws) {
    page().show();
    page().handle_message(msg_draws_changed);
    tabs()->setCurrentIndex(2);
    xsxk_tab* tab = xsxk();
    QAbstractItemModelTester tester(const_cast<pair_grid_model*>(&tab->model()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const pair_grid_model& m = tab->model();
    ASSERT_EQ(m.rowCount(), 33);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "1");
    auto* bar = child<QScrollBar>(&page(), "sb_xsxk");
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(bar->maximum(), work_set.record_count());
    // Column 0 is headed 1, so index 4 stands for number 5, here paired with itself. The grid
    // shows nothing on the diagonal, although the counts hold a value there.
    EXPECT_FALSE(m.data(m.index(4, 4), Qt::DisplayRole).isValid());
    auto* ke = child<QListWidget>(&page(), "lb_xsxk_xk");
    EXPECT_EQ(child<QLabel>(&page(), "l_xsxk_xk")->text().toStdString(), "相克[" + std::to_string(ke->count()) + "]");
    save_screenshot(&page(), "moredb_xsxk");

    auto* window = child<QComboBox>(&page(), "combo_xsxk_nearqs");
    // The word is replaced by the number of draws it stands for, and the scroll bar follows.
    window->setCurrentText(QStringLiteral("所有"));
    EXPECT_EQ(bar->value(), work_set.record_count());
    EXPECT_EQ(window->currentText().toInt(), work_set.record_count());
    EXPECT_EQ(m.counts().at(1, 1) + m.counts().at(2, 2) > 0, true);
    int32_t diagonal = 0;
    // A number paired with itself is counted once for each draw that contains it. A draw has six
    // different main numbers, so the diagonal adds up to 6 times the draws: 600 for 100 draws.
    for (int32_t a = 1; a <= 33; ++a) diagonal += m.counts().at(a, a);
    EXPECT_EQ(diagonal, 6 * work_set.record_count());

    // A text that is no number: told, and nothing changes.
    const int before = tab->rebuild_count();
    window->setCurrentText(QStringLiteral("很多"));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请输入数字。"});
    EXPECT_EQ(tab->rebuild_count(), before);
}

TEST_F(moredb_page, a_custom_range_ending_before_it_starts_makes_every_pair_ke) {
    page().show();
    page().handle_message(msg_draws_changed);
    tabs()->setCurrentIndex(2);
    child<QRadioButton>(&page(), "rb_xsxk_self")->setChecked(true);
    auto* from = child<QComboBox>(&page(), "cb_xsxk_from");
    auto* to = child<QComboBox>(&page(), "cb_xsxk_to");
    EXPECT_TRUE(from->isEnabled());
    EXPECT_FALSE(child<QScrollBar>(&page(), "sb_xsxk")->isEnabled());
    EXPECT_EQ(child<QLabel>(&page(), "l_xsxk")->text().toStdString(), "共100期");
    // The start moves to the newest draw first, then the end goes back five entries. The length is
    // end - start + 1, so -5 + 1 gives the -4 in the label.
    from->setCurrentIndex(to->currentIndex());
    to->setCurrentIndex(to->currentIndex() - 5);
    EXPECT_EQ(child<QLabel>(&page(), "l_xsxk")->text().toStdString(), "共-4期");
    // No draw falls in the range, so no pair ever came together and all 33 * 32 / 2 = 528 of them
    // land in the 相克 list.
    EXPECT_EQ(child<QListWidget>(&page(), "lb_xsxk_xk")->count(), 33 * 32 / 2);
    EXPECT_EQ(child<QListWidget>(&page(), "lb_xsxk_xs")->count(), 0);
    EXPECT_EQ(child<QLabel>(&page(), "l_xsxk_xk")->text().toStdString(), "相克[528]");
}

TEST_F(moredb_page, an_empty_history_gives_empty_grids_and_empty_issue_lists) {
    // The draws are emptied before the first call of page(), so the page is also built on an empty
    // history.
    use_draws(6, 1, {});
    page().show();
    page().handle_message(msg_draws_changed);
    EXPECT_EQ(zhxt()->model().rowCount(), 0);
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(child<QComboBox>(&page(), "cb_xsxk_from")->count(), 0);
    for (int32_t a = 1; a <= 33; ++a) EXPECT_EQ(xsxk()->model().counts().at(a, 1), 0);
    // The custom range is chosen while the start list has no entry to select; the counts must stay
    // 0 and no message may appear.
    child<QRadioButton>(&page(), "rb_xsxk_self")->setChecked(true);
    EXPECT_EQ(xsxk()->model().counts().at(1, 1), 0);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(moredb_page, filter_button_opens_the_number_group_dialog_of_the_combination_window) {
    int asked = 0;
    provided_slot<decltype(zh_dialogs().number_group)> numbers(zh_dialogs().number_group,
                                                               [&](const group_choice_request&) {
                                                                   ++asked;
                                                                   // The answer holds no choice, so the test is about
                                                                   // the click asking for the dialog exactly once.
                                                                   return std::optional<group_choice>();
                                                               });
    page().show();
    tabs()->setCurrentIndex(2);
    child<QPushButton>(&page(), "b_moredb_xsxk")->click();
    EXPECT_EQ(asked, 1);
}

}  // namespace
