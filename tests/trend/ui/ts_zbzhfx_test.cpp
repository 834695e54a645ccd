// The tab "指标组合" on the real 双色球 history. With ORVANTA_SCREENSHOTS set it leaves a picture.
#include "trend/ui/ts_zbzhfx.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "formula/functions_aggregate.h"
#include "indicators/indicator_page_request.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/dialog_requests.h"
#include "ssq_trend_fixture.h"
#include "support/platform/provided_request.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"
#include "trend/trend_page_files.h"
#include "trend/ui/tf_zbzh_set.h"

namespace {

class combination_tab : public ssq_trend_fixture {
protected:
    void SetUp() override {
        ssq_trend_fixture::SetUp();
        register_aggregate_functions();
        register_draw_filter_functions();
        register_combine_functions();
        prepare_evaluation_context();
        indicator_sets.system_sets[0].add("z_kd", "主区跨度");
        previous_ = app_dir();
        set_app_dir(folder_.path().toStdString());
        QDir(folder_.path()).mkpath("save");
        write_file_atomic(app_dir() + "save/zbzhfx_6.txt", utf8_to_gbk("和值跨度        z_hz z_kd\r\n"));
    }
    void TearDown() override {
        set_app_dir(previous_);
        ssq_trend_fixture::TearDown();
    }
    QTemporaryDir folder_;
    std::string previous_;
};

}  // namespace

TEST_F(combination_tab, saved_set_feature_and_function_kinds_over_the_history) {
    ts_zbzhfx tab;
    tab.resize(1280, 700);
    tab.show();
    tab.lottery_changed();
    tab.tab_shown();
    // A line with z_hz and z_kd fills two edits and empties five.
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhfx_1")->text(), "主区和值 z_hz");
    EXPECT_EQ(child<QLineEdit>(&tab, "e_zbzhfx_2")->text(), "主区跨度 z_kd");
    for (int i = 3; i <= 7; ++i)
        EXPECT_EQ(child<QLineEdit>(&tab, QString("e_zbzhfx_%1").arg(i).toLatin1().constData())->text(), "");
    EXPECT_EQ(tab.build_formula(), "combine(z_hz,z_kd,0)");
    EXPECT_EQ(tab.model().title, "当前指标组合的奇数个数的走势图");
    const auto n = static_cast<int32_t>(work_set.record_count());
    ASSERT_EQ(static_cast<int32_t>(tab.model().line.size()), n);
    // 奇数个数 of the two values of the newest draw.
    int32_t sum = 0;
    for (int i = 1; i <= 6; ++i) sum += at(n, i);
    int32_t odd = (sum % 2) + ((at(n, 6) - at(n, 1)) % 2);
    EXPECT_EQ(tab.model().line.back().y, odd);
    EXPECT_EQ(child<QScrollBar>(&tab, "sb_zbzhfx_h")->value(), n + 1 - 70);

    auto* features = child<QListWidget>(&tab, "lb_zbzhfx");
    click_item(features, 7);
    EXPECT_EQ(tab.model().title, "当前指标组合的跨度的走势图");
    EXPECT_EQ(tab.model().line.back().y, std::abs(sum - (at(n, 6) - at(n, 1))));

    child<QRadioButton>(&tab, "rb_csfunc")->click();
    EXPECT_EQ(child<QLabel>(&tab, "l_zbzh_param2")->text(), "最少出现次数");
    EXPECT_FALSE(child<QLabel>(&tab, "l_zbzh_param5")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(&tab, "gb_zbzh_tz")->isVisible());
    EXPECT_EQ(tab.model().title, "combine_cs(z_hz,z_kd,5,3,5,1)的走势图");
    child<QComboBox>(&tab, "cb_zbzh_param1")->setCurrentText("10");
    EXPECT_EQ(tab.build_formula(), "combine_cs(z_hz,z_kd,10,3,5,1)");
    save_screenshot(&tab, "ts_zbzhfx");

    child<QRadioButton>(&tab, "rb_ztj")->click();
    provided_request<value_choice_request> picker([](const value_choice_request& r) {
        EXPECT_EQ(r.caption, "(取值选择)");
        EXPECT_EQ(r.value_max, 200);
        EXPECT_FALSE(r.tolerance_shown);
        return std::optional<value_choice_result>(
            value_choice_result{.values = {0, 3}, .value_min = 0, .value_max = 200});
    });
    QTest::mouseClick(child<QLineEdit>(&tab, "e_ztj"), Qt::LeftButton);
    EXPECT_EQ(tab.model().title, "combine_count_v(z_hz,z_kd,jgf,0,3)的走势图");
}

TEST_F(combination_tab, an_empty_list_opens_an_empty_chart_and_refresh_without_indicator_gives_the_refusal) {
    write_file_atomic(app_dir() + "save/zbzhfx_6.txt", "");
    ts_zbzhfx tab;
    tab.lottery_changed();
    tab.tab_shown();
    EXPECT_TRUE(tab.model().line.empty());
    EXPECT_TRUE(rec.texts().empty()) << rec.texts().front();
    child<QPushButton>(&tab, "b_zbzhfx_refresh")->click();
    EXPECT_TRUE(tab.model().line.empty());
    EXPECT_TRUE(rec.saw("无权限使用该指标，或指标有误"));
}

