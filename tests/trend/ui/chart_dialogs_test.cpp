// The chart dialogs of the trend window: "图表设置" (f_chart_set), "图表属性设置" (f_zsdset) and
// "设置" (f_largerset), played as the user plays them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "store/settings.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "trend/ui/tf_chart_set.h"
#include "trend/ui/tf_zsdset.h"

namespace {

// The dialogs read and write the global cpdatainfo, so it is copied before each test and put back
// afterwards; otherwise one test's settings would be the next one's starting values.
class chart_dialogs : public ::testing::Test {
protected:
    void SetUp() override { saved_ = cpdatainfo; }
    void TearDown() override { cpdatainfo = saved_; }
    recording_messages rec;

private:
    tcpdatainfo saved_;
};

}  // namespace

TEST_F(chart_dialogs, chart_options_open_from_the_settings_and_a_bad_size_keeps_the_dialog_open_storing_nothing) {
    // The settings must be in place before run, since the fields are expected to show them when
    // the dialog opens.
    cpdatainfo.b_point_style = 1;
    cpdatainfo.b_line_width = 3;
    cpdatainfo.bln_show3d = 0;
    const uint8_t width_before = cpdatainfo.b_point_width;
    Tf_chart_set* d = shared_instance<Tf_chart_set>();
    bool stayed_open = false;
    // The steps are registered first and played once run has opened the dialog; what must be
    // checked after it closes is kept in a variable outside.
    when_open(d, [&] {
        EXPECT_EQ(child<QComboBox>(d, "combo_point_style")->currentText().toStdString(), "圆形");
        EXPECT_EQ(child<QLineEdit>(d, "e_line_width")->text().toStdString(), "3");
        EXPECT_FALSE(child<QCheckBox>(d, "cb_show3d")->isChecked());
        save_screenshot(d, "trend_chart_set");
        child<QCheckBox>(d, "cb_show3d")->setChecked(true);
        // 256 is one more than the largest value b_point_width can hold, so storing it unchecked
        // would wrap to 0.
        child<QLineEdit>(d, "e_point_width")->setText("256");
        child<QPushButton>(d, "Button1")->click();
        stayed_open = d->isVisible();
        // The refused entry leaves the dialog open, so it has to be closed by the other button,
        // and run then returns false.
        child<QPushButton>(d, "Button2")->click();
    });
    EXPECT_FALSE(Tf_chart_set::run({}));
    EXPECT_TRUE(stayed_open);
    EXPECT_TRUE(rec.saw("节点宽必须是0到255之间的整数"));
    // The tick was valid by itself, yet it is not stored either: one bad field holds back the
    // whole set.
    EXPECT_EQ(cpdatainfo.bln_show3d, 0);
    EXPECT_EQ(cpdatainfo.b_point_width, width_before);

    when_open(d, [&] {
        // The list position itself is the stored style, so the order of the items is part of the
        // setting's meaning.
        child<QComboBox>(d, "combo_point_style")->setCurrentIndex(7);
        child<QLineEdit>(d, "e_point_width")->setText("12");
        child<QPushButton>(d, "Button1")->click();
    });
    EXPECT_TRUE(Tf_chart_set::run({}));
    EXPECT_EQ(cpdatainfo.b_point_style, 7);
    EXPECT_EQ(cpdatainfo.b_point_width, 12);
}

TEST_F(chart_dialogs, the_y_maximum_box_follows_the_display_mode_and_the_properties_come_back_on_ok) {
    Tf_zsdset* d = shared_instance<Tf_zsdset>();
    zsd_properties_request request;
    request.issues = {"2024001", "2024002", "2024003"};
    request.properties.from_index = 0;
    request.properties.to_index = 2;
    when_open(d, [&] {
        auto* box = child<QComboBox>(d, "cb_y_max");
        // The box can be used only while its own mode is chosen; the default mode of the request
        // leaves it disabled.
        EXPECT_FALSE(box->isEnabled());
        child<QRadioButton>(d, "rb_y_max")->click();
        EXPECT_TRUE(box->isEnabled());
        child<QRadioButton>(d, "rb_jcxs")->click();
        EXPECT_FALSE(box->isEnabled());
        child<QRadioButton>(d, "rb_y_max")->click();
        // The box takes free text, so the number is checked only on OK. The refusal leaves the
        // dialog open and the same visit can go on with 250.
        box->setEditText("abc");
        save_screenshot(d, "trend_zsdset");
        child<QPushButton>(d, "b_ok")->click();
        EXPECT_TRUE(d->isVisible());
        box->setEditText("250");
        child<QRadioButton>(d, "rb_setfw")->click();
        child<QComboBox>(d, "cb_fxtj_from")->setCurrentIndex(1);
        child<QPushButton>(d, "b_ok")->click();
    });
    const auto r = Tf_zsdset::run(request);
    ASSERT_TRUE(r);
    EXPECT_TRUE(rec.saw("y轴最大值必须是整数"));
    EXPECT_EQ(r->y_range_mode, 2);
    EXPECT_EQ(r->y_fixed_max, 250);
    EXPECT_EQ(r->stat_mode, 2);
    EXPECT_EQ(r->from_index, 1);
    // Only the start of the range was changed in the dialog; the end comes back as the request
    // gave it.
    EXPECT_EQ(r->to_index, 2);
}

TEST_F(chart_dialogs, the_records_per_page_must_be_a_whole_number) {
    Tf_largerset* d = shared_instance<Tf_largerset>();
    when_open(d, [&] {
        auto* box = child<QComboBox>(d, "ComboBox1");
        // The list offers 500 entries but can also be typed into, which is how a text that is no
        // number gets as far as OK.
        EXPECT_EQ(box->count(), 500);
        EXPECT_EQ(box->currentText().toStdString(), "60");
        save_screenshot(d, "trend_largerset");
        box->setEditText("x");
        child<QPushButton>(d, "b_ok")->click();
        EXPECT_TRUE(d->isVisible());
        box->setEditText("80");
        child<QPushButton>(d, "b_ok")->click();
    });
    // The refused "x" leaves no trace: run returns the number accepted by the second click.
    EXPECT_EQ(Tf_largerset::run(), 80);
}
