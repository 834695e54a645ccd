// The combination window's condition panels on screen over the real 双色球 history: the 常用指标
// panel with its catalogue, clicks, quick pick and summary; the number chooser behind the optional
// and fixed numbers; the batch filter list; the advanced rows. Each is looked at as a picture that
// must fit a 1280 x 800 screen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"
#include "../combination_fixture.h"
#include "combination/ui/tf_getchoiceextend.h"
#include "combination/ui/tf_getchoiceextend_plus.h"
#include "combination/ui/tf_groupfilter.h"
#include "combination/ui/tf_quickqz.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_model.h"
#include "store/draw_tables.h"
#include "platform/files.h"
#include "shell/messages_ids.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_hint.h"
#include "support/indicators/management_page_probe.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/ui/screenshot.h"

namespace {

// Shows the combination window over the real draws and works its condition panels as a user would,
// checking the model behind them after each group of clicks. The indicator grid is one painted
// picture, so clicks on it go to coordinates that at() works out from the panel's own layout.
// Steps inside a dialog are usually given to when_open before the click that opens it, and values
// seen there are copied to locals for checking afterwards. Where a test writes to the model
// directly, it calls notify so that the window follows.
class condition_panels : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        const std::string shipped = shipped_files_folder() + "/database/zhzbcollect_p61.zbc";
        // The shipped catalogue has to lie in the test's own folder before the window is built and
        // told to load, or the panel would have no indicators to click.
        write_file_atomic(path("database/zhzbcollect_p61.zbc"), read_file_bytes(shipped));
        w = std::make_unique<Tf_zh>();
        w->handle_message(msg_draws_changed);
        w->handle_message(msg_settings_loaded);
        w->resize(1260, 660);  // the main window's page area on a 1280 x 800 screen
        w->show();
        QApplication::processEvents();
        // Messages from starting up are dropped, since the tests compare the exact list of texts.
        messages.clear();
    }
    void TearDown() override {
        // The window goes first, while the draws and folders set up by the base fixture are still
        // there.
        w.reset();
        combination_fixture::TearDown();
    }

    zh_model& model() { return w->model(); }
    QWidget* image() { return child<QWidget>(w.get(), "i_loadzb"); }
    // The centre of a column's cell on a display line shown in the grid, on the picture.
    QPoint at(loadzb_column c, int32_t line) {
        const loadzb_panel& p = model().loadzb();
        const int32_t r = line - p.vertical().position + 2;
        const t_s_cell& cell = p.grid().cell(static_cast<int32_t>(c), r);
        // scroll_x counts from 1, so 1 means no shift and one less is subtracted. Only the
        // horizontal offset needs this; vertical scrolling is already in the row.
        return {p.grid().bounds.left + cell.left - (p.grid().scroll_x - 1) + cell.width / 2,
                p.grid().bounds.top + cell.top + cell.height / 2};
    }

    std::unique_ptr<Tf_zh> w;
};

