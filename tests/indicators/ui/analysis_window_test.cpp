// The analysis window driven as its openers drive it: through the dialog slot, on the real 双色球
// history, with the tabs, the status bar and the cursor of work_set checked.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "analysis_tab_of.h"
#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/install.h"
#include "indicators/ui/tf_zbpxz.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"

namespace {

// Opens the analysis window through the series_analysis_request slot, inspects it while it is up,
// and checks what it leaves behind in work_set. The fixture loads the history before a window
// exists, and window_ keeps the slot provided for the length of a test. A test hands when_open a
// lambda first and calls ask second, because ask on the dialog returns after the lambda has
// rejected it. The window from f_zbpxz() is shared and keeps its page until TearDown deletes it,
// so the order of openings within a test matters.
class analysis_window : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
        prepare_evaluation_context();
    }
    void TearDown() override {
        // The shared window was made with the tabs registered when this test ran; a later test
        // that installs other tabs gets a window of its own.
        delete f_zbpxz();
        work_set_fixture::TearDown();
    }
    QString status(const Tf_zbpxz* w) const { return child<QLabel>(w, "status_panel0")->text(); }
    QTabWidget* pages(const Tf_zbpxz* w) const { return child<QTabWidget>(w, "pc_zbpxz"); }
    provided_request<series_analysis_request> window_{open_series_analysis};
};

// The order matters beyond the captions: other tests turn an analysis_page value straight into a
// tab index, so a tab inserted in the middle would shift the pages they reach.
TEST_F(analysis_window, has_the_eleven_tabs_in_page_order) {
    QTabWidget* tabs = pages(f_zbpxz());
    ASSERT_EQ(tabs->count(), 11);
    EXPECT_EQ(tabs->tabText(0), "信号图");
    EXPECT_EQ(tabs->tabText(4), "均值走势图");
    EXPECT_EQ(tabs->tabText(10), "余数走势图");
    EXPECT_EQ(tabs->widget(9)->objectName(), "ts_dgqzylzs");
}

TEST_F(analysis_window, opens_through_the_slot_36_draws_back_and_puts_the_cursor_back) {
    work_set.set_rec_no(100);
    Tf_zbpxz* w = f_zbpxz();
    int32_t row_while_open = 0;
    QString title;
    when_open(w, [&] {
        row_while_open = work_set.rec_no();
        title = w->windowTitle();
        w->reject();
    });
    ask<series_analysis_request>(
        {.formula = "z_hz", .caption = "红号和值", .series_code = "红号和值", .status_shows_signal_chart = true});
    EXPECT_EQ(row_while_open, work_set.record_count() - 36);
    EXPECT_EQ(title, "红号和值");
    EXPECT_EQ(status(w), "红号和值的信号图");
    EXPECT_EQ(work_set.rec_no(), 100);
    // issues.from is an index into the list of issues. Its entry is the issue of the row 99 before
    // the newest, so the range up to the newest draw covers 100 draws.
    EXPECT_EQ(w->model().issues.issues[static_cast<std::size_t>(w->model().issues.from)],
              std::to_string(work_set.row(work_set.record_count() - 99).fields[0]));
}

TEST_F(analysis_window, a_formula_that_does_not_compile_opens_nothing) {
    recording_messages rec;
    work_set.set_rec_no(10);
    Tf_zbpxz* w = f_zbpxz();
    bool opened = false;
    // A queued call stands in for when_open because no window is expected. Should one open, its
    // event loop runs this call, which closes it, and the test fails instead of hanging.
    QTimer::singleShot(0, w, [&] {
        opened = w->isVisible();
        if (opened) w->reject();
    });
    ask<series_analysis_request>({.formula = "z_hz+", .caption = "坏"});
    // Lets the queued call run if ask returned without an event loop; otherwise opened would still
    // be false merely because nobody had looked.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(rec.saw("公式有误"));
    EXPECT_EQ(work_set.rec_no(), 10);
}

TEST_F(analysis_window, picking_a_tab_names_the_series_and_the_tab) {
    Tf_zbpxz* w = f_zbpxz();
    when_open(w, [&] {
        pages(w)->setCurrentIndex(static_cast<int>(analysis_page::jzzs));
        w->reject();
    });
    ask<series_analysis_request>({.formula = "z_num1", .caption = "红号一", .series_code = "红号一"});
    EXPECT_EQ(status(w), "红号一的均值走势图");
    pages(w)->setCurrentIndex(0);
}

