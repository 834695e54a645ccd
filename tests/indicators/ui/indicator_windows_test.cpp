// The signal chart tab, the formula dialogs and the page "指标管理" on screen, driven as the user
// drives them, on the real 双色球 history. With ORVANTA_SCREENSHOTS set they leave pictures there.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

#include "analysis_tab_of.h"
#include "store/indicator_sets.h"
#include "store/tdm_record.h"
#include "formula/evaluation_context.h"
#include "indicators/indicator_page_request.h"
#include "indicators/signal_chart.h"
#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/install.h"
#include "indicators/ui/signal_chart_tab.h"
#include "indicators/ui/tf_addselfzb.h"
#include "indicators/ui/tf_filter_zbpxz.h"
#include "indicators/ui/tf_fzsr.h"
#include "indicators/ui/tf_zbcode.h"
#include "indicators/ui/tf_zbpx.h"
#include "indicators/ui/tf_zbpxz.h"
#include "shell/ui/page_registry.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/text_fit.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"

namespace {

// Works through modal dialogs with one pattern: take the shared instance, give when_open a lambda
// that clicks and finally closes it, then make the blocking request and check what came back. The
// fixture swaps the global indicator_sets for two system indicators and one own indicator, and
// several tests rely on their positions. install_indicators provides the slots and registers the
// page; a test that wants to see a request without its effect puts a recording provided_request
// over the slot afterwards. The management page is not modal, so its tests make it from the
// registry and delete it themselves.
template <class Dialog>
Dialog* dialog() {
    return shared_instance<Dialog>();
}

// Gives each test the same small indicator_sets and puts the previous contents back, since the
// object is global and would otherwise carry one test's additions into the next.
class indicator_windows : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
        prepare_evaluation_context();
        saved_sets_ = indicator_sets;
        indicator_sets = {};
        indicator_sets.add_system_set("常用指标").add("z_hz", "主区和值");
        // Lands behind z_hz in the same set, so z_hz is child 0 and z_kd child 1 of the first
        // system set; the formula dialog and page tests count on these places.
        indicator_sets.system_sets[0].add("z_kd", "主区跨度");
        indicator_sets.add_own_set("自定义指标集一").add("z_num1", "红号一");
        install_indicators();
    }
    void TearDown() override {
        indicator_sets = saved_sets_;
        work_set_fixture::TearDown();
    }
    recording_messages rec;

private:
    tzbcollect saved_sets_;
};

TEST_F(indicator_windows, the_signal_chart_opens_on_the_series_with_its_threshold_and_grid) {
    Tf_zbpxz* w = f_zbpxz();
    w->resize(1280, 760);
    std::string threshold, divisor_threshold;
    int columns = 0;
    when_open(w, [&] {
        auto* tab = dynamic_cast<signal_chart_tab*>(tab_of(*w, analysis_page::ftc));
        ASSERT_NE(tab, nullptr);
        threshold = child<QComboBox>(tab, "cb_ftc_dxd")->currentText().toStdString();
        columns = child<QTableView>(tab, "sg_ftc_signal")->model()->columnCount();
        child<QRadioButton>(tab, "rb_ftc_dxd")->click();
        child<QComboBox>(tab, "cb_ftc_showstyle")->setCurrentIndex(1);
        save_screenshot(w, "signal_chart.png");
        child<QRadioButton>(tab, "rb_ftc_ysd")->click();
        child<QComboBox>(tab, "cb_ftc_ysd")->setCurrentText("7");
        divisor_threshold = child<QComboBox>(tab, "cb_ftc_dxd")->currentText().toStdString();
        w->reject();
    });
    ask<series_analysis_request>({.formula = "z_num1", .caption = "红号一", .series_code = "红号一"});
    EXPECT_EQ(threshold, std::to_string(half_of(w->model().value_min + w->model().value_max)));
    EXPECT_EQ(divisor_threshold, "3");
    EXPECT_GT(columns, 100);
}