TEST_F(condition_panels, the_panel_shows_the_catalogue_and_takes_ticks_and_values) {
    auto* tabs = child<QTabBar>(w.get(), "tc_regular");
    ASSERT_EQ(tabs->count(), static_cast<int>(model().loadzb().tabs().size()));
    EXPECT_EQ(tabs->tabText(0), "基本指标");
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), "取值汇总");
    EXPECT_EQ(tabs->tabText(tabs->count() - 2), "副区指标");

    QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::choose, 1));
    EXPECT_EQ(model().loadzb_rows().rows[0].chosen, 1);
    QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::tolerance, 2));
    EXPECT_EQ(model().loadzb_rows().rows[1].tolerance, 1);

    QString caption;
    when_open(f_quickqz(), [&] {
        caption = f_quickqz()->windowTitle();
        // Comma and blank both separate values, and the typed order does not matter: "110,100 120"
        // is stored as 100, 110, 120. In the cell each value is followed by a blank, hence the one
        // at the end of the expected text.
        child<QLineEdit>(f_quickqz(), "e_qz")->setText("110,100 120");
        save_screenshot(f_quickqz(), "f_quickqz.png");
        child<QPushButton>(f_quickqz(), "b_ok")->click();
    });
    QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::shown_values, 1));
    EXPECT_EQ(caption, "和值");
    EXPECT_EQ(model().loadzb_rows().rows[0].values, (value_list{100, 110, 120}));
    EXPECT_EQ(model().loadzb().grid().cell(3, 2).text, "100 110 120 ");

    // A text that is no number keeps the dialog open with the conversion's message.
    when_open(f_quickqz(), [&] {
        child<QLineEdit>(f_quickqz(), "e_qz")->setText("4--10");
        child<QPushButton>(f_quickqz(), "b_ok")->click();
        EXPECT_TRUE(f_quickqz()->isVisible());
        child<QPushButton>(f_quickqz(), "b_cancel")->click();
    });
    QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::shown_values, 1));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"'4--10' 不是有效的整数"});
    // The refused text and the cancel leave the three values from the first use in place.
    EXPECT_EQ(model().loadzb_rows().rows[0].value_count(), 3);

    // "取" opens the value picker on the indicator's range over the draws, its tolerance box hidden.
    QString picker_caption;
    // Starts as true so that the check below fails if the picker does not open. Visibility has to
    // be read while the dialog is up, as a closed dialog's children count as hidden.
    bool tolerance_shown = true;
    when_open(f_getchoiceextend_plus(), [&] {
        picker_caption = f_getchoiceextend_plus()->windowTitle();
        tolerance_shown = child<QCheckBox>(f_getchoiceextend_plus(), "cb_selfzbrc")->isVisible();
        auto* list = child<QListWidget>(f_getchoiceextend_plus(), "CheckListBox1");
        // Every item is set one way or the other, so the result does not depend on what the picker
        // had ticked. The first two items are the values 0 and 1.
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(i < 2 ? Qt::Checked : Qt::Unchecked);
        child<QPushButton>(f_getchoiceextend_plus(), "b_ok")->click();
    });
    QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::pick, 2));
    EXPECT_EQ(picker_caption, "和尾(取值选择)");
    EXPECT_FALSE(tolerance_shown);
    EXPECT_EQ(model().loadzb_rows().rows[1].values, (value_list{0, 1}));

    // A name goes into the indicator management page as code and name, whose "开始剖析" analyses it.
    {
        // The probe stands in for the management page and must exist before the click, so that it
        // can receive the code and name.
        management_page_probe page;
        QTest::mouseClick(image(), Qt::LeftButton, {}, at(loadzb_column::name, 3));
        EXPECT_EQ(page.shown(), management_page_probe::handed("z_kd", "跨度"));
        ASSERT_EQ(page.analysed.size(), 1u);
        EXPECT_EQ(page.analysed[0].formula, "z_kd");
        EXPECT_EQ(page.analysed[0].caption, "跨度");
    }
    // The one message is still that of "4--10"; neither the picker nor the hand-over added
    // another.
    EXPECT_TRUE(messages.texts().size() == 1);

    // Choosing a group's tab brings its header to the top.
    tabs->setCurrentIndex(1);
    // Grid row 1 is the topmost line of the list, where the header of the chosen group now stands.
    EXPECT_EQ(model().loadzb().grid().cell(0, 1).text, "号码位置");
    std::vector<std::string> summary;
    // Here the click comes before when_open: it returns first, and the summary is dealt with in
    // the processEvents call below.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
    when_open(f_hint(), [&] {
        summary = {child<QPlainTextEdit>(f_hint(), "m_hint")->toPlainText().toStdString()};
        f_hint()->reject();
    });
    QApplication::processEvents();
    ASSERT_EQ(summary.size(), 1u);
    // Only the first indicator was ticked. The second has a tolerance and two values by now, but
    // without a tick it does not count as chosen, so the total is 1.
    EXPECT_EQ(summary[0], "常用指标中，总共选定条件：1个\n\n基本指标组共选定条件：1个");

    tabs->setCurrentIndex(0);
    model().loadzb_rows().rows[5].chosen = 1;
    model().loadzb_rows().rows[5].values = {5, 6, 7};
    // Writing to the rows does not reach the window by itself; the notification makes it redraw
    // before the picture is saved.
    model().notify(zh_changed::conditions);
    QApplication::processEvents();
    // A minimum size above 1260 x 660 would force the window beyond the page area, whatever size
    // resize asks for.
    EXPECT_LE(w->minimumSizeHint().width(), 1260);
    EXPECT_LE(w->minimumSizeHint().height(), 660);
    save_screenshot(w.get(), "f_zh_loadzb.png");
}

