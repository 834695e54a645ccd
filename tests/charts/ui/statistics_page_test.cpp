// The page "统计区" on the real 双色球 history: the recent and custom ranges as the user sets them,
// the two bar sets with count or percent labels, the orders, the labels of digit games, the zone
// captions, and the page registered in the charts contract. With ORVANTA_SCREENSHOTS set it leaves
// pictures.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <numeric>

#include "charts/ui/tally_chart_view.h"
#include "charts/ui/tf_tjq.h"
#include "shell/messages_ids.h"
#include "ssq_history_state.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"

namespace {

// Drives the page through its own controls on the history state of the base class and reads the
// results back from the chart's bar sets and the labels.
class statistics_page : public ssq_history_state {
protected:
    void SetUp() override {
        // The draws have to be in place before the page is built and told about them: first the
        // type, then the draws, then it is shown.
        ssq_history_state::SetUp();
        page_ = std::make_unique<Tf_tjq>();
        page_->resize(1280, 760);
        page_->handle_message(msg_lottery_changed);
        page_->handle_message(msg_draws_changed);
        page_->show();
    }
    void TearDown() override {
        // The page is destroyed before the base class puts the former draw state back.
        page_.reset();
        ssq_history_state::TearDown();
    }
    const tally_chart_view& chart() const { return *child<tally_chart_view>(page_.get(), "chart_hmtj"); }
    const std::vector<tally_bar_set>& sets() { return chart().sets(); }
    // Sums the first bar set, which holds how often each main number appeared. Each draw adds six,
    // so 100 draws give 600. The 64-bit start value makes the whole sum 64-bit.
    int64_t appearances() {
        const std::vector<int>& h = sets().at(0).heights;
        return std::accumulate(h.begin(), h.end(), int64_t{0});
    }
    void near(const QString& text) {
        auto* combo = child<QComboBox>(page_.get(), "combo_fxtj_nearqs");
        combo->setCurrentText(text);
        // Setting the text does not emit editingFinished, which the line edit sends when the user
        // presses Enter or leaves it, so it is emitted here by hand.
        emit combo->lineEdit()->editingFinished();
    }
    template <class W>
    W* w(const char* name) {
        return child<W>(page_.get(), name);
    }