// Each range-based tab shows its issue combos whole (seven-digit issues of the real history) when the
// user brings it up; the window tests' fit check looks at every page that comes into view.
TEST_F(indicator_windows, the_issue_combos_of_the_range_tabs_fit_their_issues) {
    Tf_zbpxz* w = f_zbpxz();
    w->resize(1280, 720);
    // Filled while the window is open and reported after it has closed, so one bad combo does not
    // hide the others.
    std::vector<text_misfit> misfits;
    when_open(w, [&] {
        for (const analysis_page page :
             {analysis_page::tjt, analysis_page::fxtj, analysis_page::txd, analysis_page::ylfbd}) {
            // The page is made current before it is measured, because a page that has not been in
            // view may not have its final layout yet.
            child<QTabWidget>(w, "pc_zbpxz")->setCurrentIndex(static_cast<int>(page));
            for (const text_misfit& m : text_misfits(*child<QTabWidget>(w, "pc_zbpxz")->currentWidget()))
                misfits.push_back(m);
            save_with_dialog(*w, nullptr, child<QTabWidget>(w, "pc_zbpxz")->currentWidget()->objectName() + ".png");
        }
        child<QTabWidget>(w, "pc_zbpxz")->setCurrentIndex(0);
        w->reject();
    });
    ask(series_analysis_request{.formula = "z_hz", .caption = "红号和值", .series_code = "红号和值"});
    for (const text_misfit& m : misfits) ADD_FAILURE() << m.where.toStdString() << " " << m.text.toStdString();
    EXPECT_TRUE(misfits.empty());
}

