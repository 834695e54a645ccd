// The tabs of the analysis window as a user drives them: on the real 双色球 history or on small
// series, through their controls, menus and dialogs, on a window made after the tabs were
// registered.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "analysis_tab_of.h"
#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/range_dialog.h"
#include "indicators/series_opener.h"
#include "indicators/trend_charts.h"
#include "indicators/ui/analysis_tab_set.h"
#include "indicators/ui/characteristics_tab.h"
#include "indicators/ui/count_chart_view.h"
#include "indicators/ui/omission_tab.h"
#include "indicators/ui/run_trend_tabs.h"
#include "indicators/ui/tf_fqfw.h"
#include "indicators/ui/tf_tyzsd_modify.h"
#include "indicators/ui/tf_zbpxz.h"
#include "indicators/ui/tf_zj1.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "shell/desktop.h"
#include "shell/startup_objects.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"

namespace {

// Each test opens the embedded analysis window on a series, switches to a page and works its
// controls by object name, then checks the widgets, the window model, the work set or the files
// written. SetUp gives each test its own program folder and registers the chart tabs before it
// makes the window; TearDown undoes this in an order that destroys the widgets first. A test sets
// up draws or a history, calls open, then show_page, since a tab fills itself when its page is
// shown. The dialogs are shared instances, so changes made in them outlive a window and have to be
// reset.
class analysis_tabs : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The process id and the test name keep the folders of tests running side by side apart.
        folder_ =
            std::filesystem::temp_directory_path() / ("orvanta-analysis-tabs-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "database");
        previous_dir_ = app_dir();
        set_app_dir(folder_.string() + "/");
        init_startup_objects();
        // Registering returns the factory that was there before, which TearDown puts back. For the
        // length of a test this page has no factory.
        previous_tabs_ = register_analysis_tab(analysis_page::ftc, nullptr);
        register_analysis_chart_tabs();
        panel_ = std::make_unique<QWidget>();
        panel_->resize(1200, 700);
        // The window is made last because it relies on the program folder, the startup objects and
        // the registered tabs set up above.
        window_ = Tf_zbpxz::embedded_in(panel_.get());
    }
    void TearDown() override {
        // The panel owns the window, so the borrowed pointer is cleared before the panel destroys
        // it.
        window_ = nullptr;
        panel_.reset();
        init_startup_objects();  // the components some tests change
        register_analysis_tab(analysis_page::ftc, previous_tabs_);
        set_app_dir(previous_dir_);
        // The folder goes only after the widgets are gone and the program folder points elsewhere,
        // so nothing still works in it.
        std::filesystem::remove_all(folder_);
        work_set_fixture::TearDown();
    }
    // Opens the window on a series as the trend window's tree does.
    void open(series_analysis_request request) {
        // The request is taken by value and always directed to the embedded window, whatever
        // instance the caller put in it.
        request.instance = analysis_instance::embedded;
        // The model has to hold the new series before the window resets itself from it. The fatal
        // assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(prepare_series(window_->model(), request));
        window_->reset_for_series();
        panel_->show();
    }
    void show_page(analysis_page page) {
        // The page's enum value is also its tab index. Pending events are then processed, so that
        // the tab is up to date when the caller looks at it.
        child<QTabWidget>(window_, "pc_zbpxz")->setCurrentIndex(static_cast<int>(page));
        QApplication::processEvents();
    }
    template <class T>
    T* find(const char* name) const {
        return child<T>(window_, name);
    }

    std::filesystem::path folder_;
    std::string previous_dir_;
    analysis_tab_factory previous_tabs_;
    std::unique_ptr<QWidget> panel_;
    Tf_zbpxz* window_ = nullptr;
};

// Only the first and the last number change, in cycles of 6 and 16. The fixed ones start at 8, so
// the six leading numbers stay in rising order. With n = 0 there are no draws.
std::vector<std::vector<int32_t>> generated_draws(int n) {
    std::vector<std::vector<int32_t>> rows;
    for (int i = 0; i < n; ++i) rows.push_back({1 + i % 6, 8, 13, 19, 25, 31, 1 + i % 16});
    return rows;
}