    recording_messages rec;
    std::unique_ptr<Tf_tjq> page_;
};

TEST_F(statistics_page, shows_the_newest_hundred_draws_as_two_bar_sets) {
    const int32_t count = work_set.record_count();
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(appearances(), 600);
    EXPECT_EQ(chart().categories().size(), 33);
    EXPECT_EQ(chart().categories().front().toStdString(), "01");
    EXPECT_EQ(sets()[0].labels.front(), QString::number(sets()[0].heights.front()));
    EXPECT_TRUE(chart().three_d());
    EXPECT_EQ(w<QScrollBar>("sb_fxtj")->maximum(), count);
    EXPECT_EQ(w<QScrollBar>("sb_fxtj")->value(), 100);
    // Both ends belong to the range: from count - 100 to count - 1 is 100 draws.
    EXPECT_EQ(w<QComboBox>("cb_fxtj_from")->currentIndex(), count - 100);
    EXPECT_EQ(w<QComboBox>("cb_fxtj_to")->currentIndex(), count - 1);
    // Absences count from the newest draw: its six numbers have none.
    EXPECT_EQ(std::count(sets()[1].heights.begin(), sets()[1].heights.end(), 0), 6);
    EXPECT_FALSE(w<QTabWidget>("pc_tjq")->isTabVisible(1));
    EXPECT_FALSE(w<QTabWidget>("pc_tjq")->isTabVisible(2));
    save_screenshot(page_.get(), "statistics_page");
}

TEST_F(statistics_page, all_and_longer_ranges_count_every_draw) {
    const int32_t count = work_set.record_count();
    near(QStringLiteral("所有"));
    EXPECT_EQ(appearances(), int64_t{6} * count);
    EXPECT_EQ(w<QScrollBar>("sb_fxtj")->value(), count);
    // A window longer than the history counts all of it, so the total is the same as for 所有.
    near("5000");
    EXPECT_EQ(appearances(), int64_t{6} * count);
    // Moving the bar writes its value into the box and recounts: 10 draws of six numbers are 60.
    // The refused text below leaves that result standing.
    w<QScrollBar>("sb_fxtj")->setValue(10);
    EXPECT_EQ(w<QComboBox>("combo_fxtj_nearqs")->currentText().toStdString(), "10");
    EXPECT_EQ(appearances(), 60);
    near("abc");
    EXPECT_TRUE(rec.saw("请输入数字。"));
    EXPECT_EQ(appearances(), 60);
}

TEST_F(statistics_page, custom_range_counts_its_draws_and_nothing_when_it_ends_before_it_starts) {
    w<QRadioButton>("rb_fxtj_self")->click();
    EXPECT_TRUE(w<QComboBox>("cb_fxtj_from")->isEnabled());
    EXPECT_FALSE(w<QComboBox>("combo_fxtj_nearqs")->isEnabled());
    EXPECT_EQ(w<QLabel>("l_tjq")->text().toStdString(), "共100期");
    EXPECT_EQ(appearances(), 600);
    // Start and end on the same draw still count that draw: one draw, six numbers.
    w<QComboBox>("cb_fxtj_from")->setCurrentIndex(w<QComboBox>("cb_fxtj_to")->currentIndex() + 0);
    EXPECT_EQ(w<QLabel>("l_tjq")->text().toStdString(), "共1期");
    EXPECT_EQ(appearances(), 6);
    w<QComboBox>("cb_fxtj_to")->setCurrentIndex(3);
    // End 3 and start 4 give 3 - 4 + 1 = 0 draws.
    w<QComboBox>("cb_fxtj_from")->setCurrentIndex(4);
    EXPECT_EQ(w<QLabel>("l_tjq")->text().toStdString(), "共0期");
    EXPECT_EQ(appearances(), 0);
    // The statistics leave the cursor on the range's end.
    EXPECT_EQ(work_set.rec_no(), 4);
    // Going back to the recent range clears the label and counts its 100 draws again.
    w<QRadioButton>("rb_fxtj_nearqs")->click();
    EXPECT_EQ(w<QLabel>("l_tjq")->text().toStdString(), "");
    EXPECT_EQ(appearances(), 600);
}

TEST_F(statistics_page, orders_percent_labels_and_shown_sets) {
    w<QRadioButton>("rb_aappcs")->click();
    // A copy, because the chart's own sets are filled anew by the clicks that follow; it serves to
    // show that percent labels leave the bar heights alone.
    const std::vector<int> h = sets()[0].heights;
    EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
    w<QRadioButton>("rb_hmtj_xsbfb")->click();
    EXPECT_EQ(sets()[0].heights, h);  // bars stay counts
    EXPECT_TRUE(sets()[0].labels.front().endsWith('%'));
    w<QCheckBox>("cb_conccs")->click();
    // The absences are switched off, so just the set of appearances is left.
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0].name.toStdString(), "出现次数");
    w<QCheckBox>("cb_hmtj_3d")->click();
    EXPECT_FALSE(chart().three_d());
    save_screenshot(page_.get(), "statistics_page_percent");
}

TEST_F(statistics_page, digit_games_label_bars_plainly_and_zone_captions_follow_the_type) {
    EXPECT_EQ(w<QPushButton>("b_lwr_main")->text().toStdString(), lottery_types[0].main_label + "冷温热设置");
    EXPECT_EQ(w<QRadioButton>("rb_hhtj_extra")->text().toStdString(), lottery_types[0].extra_label + "统计");
    // The hidden cold/warm/hot labels list the numbers as of the newest draw.
    const std::string cold = w<QLabel>("l_lwr_main")->text().toStdString();
    // Keeps the text up to and including the first colon. Without a colon, npos + 1 wraps to 0,
    // the result is empty and the check fails.
    EXPECT_EQ(cold.substr(0, cold.find(':') + 1), lottery_types[0].main_label + "冷号:");
    EXPECT_NE(cold.find(";  " + lottery_types[0].main_label + "热号:"), std::string::npos);
    // The hidden itemised tab counts only the extra numbers' remainders.
    w<QTabWidget>("pc_tjq")->setCurrentIndex(1);
    int blues_by3 = 0;
    // The newest 100 records, both ends included. Field 0 is the issue and 1 to 6 are the main
    // numbers, so field 7 is the extra number.
    for (int32_t r = work_set.record_count() - 99; r <= work_set.record_count(); ++r)
        blues_by3 += work_set.row(r).fields[7] % 3 == 0 ? 1 : 0;
    bool found = false;
    for (const QLabel* l : w<QWidget>("gb_fxtj_extra")->findChildren<QLabel*>())
        found = found || l->text().startsWith(QStringLiteral("除3余0:%1 (").arg(blues_by3));
    EXPECT_TRUE(found);
    w<QTabWidget>("pc_tjq")->setCurrentIndex(0);
    // The type is changed directly and no message is sent, so the button click is what makes the
    // page count and label again: "1" instead of "01".
    lottery_types[0].lotto_style = 0;
    w<QPushButton>("b_kstj")->click();
    EXPECT_EQ(chart().categories().front().toStdString(), "1");
    EXPECT_EQ(chart().categories().at(1).toStdString(), "2");
}

}  // namespace