// The parameter boxes list 0..2000 from one set of strings, but a value entered in one box is
// added to that box alone.
TEST_F(combination_tab, a_value_entered_in_one_parameter_box_stays_out_of_the_others) {
    ts_zbzhfx tab;
    std::vector<QComboBox*> boxes;
    for (int i = 1; i <= 5; ++i) boxes.push_back(child<QComboBox>(&tab, ("cb_zbzh_param" + std::to_string(i)).c_str()));
    for (QComboBox* box : boxes) {
        ASSERT_EQ(box->count(), 2001);
        EXPECT_EQ(box->itemText(0), "0");
        EXPECT_EQ(box->itemText(2000), "2000");
    }
    boxes[0]->lineEdit()->setText("2500");
    QTest::keyClick(boxes[0]->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(boxes[0]->count(), 2002);
    EXPECT_EQ(boxes[0]->itemText(2001), "2500");
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->count(), 2001) << i;
        EXPECT_EQ(boxes[i]->findText("2500"), -1) << i;
    }
}

TEST_F(combination_tab, indicator_analysis_goes_through_the_management_page) {
    std::vector<indicator_page_analysis_request> handed;
    int opened = 0;
    const provided_request<indicator_page_analysis_request> page(
        [&](const indicator_page_analysis_request& r) { handed.push_back(r); });
    const provided_request<series_analysis_request> window([&](const series_analysis_request&) { ++opened; });
    ts_zbzhfx tab;
    tab.lottery_changed();
    tab.tab_shown();
    child<QPushButton>(&tab, "b_zbzhfx_zbpx")->click();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].formula, "combine(z_hz,z_kd,0)");
    EXPECT_EQ(handed[0].name, "combine(z_hz,z_kd,0)");
    EXPECT_EQ(opened, 0);
}

TEST_F(combination_tab, the_combination_list_editor_edits_and_writes_zbzh_zbz) {
    QDir(folder_.path()).mkpath("database");
    const std::string file = app_dir() + "database/zbzh.zbz";
    write_file_atomic(file, utf8_to_gbk("z_hz 和值\r\nz_kd 跨度\r\n"));
    ts_zbzhfx tab;
    tab.resize(1280, 700);
    tab.show();
    int told = 0;
    QObject::connect(&tab, &ts_zbzhfx::combination_list_changed, [&told] { ++told; });
    Tf_zbzh_set* d = shared_instance<Tf_zbzh_set>();
    auto* list = child<QListWidget>(d, "lb_zbzh_set");
    auto* code = child<QLineEdit>(d, "e_zbcode");
    auto* name = child<QLineEdit>(d, "e_zbmm");
    auto press = [d](const char* button) { child<QPushButton>(d, button)->click(); };
    auto lines = [list] {
        std::vector<std::string> l;
        for (int i = 0; i < list->count(); ++i) l.push_back(list->item(i)->text().toStdString());
        return l;
    };
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "指标组合设置");
        EXPECT_EQ(lines(), (std::vector<std::string>{"z_hz 和值", "z_kd 跨度"}));
        // 修改 needs a selected line.
        list->setCurrentItem(nullptr);
        press("b_modify");
        EXPECT_TRUE(rec.saw("请先在列表中选中要修改的指标组合"));
        // 添加, 插入 and 修改 refuse a line without a code: it would be blank, or its name read as the code.
        list->setCurrentRow(0);
        for (const char* name_typed : {"", "和值"}) {
            code->setText("  ");
            name->setText(name_typed);
            for (const char* refusing : {"b_add", "b_insert", "b_modify"}) {
                rec.clear();
                press(refusing);
                EXPECT_EQ(rec.texts(), std::vector<std::string>{combination_code_empty_text}) << refusing;
            }
        }
        EXPECT_EQ(lines(), (std::vector<std::string>{"z_hz 和值", "z_kd 跨度"}));
        // 添加 appends the trimmed code and name and empties the edits.
        code->setText(" z_jsgs ");
        name->setText(" 奇数个数 ");
        press("b_add");
        EXPECT_TRUE(code->text().isEmpty() && name->text().isEmpty());
        // 插入 goes before the selected line.
        list->setCurrentRow(1);
        code->setText("zf(z_hz)");
        name->setText("和值振幅");
        press("b_insert");
        EXPECT_EQ(lines(),
                  (std::vector<std::string>{"z_hz 和值", "zf(z_hz) 和值振幅", "z_kd 跨度", "z_jsgs 奇数个数"}));
        // A click splits the line at its first blank; 修改 writes the edits back.
        click_item(list, 3);
        EXPECT_EQ(code->text(), "z_jsgs");
        EXPECT_EQ(name->text(), "奇数个数");
        name->setText(" 奇数 个数");  // 修改 writes the edits as typed
        press("b_modify");
        // 删除 removes the selected line and selects the first.
        list->setCurrentRow(2);
        press("b_delete");
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(lines(), (std::vector<std::string>{"z_hz 和值", "zf(z_hz) 和值振幅", "z_jsgs  奇数 个数"}));
        save_screenshot(d, "f_zbzh_set");
        press("b_ok");
    });
    child<QPushButton>(&tab, "b_zbzh_set")->click();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(read_file_bytes(file), utf8_to_gbk("z_hz 和值\r\nzf(z_hz) 和值振幅\r\nz_jsgs  奇数 个数\r\n"));

    // Cancel writes nothing and tells nothing.
    when_open(d, [&] {
        press("b_clear");
        EXPECT_EQ(list->count(), 0);
        press("b_cancel");
    });
    child<QPushButton>(&tab, "b_zbzh_set")->click();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(load_combination_list().size(), 3u);
}