// The grid keeps its light cells in every skin, so the ticks and the 取 buttons drawn on them keep
// dark marks and text: in 暗夜 they were light on light.
TEST_F(condition_panels, the_grid_s_ticks_and_pick_buttons_stay_readable_in_the_dark_skin) {
    model().loadzb_rows().rows[0].chosen = 1;
    model().notify(zh_changed::conditions);
    activate_skin(3);
    QApplication::processEvents();
    const QImage shown = image()->grab().toImage();
    // Counts dark pixels in a square of 13 by 13 around the cell's centre, 169 in all, taking a
    // grey value below 100 as dark. A mark is thin, so 5 are enough to prove it is there, while
    // light marks on a light cell would give none.
    const auto dark_pixels = [&](loadzb_column c) {
        const QPoint centre = at(c, 1);
        int dark = 0;
        for (int y = centre.y() - 6; y <= centre.y() + 6; ++y)
            for (int x = centre.x() - 6; x <= centre.x() + 6; ++x) dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    EXPECT_GE(dark_pixels(loadzb_column::choose), 5);
    EXPECT_GE(dark_pixels(loadzb_column::pick), 5);
}

TEST_F(condition_panels, the_number_buttons_open_the_chooser_on_the_zone) {
    int shown = 0;
    when_open(f_getchoiceextend(), [&] {
        shown = 0;
        // The chooser has labels for 0 to 99 and shows those of the zone's range, so 33 visible
        // ones mean it opened on the red numbers.
        for (int v = 0; v < 100; ++v) {
            if (child<QLabel>(f_getchoiceextend(), ("Label" + std::to_string(v)).c_str())->isVisible()) ++shown;
        }
        // Seven numbers are one more than the 6 fixed numbers allowed. The dialog refuses them
        // with a message and the memo stays empty.
        for (int v = 1; v <= 7; ++v)
            QTest::mouseClick(child<QLabel>(f_getchoiceextend(), ("Label" + std::to_string(v)).c_str()),
                              Qt::LeftButton);
        EXPECT_LE(f_getchoiceextend()->height(), 800);
        EXPECT_LE(f_getchoiceextend()->width(), 1280);
        save_screenshot(f_getchoiceextend(), "f_getchoiceextend.png");
        child<QPushButton>(f_getchoiceextend(), "b_ok")->click();
    });
    // The current record is noted first, because using the chooser must not move the cursor of the
    // shared draw table.
    const int32_t row = work_set.rec_no();
    child<QPushButton>(w.get(), "b_zqdm")->click();
    EXPECT_EQ(shown, 33);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选择红号胆码不能大于6个"});
    EXPECT_EQ(child<QPlainTextEdit>(w.get(), "m_zqdm")->toPlainText(), "");
    EXPECT_EQ(work_set.rec_no(), row);

    // A click on the memo of the optional numbers opens its chooser with every number chosen.
    when_open(f_getchoiceextend(), [] {
        // The parity condition is switched on, even is picked and b_tjxz applies it, which leaves
        // the 16 even numbers from 02 to 32.
        child<QCheckBox>(f_getchoiceextend(), "cb_jo")->click();
        child<QRadioButton>(f_getchoiceextend(), "rb_os")->click();
        child<QPushButton>(f_getchoiceextend(), "b_tjxz")->click();
        save_screenshot(f_getchoiceextend(), "f_getchoiceextend_even.png");
        child<QPushButton>(f_getchoiceextend(), "b_ok")->click();
    });
    auto* memo = child<QPlainTextEdit>(w.get(), "m_zqkxhm");
    // A text edit takes its mouse events on the viewport, so a click sent to the memo itself would
    // not act like a user's.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    EXPECT_EQ(memo->toPlainText(), "02 04 06 08 10 12 14 16 18 20 22 24 26 28 30 32 ");
    // The flags are indexed by the number itself: 1 is odd, so its flag is 0.
    EXPECT_EQ(model().main_optional_flags()[1], 0);

    // Cancel changes nothing.
    when_open(f_getchoiceextend(), [] { child<QPushButton>(f_getchoiceextend(), "b_cancel")->click(); });
    child<QPushButton>(w.get(), "b_zqkxhm")->click();
    EXPECT_EQ(memo->toPlainText(), "02 04 06 08 10 12 14 16 18 20 22 24 26 28 30 32 ");

    auto* limit = child<QCheckBox>(w.get(), "cb_rcnumlimit");
    // The limits stay disabled until the box is ticked; one combo is looked at before the click
    // and the other after it.
    EXPECT_FALSE(child<QComboBox>(w.get(), "combo_rcnum_from")->isEnabled());
    limit->click();
    EXPECT_TRUE(child<QComboBox>(w.get(), "combo_rcnum_to")->isEnabled());
}

TEST_F(condition_panels, the_batch_list_and_the_advanced_rows) {
    Tf_groupfilter* batch = shared_instance<Tf_groupfilter>();
    // Two names are queued because b_add is pressed twice.
    messages.files.push_back(path("save/甲.zh"));
    messages.files.push_back(path("save/乙.zh"));
    when_open(batch, [&] {
        child<QPushButton>(batch, "b_add")->click();
        child<QPushButton>(batch, "b_add")->click();
        auto* list = child<QListWidget>(batch, "lb_cond");
        // Button1 removes the current line. With row 0 current that is 甲.zh, so the run returns
        // 乙.zh alone.
        list->setCurrentRow(0);
        child<QPushButton>(batch, "Button1")->click();
        EXPECT_EQ(list->count(), 1);
        save_screenshot(batch, "f_groupfilter.png");
        child<QPushButton>(batch, "Button2")->click();
    });
    const auto files = Tf_groupfilter::run({});
    ASSERT_TRUE(files);
    EXPECT_EQ(files->files, std::vector<std::string>{path("save/乙.zh")});
    // The leading blank belongs to the caption and is compared too.
    EXPECT_EQ(messages.log[0].caption, " 加入过滤条件文件");

    // The first part has a text of its own and the row shows that instead of the formula
    // "z_hz>100"; the second has a name alone, which labels its box. The numbers in the widget
    // names are the indexes in parts, from 0.
    model().funcparts().parts = {{"和值范围", "z_hz>100", true, "和值大于100", false}, {"首尾", "", false, "", false}};
    model().notify(zh_changed::conditions);
    auto* sub = child<QTabWidget>(w.get(), "PageControl2");
    sub->setCurrentWidget(child<QWidget>(w.get(), "ts_advance"));
    EXPECT_EQ(child<QCheckBox>(w.get(), "cb_adv_sel_1")->text(), "首尾");
    EXPECT_EQ(child<QLineEdit>(w.get(), "e_adv_cond_0")->text(), "和值大于100");
    child<QCheckBox>(w.get(), "cb_adv_sel_0")->click();
    // The part began as selected, so one click clears it in the model as well as on screen.
    EXPECT_FALSE(model().funcparts().parts[0].selected);
    save_screenshot(w.get(), "f_zh_advance.png");
}

}  // namespace