// The window keeps its page between openings; an opener that names the signal chart on the status
// line names the page that is really shown.
TEST_F(analysis_window, reopened_on_another_page_the_status_names_that_page) {
    Tf_zbpxz* w = f_zbpxz();
    when_open(w, [&] {
        pages(w)->setCurrentIndex(static_cast<int>(analysis_page::tjt));
        w->reject();
    });
    const series_analysis_request request{
        .formula = "z_hz", .caption = "红号和值", .series_code = "红号和值", .status_shows_signal_chart = true};
    ask(request);
    QString reopened;
    // Reads the status before it changes the page, so the text is the one the opening itself set,
    // on the tab left from the first visit.
    when_open(w, [&] {
        reopened = status(w);
        pages(w)->setCurrentIndex(0);
        w->reject();
    });
    ask(request);
    EXPECT_EQ(reopened, "红号和值的出现次数统计图");
    when_open(w, [&] {
        reopened = status(w);
        w->reject();
    });
    ask(request);
    EXPECT_EQ(reopened, "红号和值的信号图");
}

// A tab as a later issue writes one: it sees every new series and is built when shown.
class counting_tab final : public analysis_tab {
public:
    explicit counting_tab(Tf_zbpxz& w) : analysis_tab(w) {}
    void series_reset(const analysis_window_model::reset_effects&) override { ++resets; }
    void shown() override { ++builds; }
    int resets = 0;
    int builds = 0;
};

TEST_F(analysis_window, a_registered_tab_is_reset_for_each_series_and_built_when_shown) {
    // Registered before the window is made, since that is when the factories are used; the
    // previous factory goes back right after, so later windows get the usual tab.
    const analysis_tab_factory previous =
        register_analysis_tab(analysis_page::ftc, [](Tf_zbpxz& w) { return new counting_tab(w); });
    auto panel = std::make_unique<QWidget>();
    std::unique_ptr<Tf_zbpxz> w(Tf_zbpxz::embedded_in(panel.get()));
    register_analysis_tab(analysis_page::ftc, previous);
    auto* tab = dynamic_cast<counting_tab*>(tab_of(*w, analysis_page::ftc));
    ASSERT_NE(tab, nullptr);
    w->model().value_min = 1;
    w->model().value_max = 5;
    w->reset_for_series();
    EXPECT_EQ(tab->resets, 1);
    EXPECT_EQ(tab->builds, 1);  // the visible page
    pages(w.get())->setCurrentIndex(3);
    pages(w.get())->setCurrentIndex(0);
    // One build came from the reset with the page in view, one from the return to it; going to
    // page 3 added none.
    EXPECT_EQ(tab->builds, 2);
    EXPECT_EQ(dynamic_cast<counting_tab*>(tab_of(*w, analysis_page::tjt)), nullptr);  // unregistered: the summary
}

TEST_F(analysis_window, the_embedded_window_shows_in_its_panel_on_its_own_field) {
    QWidget panel;
    panel.resize(900, 600);
    Tf_zbpxz* w = make_embedded_analysis_window(&panel);
    EXPECT_EQ(make_embedded_analysis_window(&panel), w);
    EXPECT_EQ(w->parentWidget(), &panel);
    EXPECT_EQ(w->model().value_column(), embedded_analysis_value_field);
    work_set.set_rec_no(3);
    ask<series_analysis_request>({.instance = analysis_instance::embedded, .formula = "z_num6", .caption = "红号六"});
    EXPECT_TRUE(w->isVisibleTo(&panel));
    EXPECT_EQ(work_set.rec_no(), work_set.record_count());  // left on the newest draw
    // z_num6 is the sixth number, held in field 6, so the series written to the embedded field
    // must match it; row 7 is the sample.
    EXPECT_EQ(at(7, embedded_analysis_value_field), at(7, 6));
    EXPECT_EQ(w->model().value_max, 33);
}

TEST(analysis_window_install, provides_the_slot_that_the_pickers_call) {
    // Empties the slot first, so that is_provided can be true only through install_indicators.
    provided_request<series_analysis_request> none(nullptr);
    install_indicators();
    EXPECT_TRUE(is_provided<series_analysis_request>());
}

}  // namespace