TEST_F(indicator_windows, the_forecast_draw_is_framed_and_the_filter_button_exports_the_view) {
    // Turns the newest draw into the forecast row by overwriting its issue in field 0; no row is
    // added, and edit and post bracket the change.
    work_set.last();
    work_set.edit();
    work_set.set_field(0, forecast_issue);
    work_set.post();
    Tf_zbpxz* w = f_zbpxz();
    w->resize(1280, 720);
    int green = 0;
    std::optional<condition_export_request> exported;
    // Stands in for the receiver of exported conditions. The request arrives by reference, so it
    // is copied for the checks made after the window has closed.
    provided_request<condition_export_request> export_to([&](const condition_export_request& r) {
        exported = r;
        return true;
    });
    when_open(w, [&] {
        auto* chart = child<QWidget>(w, "Chart_ftc");
        const QImage image = chart->grab().toImage();
        // Only the right half is scanned, where the newest draws are. A pixel counts as green when
        // it beats both red and blue by more than 40: (100, 150, 100) counts, (200, 230, 200) does
        // not, so pale or grey parts of the chart are left out.
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                    ++green;
        save_screenshot(w, "signal_chart_forecast.png");
        child<QRadioButton>(w, "rb_ftc_wsd")->click();
        Tf_filter_zbpxz* f = dialog<Tf_filter_zbpxz>();
        // The filter dialog opens on top of the window, so its lambda is registered before the
        // click on b_ftc_filter, which returns once b_zqgl has closed the dialog.
        when_open(f, [&] {
            EXPECT_EQ(child<QLineEdit>(f, "me_qzfwfrom")->text(), "0");
            child<QPushButton>(f, "b_zqgl")->click();
        });
        child<QPushButton>(w, "b_ftc_filter")->click();
        w->reject();
    });
    ask<series_analysis_request>({.formula = "z_hz", .caption = "和值", .series_code = "红号和值"});
    EXPECT_GT(green, 100);  // the dashed frame's height, at least
    ASSERT_TRUE(exported);
    // The export describes the view, not the raw series: last digits turn z_hz into (z_hz)%10,
    // where a sum of 87 gives 7, and the values become 0 to 9.
    EXPECT_EQ(exported->formula, "(z_hz)%10");
    EXPECT_EQ(exported->caption, "红号和值尾数");
    EXPECT_EQ(exported->values, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(indicator_windows, the_formula_dialog_builds_a_formula_by_clicks) {
    Tf_fzsr* d = dialog<Tf_fzsr>();
    when_open(d, [&] {
        auto* tokens = child<QListWidget>(d, "lb_computor");
        EXPECT_EQ(tokens->count(), 42);
        tokens->setCurrentRow(12);
        // setCurrentRow selects the token without the signal a mouse click sends, so itemClicked
        // is emitted by hand.
        emit tokens->itemClicked(tokens->item(12));  // "if"
        auto* tree = child<QTreeWidget>(d, "tv_zbzs");
        tree->setCurrentItem(tree->topLevelItem(0));  // a set: nothing
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
        // The set itself added nothing; the token "if" and the code z_kd are joined with no space
        // between them.
        EXPECT_EQ(child<QLineEdit>(d, "e_fzsr")->text(), "ifz_kd");
        save_screenshot(d, "fzsr.png");
        child<QLineEdit>(d, "e_fzsr")->setText("IF(Z_KD > 3, 1, 0)");
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the test
        // sends it to stand for that typing.
        emit child<QLineEdit>(d, "e_fzsr")->textEdited("IF(Z_KD > 3, 1, 0)");
        child<QPushButton>(d, "b_ok")->click();
    });
    const auto typed = ask<formula_input_request>({});
    ASSERT_TRUE(typed);
    // The accepted formula comes back in lower case with its spaces removed.
    EXPECT_EQ(typed->formula, "if(z_kd>3,1,0)");
}

TEST_F(indicator_windows, the_custom_indicator_dialog_stays_open_on_an_empty_formula) {
    Tf_addselfzb* d = dialog<Tf_addselfzb>();
    bool stayed = false;
    when_open(d, [&] {
        // Two spaces count as empty: the dialog reports it and stays open, which the lambda notes
        // before a real formula lets the second click close it.
        child<QLineEdit>(d, "Edit1")->setText("  ");
        child<QPushButton>(d, "b_ok")->click();
        stayed = d->isVisible();
        save_screenshot(d, "addselfzb.png");
        child<QLineEdit>(d, "Edit1")->setText("z_hz % 2");
        child<QPushButton>(d, "b_ok")->click();
    });
    const auto added = indicator_dialogs().custom_indicator.run({.caption = "添加自定义指标", .name = "和值奇偶"});
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(rec.saw("自定义公式不能为空"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->formula, "z_hz%2");
    EXPECT_EQ(added->name, "和值奇偶");
}

TEST_F(indicator_windows, the_filter_and_code_dialogs_show_their_fields) {
    Tf_filter_zbpxz* f = dialog<Tf_filter_zbpxz>();
    when_open(f, [&] {
        EXPECT_FALSE(child<QRadioButton>(f, "rb_js")->isEnabled());
        child<QAbstractButton>(f, "cb_jo")->click();
        EXPECT_TRUE(child<QRadioButton>(f, "rb_js")->isEnabled());
        save_screenshot(f, "filter_zbpxz.png");
        child<QPushButton>(f, "b_zqgl")->click();
    });
    const auto options = indicator_dialogs().filter_settings.run({"3", "28"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->from_text, "3");
    // odd holds a value because cb_jo switched the condition on, and it is true while rb_js was
    // merely enabled and not clicked; rising stays unset, as nothing was clicked for it.
    EXPECT_EQ(options->odd, std::optional<bool>(true));
    EXPECT_FALSE(options->rising);

    Tf_zbcode* c = dialog<Tf_zbcode>();
    when_open(c, [&] {
        save_screenshot(c, "zbcode.png");
        child<QPushButton>(c, "b_save")->click();
    });
    const auto saved = indicator_dialogs().indicator_code.run(
        {.code = "(z_hz)%3", .name = "和值除3余数", .set_names = {"集一", "集二"}, .set_index = 1});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->set_index, 1);
    EXPECT_EQ(saved->code, "(z_hz)%3");
}

TEST_F(indicator_windows, an_analysis_handed_to_the_management_page_fills_its_fields_and_starts) {
    std::vector<series_analysis_request> asked;
    // Placed over the slot that install_indicators filled, so an analysis is only noted and no
    // window opens to block the test.
    const provided_request<series_analysis_request> series(
        [&](const series_analysis_request& r) { asked.push_back(r); });
    QWidget owner;
    auto* page = dynamic_cast<Tf_zbpx*>((*page_windows().find("f_zbpx"))(&owner).page());
    ASSERT_NE(page, nullptr);
    // Puts the page into another state first, the rb_selfzb choice with a lower bound of 3, so the
    // checks below show that analyse resets both.
    child<QRadioButton>(page, "rb_selfzb")->click();
    child<QLineEdit>(page, "me_zbqzfrom")->setText("3");
    page->analyse("z_hz+z_kd", "和值加跨度");
    EXPECT_EQ(child<QLineEdit>(page, "e_yyzb")->text(), "z_hz+z_kd");
    EXPECT_EQ(child<QLineEdit>(page, "e_zbmm")->text(), "和值加跨度");
    EXPECT_TRUE(child<QRadioButton>(page, "rb_yyzb")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(page, "me_zbqzfrom")->text().isEmpty());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formula, "z_hz+z_kd");
    EXPECT_EQ(asked[0].caption, "和值加跨度");
    EXPECT_FALSE(asked[0].range);
    delete page;
    // Asked for before the pages are made, the analysis runs on the same fields.
    ask(indicator_page_analysis_request{.formula = "z_hz", .name = "和值"});
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].formula, "z_hz");
    EXPECT_EQ(asked[1].caption, "和值");
}