// The values run from 0 to high inclusive and start again, so one period is high + 1 draws:
// cycle(80, 35) is 0 to 35 twice and then 0 to 7.
std::vector<int32_t> cycle(int n, int32_t high) {
    std::vector<int32_t> values;
    for (int i = 0; i < n; ++i) values.push_back(i % (high + 1));
    return values;
}

TEST_F(analysis_tabs, count_chart_pages_twenty_bars_and_clamps_the_near_count) {
    use_draws(6, 1, generated_draws(80));
    open({.values = cycle(80, 35), .caption = "测试", .range = series_range{0, 35}});
    show_page(analysis_page::tjt);
    EXPECT_EQ(find<QScrollBar>("sb_tjt")->value(), 80);  // "100" on 80 generated_draws
    const auto* charts = tab_of(*window_, analysis_page::tjt)->findChild<count_chart_view*>();
    ASSERT_NE(charts, nullptr);
    ASSERT_EQ(charts->bar_labels().size(), 20);
    EXPECT_EQ(find<QScrollBar>("sb_appcs_bar")->minimum(), 0);
    EXPECT_EQ(find<QScrollBar>("sb_appcs_bar")->maximum(), 35);
    // With twenty bars to a page, position 16 shows the values 16 to 35, the last full page.
    find<QScrollBar>("sb_appcs_bar")->setValue(16);
    EXPECT_EQ(charts->bar_labels().front(), "16");
    find<QCheckBox>("cb_appcs_showall")->click();
    EXPECT_EQ(charts->bar_labels().size(), 36);
    find<QRadioButton>("rb_appcs_jx")->click();
    // 80 draws are two periods of 36 and 8 more, so 0 to 7 come three times and the other values
    // twice.
    EXPECT_EQ(charts->pair().bars.front().count, 3);  // values 0..7 occur three times in 80 generated_draws
    find<QComboBox>("combo_tjt_nearqs")->setCurrentText("所有");
    EXPECT_EQ(find<QScrollBar>("sb_tjt")->value(), 80);
    find<QRadioButton>("rb_tjt_self")->click();
    // Both ends of the chosen stretch count: indexes 0 to 9 are 10 draws.
    find<QComboBox>("me_from")->setCurrentIndex(0);
    find<QComboBox>("me_to")->setCurrentIndex(9);
    EXPECT_EQ(find<QLabel>("l_tjt")->text(), "共10期");
}

TEST_F(analysis_tabs, itemised_statistics_recount_only_for_the_chosen_classification) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    open({.formula = "z_num1", .caption = "红号一"});
    show_page(analysis_page::fxtj);
    const auto* charts = tab_of(*window_, analysis_page::fxtj)->findChild<count_chart_view*>();
    EXPECT_EQ(charts->bar_labels(), (QStringList{"奇", "偶"}));
    // The number of zones changes while the odd and even classification is chosen, so the two bars
    // must stay. The new number takes effect once the zone button is clicked.
    find<QComboBox>("combo_fq")->setCurrentText("4");
    EXPECT_EQ(charts->bar_labels().size(), 2);  // "奇偶" still chosen
    find<QRadioButton>("rb_fq")->click();
    EXPECT_EQ(charts->bar_labels(), (QStringList{"1区", "2区", "3区", "4区"}));
    int64_t total = 0;
    for (const chart_bar& b : charts->pair().bars) total += b.count;
    // Each counted draw falls into exactly one zone, so the bars add up to the number of draws
    // counted, 100.
    EXPECT_EQ(total, 100);
}