TEST_F(combination_tab, combination_files_are_saved_loaded_and_refused_whole_when_too_long) {
    QDir(folder_.path()).mkpath("database");
    const std::string file = app_dir() + "database/zbzh.zbz";
    std::string long_text;
    for (int i = 1; i <= 51; ++i) long_text += "z_num1 组合" + std::to_string(i) + "\r\n";
    write_file_atomic(app_dir() + "save/long.zbz", utf8_to_gbk(long_text));
    write_file_atomic(file, utf8_to_gbk("z_hz 和值\r\n"));
    Tf_zbzh_set* d = shared_instance<Tf_zbzh_set>();
    auto* list = child<QListWidget>(d, "lb_zbzh_set");
    auto* code = child<QLineEdit>(d, "e_zbcode");
    auto press = [d](const char* button) { child<QPushButton>(d, button)->click(); };
    when_open(d, [&] {
        // 保存指标组合: ".zbz" added to a name without it.
        rec.files.push_back(app_dir() + "save/mine");
        press("b_save");
        EXPECT_EQ(read_file_bytes(app_dir() + "save/mine.zbz"), utf8_to_gbk("z_hz 和值\r\n"));
        // A file of more lines than the list holds is refused whole; the list stays.
        rec.files.push_back(app_dir() + "save/long.zbz");
        press("b_load");
        EXPECT_TRUE(rec.saw_containing("long.zbz"));
        ASSERT_EQ(list->count(), 1);
        // 载入指标组合 replaces the list.
        write_file_atomic(app_dir() + "save/two.zbz", utf8_to_gbk("z_kd 跨度\r\nz_ac AC值\r\n"));
        rec.files.push_back(app_dir() + "save/two.zbz");
        press("b_load");
        EXPECT_EQ(list->count(), 2);
        // The list holds 50 lines: the 51st is refused with a message.
        for (int i = list->count(); i < 50; ++i) {
            code->setText("z_hz");
            press("b_add");
        }
        rec.clear();
        code->setText("z_hz");
        press("b_add");
        EXPECT_EQ(list->count(), 50);
        EXPECT_TRUE(rec.saw("指标组合最多50个，不能再添加。"));
        press("b_cancel");
    });
    ASSERT_FALSE(Tf_zbzh_set::run());
    // A default file that the editor could not hold whole is named and never opened or written.
    write_file_atomic(file, utf8_to_gbk(long_text));
    rec.clear();
    EXPECT_FALSE(Tf_zbzh_set::run());
    EXPECT_TRUE(rec.saw_containing("zbzh.zbz"));
    EXPECT_EQ(read_file_bytes(file), utf8_to_gbk(long_text));
}

TEST_F(combination_tab, a_utf8_file_of_51_lines_ending_in_chinese_is_refused_whole) {
    // Read as GBK, the last byte of each "红" is a lead byte right before the LF: the break stays a
    // break, so the file keeps its 51 lines and is refused whole; the list stays as it was.
    QDir(folder_.path()).mkpath("database");
    std::string utf8_text;
    for (int i = 1; i <= 51; ++i) utf8_text += "z_num" + std::to_string(i % 6 + 1) + " 红\n";
    const std::string loaded = app_dir() + "save/utf8.zbz";
    write_file_atomic(loaded, utf8_text);
    write_file_atomic(app_dir() + "database/zbzh.zbz", utf8_to_gbk("z_hz 和值\r\nz_kd 跨度\r\n"));
    Tf_zbzh_set* d = shared_instance<Tf_zbzh_set>();
    when_open(d, [&] {
        rec.files.push_back(loaded);
        child<QPushButton>(d, "b_load")->click();
        EXPECT_TRUE(rec.saw("文件“" + loaded + "”有51行，指标组合最多50个，未载入。"));
        EXPECT_EQ(child<QListWidget>(d, "lb_zbzh_set")->count(), 2);
        child<QPushButton>(d, "b_cancel")->click();
    });
    ASSERT_FALSE(Tf_zbzh_set::run());
}