TEST_F(indicator_windows, the_management_page_is_registered_and_works_its_sets) {
    ASSERT_TRUE(page_windows().find("f_zbpx"));
    QWidget owner;
    const page_window made = (*page_windows().find("f_zbpx"))(&owner);
    auto* page = dynamic_cast<Tf_zbpx*>(made.page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(made.receiver(), page);
    page->resize(1100, 700);
    indicator_sets.own_sets[0].add("z_kd", "跨度");  // after the page was made, before it shows
    owner.show();
    page->show();
    // One entry from SetUp and the one added above: the list is brought up to date when the page
    // shows, not just when it is made.
    EXPECT_EQ(child<QListWidget>(page, "lb_save")->count(), 2);
    EXPECT_EQ(child<QListWidget>(page, "lb_save")->item(0)->text(), "红号一    z_num1");
    child<QRadioButton>(page, "rb_selfzb")->click();
    EXPECT_EQ(child<QLineEdit>(page, "e_zbmm")->text(), "自定义指标");
    EXPECT_TRUE(child<QPushButton>(page, "b_fzsr")->isEnabled());
    save_screenshot(page, "zbpx_own.png");

    auto* tabs = child<QTabWidget>(page, "pg_zbcollect");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(child<QTreeWidget>(page, "tv_syszb")->topLevelItem(0)->child(1)->text(0), "主区跨度    z_kd");
    EXPECT_EQ(child<QLineEdit>(page, "e_yyzb")->text(), "z_hz");  // the first indicator selected
    save_screenshot(page, "zbpx_system.png");

    tabs->setCurrentIndex(2);
    // The lookup goes by code and answers with the set, the name and the code of the match, one
    // per line.
    child<QLineEdit>(page, "e_js_zbcode")->setText("z_num1");
    child<QPushButton>(page, "b_js")->click();
    EXPECT_EQ(child<QPlainTextEdit>(page, "m_js_result")->toPlainText(),
              "指标所在分组：自定义指标集一\n指标名称：红号一\n指标代码：z_num1");
    save_screenshot(page, "zbpx_lookup.png");
    delete page;
}

}  // namespace