TEST_F(analysis_tabs, the_grid_menu_sets_the_speed_and_stops_scrolling_on_another_page) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    open({.formula = "z_num1", .caption = "红号一"});
    show_page(analysis_page::ylfbd);
    auto* tab = dynamic_cast<omission_tab*>(tab_of(*window_, analysis_page::ylfbd));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->table().row_count(), 100 + 1 + 6);
    auto* timer = tab->findChild<QTimer*>("t_ylfbd_scroll");
    ASSERT_NE(timer, nullptr);
    auto* menu = tab->findChild<QMenu*>("pm1");
    menu->findChild<QAction*>("pm_item_mid")->trigger();
    EXPECT_EQ(timer->interval(), 800);
    EXPECT_TRUE(menu->findChild<QAction*>("pm_item_mid")->isChecked());
    // The speeds exclude each other: choosing one takes the check mark from the others.
    EXPECT_FALSE(menu->findChild<QAction*>("pm_item_slow")->isChecked());
    menu->findChild<QAction*>("pm_item_veryquick")->trigger();
    EXPECT_EQ(timer->interval(), 200);
    menu->findChild<QAction*>("pm_item_startmove")->trigger();
    EXPECT_TRUE(timer->isActive());
    // Changing the page doesn't itself stop the timer, so the test has to wait for a tick, due
    // within the 200 ms set above.
    show_page(analysis_page::txd);
    // The timer's next tick finds its page hidden and stops it.
    EXPECT_TRUE(eventually([&] { return !timer->isActive(); }));
    // The stop made by the timer must also reach the menu and the model, as if the user had chosen
    // it.
    EXPECT_TRUE(menu->findChild<QAction*>("N_stopmove")->isChecked());
    EXPECT_FALSE(window_->model().grid_scroll.running);
}

TEST_F(analysis_tabs, display_mode_and_pick_row_of_the_omission_grid) {
    use_draws(6, 1, generated_draws(30));
    open({.values = cycle(30, 9), .caption = "测试", .range = series_range{0, 9}});
    show_page(analysis_page::ylfbd);
    auto* tab = dynamic_cast<omission_tab*>(tab_of(*window_, analysis_page::ylfbd));
    tab->findChild<QMenu*>("pm1")->findChild<QAction*>("pm_item_square")->trigger();
    EXPECT_EQ(window_->model().ball_display_mode, 3);
    auto* grid = tab->findChild<lazy_grid_view*>("sg_ylfbd");
    const int32_t pick = tab->table().pick_row();
    // The pick row lies at the bottom of the grid and must be in view before it can be clicked.
    grid->scroll_to_bottom();
    // Click the pick row's cell of value 4 (column 7).
    bool clicked = false;
    // The cell is found by asking the grid what lies under points 5 pixels apart, so the test
    // needs no knowledge of row heights or column widths. The loops end at the first hit, since a
    // second click could change the choice again.
    for (int y = 0; y < grid->viewport()->height() && !clicked; y += 5)
        for (int x = 0; x < grid->viewport()->width() && !clicked; x += 5)
            if (const auto c = grid->cell_at({x, y}); c && c->row == pick && c->column == 7) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, {x, y});
                clicked = true;
            }
    ASSERT_TRUE(clicked);
    EXPECT_EQ(window_->model().selected_number, 4);
    window_->reset_for_series();
    // -1 means that no number is picked; 0 couldn't serve, because it is a value of this series.
    EXPECT_EQ(window_->model().selected_number, -1);
}

TEST_F(analysis_tabs, the_omission_count_runs_as_a_long_job_and_a_cancel_keeps_the_table_shown) {
    use_draws(6, 1, generated_draws(30));
    open({.values = cycle(30, 9), .caption = "测试", .range = series_range{0, 9}});
    std::vector<std::string> jobs;
    bool cancel = false;
    // The replacement runs the work at once on the calling thread and reports whether it
    // completed. It is put in after open, so the list holds the jobs started by showing the page.
    // The slot gets its former runner back when the scope ends.
    const scoped_slot<desktop_slots::long_job> runner(
        desktop().run_long_job,
        [&](const std::string& text, const std::function<void(job_control&)>& work, bool& completed) {
            jobs.push_back(text);
            job_control control;
            // The flag is captured by reference, so setting it later in the test cancels the next
            // job without a new runner.
            if (cancel) control.cancel();  // "取消" before the first draw
            work(control);
            completed = !control.cancelled();
        });
    show_page(analysis_page::ylfbd);
    auto* tab = dynamic_cast<omission_tab*>(tab_of(*window_, analysis_page::ylfbd));
    const int32_t rows = tab->table().row_count();
    ASSERT_GT(rows, 0);
    ASSERT_EQ(jobs, std::vector<std::string>{"正在统计中，请稍候..."});

    cancel = true;
    // Showing the tab again starts a second count. It is cancelled before it does anything, and
    // the old table has to stay.
    tab->shown();
    EXPECT_EQ(jobs.size(), 2u);
    EXPECT_EQ(tab->table().row_count(), rows);  // not emptied as a failed count would be
}

TEST_F(analysis_tabs, components_and_range_of_the_characteristics_tab) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    open({.formula = "z_num1", .caption = "红号一", .range = series_range{1, 33}});
    show_page(analysis_page::txd);
    auto* tab = dynamic_cast<characteristics_tab*>(tab_of(*window_, analysis_page::txd));
    EXPECT_EQ(tab->table().column_count(), 32);
    Tf_zj1* zj1 = shared_instance<Tf_zj1>();
    // The steps are registered before the button is clicked, because the click returns only after
    // the dialog has closed. Without the reject at their end the test would wait there.
    when_open(zj1, [zj1] {
        child<QListWidget>(zj1, "lb_using")->setCurrentRow(0);
        child<QPushButton>(zj1, "b_right")->click();
        zj1->reject();  // closing by the frame keeps the choice
    });
    find<QPushButton>("b_txd_set")->click();
    // Taking away the first component removes its ten columns, 32 to 22, and 奇偶 moves up to the
    // front.
    EXPECT_EQ(tab->table().column_count(), 22);
    EXPECT_EQ(tab->table().text(2, 0), "奇偶");

    Tf_fqfw* fqfw = shared_instance<Tf_fqfw>();
    when_open(fqfw, [fqfw] {
        recording_messages rec;
        child<QLineEdit>(fqfw, "me_zbqzfrom")->setText("20");
        // A range from 20 down to 10 is refused with a message and the dialog stays open, so the
        // upper bound can be corrected in the same visit.
        child<QLineEdit>(fqfw, "me_zbqzto")->setText("10");
        child<QPushButton>(fqfw, "b_apply")->click();
        EXPECT_TRUE(rec.saw(range_bounds_error_text));
        child<QLineEdit>(fqfw, "me_zbqzto")->setText("24");
        child<QPushButton>(fqfw, "b_apply")->click();
        // The range was taken over by the apply button, so closing by reject doesn't undo it.
        fqfw->reject();
    });
    find<QPushButton>("b_txd_fqfw")->click();
    EXPECT_EQ(window_->model().value_min, 20);
    EXPECT_EQ(window_->model().value_max, 24);
    // The dialogs and their component choice are shared, so the defaults are restored for whatever
    // runs next.
    init_startup_objects();
}

TEST_F(analysis_tabs, trend_views_open_36_draws_back_and_follow_their_scroll_bars) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    open({.formula = "z_num1", .caption = "红号一"});
    const int32_t rows = work_set.record_count();
    for (const auto& [page, bar] :
         {std::pair{analysis_page::jzzs, "sb_zhzs_h"}, std::pair{analysis_page::yszsd, "sb_yszsd_h"},
          std::pair{analysis_page::mlsjfbd, "sb_mlsjfbd_h"}, std::pair{analysis_page::mlsjtyzsd, "sb_mlsjtyzsd_h"}}) {
        show_page(page);
        EXPECT_EQ(find<QScrollBar>(bar)->value(), rows - 36);
        EXPECT_EQ(find<QScrollBar>(bar)->maximum(), rows);
        // The scroll bar and the work set's current record move together: the page sets both on
        // opening, and moving the bar takes the record along.
        EXPECT_EQ(work_set.rec_no(), rows - 36);
        find<QScrollBar>(bar)->setValue(100);
        EXPECT_EQ(work_set.rec_no(), 100);
    }
    // The program folder was empty at the start; showing the field chart has written its default
    // rows.
    EXPECT_TRUE(file_exists(app_path("database/tyzsd4.txt")));
}

TEST_F(analysis_tabs, the_distribution_refuses_a_range_over_a_hundred) {
    use_draws(6, 1, generated_draws(50));
    open({.values = cycle(50, 35), .caption = "测试", .range = series_range{0, 35}});
    show_page(analysis_page::mlsjfbd);
    recording_messages rec;
    // 0 to 100 would be 101 values, one more than allowed. The refusal also puts the last valid
    // bounds back into the edits.
    find<QLineEdit>("e_fbd_max")->setText("100");
    find<QPushButton>("b_fbd_gx")->click();
    EXPECT_TRUE(rec.saw(distribution_range_error_text));
    EXPECT_EQ(find<QLineEdit>("e_fbd_max")->text(), "35");
    EXPECT_EQ(find<QLineEdit>("e_fbd_min")->text(), "0");
}

TEST_F(analysis_tabs, editing_a_field_chart_rewrites_its_rows_file) {
    use_draws(6, 1, generated_draws(50));
    open({.values = cycle(50, 9), .caption = "测试", .range = series_range{0, 9}});
    // Showing the page first creates the file with its default rows, which is why the dialog finds
    // "02" in the second row.
    show_page(analysis_page::mlsjtyzsd);
    Tf_tyzsd_modify* d = shared_instance<Tf_tyzsd_modify>();
    when_open(d, [d] {
        EXPECT_EQ(child<QLineEdit>(d, "e_tyd_2")->text(), "02");
        child<QLineEdit>(d, "e_tyd_1")->setText("00 01 02");
        child<QPushButton>(d, "b_tyd_modify")->click();
    });
    find<QPushButton>("b_tyd_modify")->click();
    const std::string text = read_file_bytes(app_path("database/tyzsd4.txt"));
    // The edited row takes 8 bytes and its line end 2, the untouched row 4 more: 14 in all. The
    // line count below, ten fields of four rows, shows that the other rows are still written.
    EXPECT_EQ(text.substr(0, 14), "00 01 02\r\n02\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 40);
}

TEST_F(analysis_tabs, the_mean_trend_exports_the_values) {
    use_draws(6, 1, generated_draws(3));
    open({.values = std::vector<int32_t>{5, -3, 7}, .caption = "测试", .range = series_range{-3, 7}});
    show_page(analysis_page::jzzs);
    recording_messages rec;
    // The upper-case extension doesn't count as ".txt", so the export adds its own.
    rec.files.push_back(app_path("out.TXT"));
    find<QPushButton>("b_dczbz")->click();
    EXPECT_EQ(read_file_bytes(app_path("out.TXT.txt")), "1    5\r\n2    -3\r\n3    7\r\n");
}

TEST_F(analysis_tabs, the_segment_window_follows_its_scroll_bar) {
    use_draws(6, 1, generated_draws(250));
    open({.values = cycle(250, 9), .caption = "测试", .range = series_range{0, 9}});
    show_page(analysis_page::sjzfdzs);
    auto* tab = dynamic_cast<segment_trend_tab*>(tab_of(*window_, analysis_page::sjzfdzs));
    // Segments are five draws long. Here the boundaries cut 250 draws into 1, 49 times 5, and 4,
    // which makes 51; with "0" they fall evenly and give 50.
    EXPECT_EQ(tab->segments().size(), 51u);  // the newest of 4 generated_draws
    EXPECT_EQ(find<QScrollBar>("sb_sjzfdzs_h")->value(), 32);
    find<QComboBox>("cb_wztj")->setCurrentText("0");
    EXPECT_EQ(tab->segments().size(), 50u);
    EXPECT_EQ(find<QScrollBar>("sb_sjzfdzs_h")->value(), 32);  // the shift keeps the window
    show_page(analysis_page::tjt);
    show_page(analysis_page::sjzfdzs);
    // A newly shown page opens 19 short of the number of segments: 51 - 19 = 32 before, 50 - 19 =
    // 31 now. Changing the boundaries alone had left the position at 32.
    EXPECT_EQ(find<QScrollBar>("sb_sjzfdzs_h")->value(), 31);
    find<QScrollBar>("sb_sjzfdzs_h")->setValue(50);
    EXPECT_EQ(tab->view_end(), 1);
    show_page(analysis_page::dgqzylzs);
    EXPECT_EQ(find<QComboBox>("cb_dgqzylzs")->currentText(), "0");
    // The value 0 comes once in ten draws, so 250 draws hold it 25 times.
    EXPECT_EQ(find<QScrollBar>("sb_dgqzylzzs_h")->maximum(), 26);  // 25 hits and the closing run
}

TEST_F(analysis_tabs, every_tab_fits_the_dialog_on_a_1280_by_800_screen) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    open({.formula = "z_num1", .caption = "红号一", .series_code = "z_num1"});
    panel_->resize(1280, 720);  // the dialog: the screen's width, 80 pixels short of its height
    // Pictures are saved only when this variable names a folder; the size checks run either way.
    const QByteArray folder = qgetenv("ORVANTA_SCREENSHOTS");
    for (std::size_t page = 1; page < analysis_page_count; ++page) {
        show_page(static_cast<analysis_page>(page));
        // The minimum size hint tells what the layout needs. The window's actual size would prove
        // nothing, as the panel dictates it.
        const QSize needed = window_->minimumSizeHint();
        EXPECT_LE(needed.width(), 1280) << page;
        EXPECT_LE(needed.height(), 720) << page;
        if (!folder.isEmpty()) {
            const QString name = QString::fromUtf8(analysis_pages[page].sheet.data(),
                                                   static_cast<qsizetype>(analysis_pages[page].sheet.size()));
            EXPECT_TRUE(window_->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
        }
    }
    // The tabs' dialogs, each closed without a change.
    const auto look_at = [&](QDialog* d, analysis_page page, const char* button, const char* name) {
        show_page(page);
        // The steps run while the click below is still waiting, so what they capture by reference
        // is alive; the dialog pointer is copied.
        when_open(d, [&, d] {
            EXPECT_LE(d->width(), 1280) << name;
            EXPECT_LE(d->height(), 720) << name;
            if (!folder.isEmpty()) {
                EXPECT_TRUE(d->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
            }
            d->reject();
        });
        find<QPushButton>(button)->click();
    };
    look_at(shared_instance<Tf_zj1>(), analysis_page::txd, "b_txd_set", "f_zj1");
    look_at(shared_instance<Tf_fqfw>(), analysis_page::txd, "b_txd_fqfw", "f_fqfw");
    look_at(shared_instance<Tf_tyzsd_modify>(), analysis_page::mlsjtyzsd, "b_tyd_modify", "f_tyzsd_modify");
}

TEST_F(analysis_tabs, every_tab_shows_an_empty_or_one_draw_history) {
    for (int n : {0, 1}) {
        use_draws(6, 1, generated_draws(n));
        // The series needs one value per draw, so n = 0 gives an empty one. The range is given
        // outright because an empty series has no smallest or largest value to take it from.
        open({.values = std::vector<int32_t>(static_cast<std::size_t>(n), 4),
              .caption = "测试",
              .range = series_range{1, 9}});
        for (std::size_t page = 1; page < analysis_page_count; ++page) {
            show_page(static_cast<analysis_page>(page));
            // Grabbing paints the page into a picture, which runs the drawing code on the empty or
            // single-draw data. The picture is dropped: the test passes when painting gets
            // through.
            window_->grab();
        }
    }
}

}  // namespace
