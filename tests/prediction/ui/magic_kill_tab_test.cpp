// The 魔力定杀组合 tab on its own over the real 双色球 history, with the scheme editor and the
// optimiser: the scheme-set list and its confirmations, the analysis the list runs, the history
// button without ticks, the editor's plan operations, the optimiser's defaults; screenshots.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <memory>
#include <regex>
#include <unistd.h>

#include <gtest/gtest.h>

#include "formula/codes/digit_codes.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "platform/app_dir.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "prediction/ui/magic_kill_tab.h"
#include "prediction/ui/tf_mlszh_set.h"
#include "prediction/ui/tf_predict.h"
#include "shell/messages_ids.h"
#include "prediction/ui/tf_predict_scfa.h"
#include "shell/startup_objects.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/shell/recorded_long_jobs.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"

namespace {

// Makes a ticked plan with the range 1 to 33. In these tests kind 0 kills a number, kind 1 kills a
// value of the indicator named in zb, and kind 2 picks a number. Method 0 uses a built-in
// prediction method and method 1 the formula given, so the formula stays empty for method 0.
tmlszh_fa_data magic_plan(uint8_t kind, uint8_t method, const std::string& formula, const std::string& caption = "全码",
                          const std::string& zb = "") {
    tmlszh_fa_data p;
    p.b_kind = kind;
    p.b_method = method;
    p.str_gs = formula;
    p.str_caption = caption;
    p.str_zb = zb;
    p.i_zb_min = 1;
    p.i_zb_max = 33;
    p.bln_check = true;
    return p;
}

// Fills the slots in order while i_count moves on, so the count and the filled slots agree. The
// plans handed in must fit the fixed number of slots in data.
tmlszh_fa magic_set(const std::string& name, const std::vector<tmlszh_fa_data>& plans) {
    tmlszh_fa s;
    s.str_fa_name = name;
    for (const tmlszh_fa_data& p : plans) s.data[static_cast<std::size_t>(s.i_count++)] = p;
    return s;
}

// Gives each test three known scheme sets over the real history and a temporary application folder
// of its own. Schemes, method formulas, the lottery type and the folder are global, so SetUp
// copies them before changing them and TearDown writes them back. Tests that need other sets
// change mlszh_schemes() before they open the tab.
class magic_kill_tab_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_schemes_ = mlszh_schemes();
        saved_formulas_ = predict_method_formulas;
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].name = "双色球";
        previous_app_dir_ = app_dir();
        // The process id keeps test programs that run side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-mlszh-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "save");
        // From here on, paths built from the application folder lead into the temporary one, so
        // the tests neither read nor overwrite a user's own schemes.
        set_app_dir(folder_.string());
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        register_aggregate_functions();
        tmlszh_fa_data sum = magic_plan(1, 0, "", "和值", "z_hz");
        // The bounds are those of the sum of six different numbers from 1 to 33: 1+2+3+4+5+6 = 21
        // and 28+29+30+31+32+33 = 183.
        sum.i_zb_min = 21;
        sum.i_zb_max = 183;
        sum.i_mlszh_index = 1;
        // The remainder by 33 plus 1 brings the result into 1 to 33: a bracket worth 105 leaves 6
        // and gives 7.
        tmlszh_fa_data wide = magic_plan(0, 1, "[q](z_hz+[-1]z_num1)%33+1");
        wide.str_gs_caption = "和值公式";
        wide.bln_show_ws = true;
        // Two digits, which the width of this plan's forecast cell is checked against.
        wide.b_show_ws = 2;
        tmlszh_fa_data off = magic_plan(2, 1, "z_num6");
        // An unticked plan is still listed but left out of the analysis, so the set 定胆方案 has two
        // lines and only one plan in the grid.
        off.bln_check = false;
        // The sets hold four, two and one plan, so the number of plan lines alone tells which set
        // is shown. The first set mixes methods: plans 1 and 3 use a built-in method, plans 2 and
        // 4 a formula.
        mlszh_schemes() = {magic_set("杀号方案", {magic_plan(0, 0, ""), wide, sum, magic_plan(2, 1, "[q][-1]z_num1")}),
                           magic_set("定胆方案", {off, magic_plan(2, 1, "z_num1")}),
                           magic_set("备用方案", {magic_plan(0, 1, "(z_hz*7)%33+1")})};
    }
    void TearDown() override {
        // The tab works on the global schemes, so it is destroyed before they are replaced.
        tab.reset();
        mlszh_schemes() = saved_schemes_;
        predict_method_formulas = saved_formulas_;
        lottery_types[cur_lottery_type] = saved_type_;
        set_app_dir(previous_app_dir_);
        std::error_code ec;
        // With an error code the call does not throw, so a folder that cannot be removed does not
        // keep the base class from tearing down.
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }
    void open_tab() {
        tab = std::make_unique<magic_kill_tab>();
        tab->resize(1260, 760);
        tab->show();
        QApplication::processEvents();
    }
    // The tab's scheme-set list, its plan lines and its result grid.
    QListWidget* sets() const { return child<QListWidget>(tab.get(), "lb_mlszh"); }
    QListWidget* plan_lines() const { return child<QListWidget>(tab.get(), "clb_mlszh"); }
    QTableView* grid() const { return child<QTableView>(tab.get(), "sg_mlszh"); }
    QAbstractItemModel* cells() const { return grid()->model(); }
    QString cell(int r, int c) const { return cells()->index(r, c).data().toString(); }
    // A real click and not a change of the current row, because it is the user's pick that starts
    // the analysis.
    void pick(int row) { click_item(sets(), row); }

    recording_messages messages;
    std::unique_ptr<magic_kill_tab> tab;

private:
    std::vector<tmlszh_fa> saved_schemes_;
    std::array<std::string, 4> saved_formulas_;
    tcpstyle saved_type_;
    std::string previous_app_dir_;
    std::filesystem::path folder_;
};

TEST_F(magic_kill_tab_test, the_first_set_shows_unpicked_and_picking_runs_the_analysis) {
    open_tab();
    EXPECT_EQ(predict_method_formulas[0], "z_hz");  // the method formula file was written and read
    ASSERT_EQ(sets()->count(), 3);
    // Current and picked are two things here: the first set is current and its plans are listed,
    // but no row is selected and nothing has run.
    EXPECT_TRUE(sets()->selectedItems().isEmpty());
    EXPECT_EQ(tab->schemes().current(), 0);
    ASSERT_EQ(plan_lines()->count(), 4);
    EXPECT_EQ(plan_lines()->item(0)->text(), QStringLiteral("1：妙算杀全码"));
    // The plan's str_gs_caption takes the place of the formula text in the line.
    EXPECT_EQ(plan_lines()->item(1)->text(), QStringLiteral("2：和值公式杀全码"));
    EXPECT_EQ(plan_lines()->item(2)->text(), QStringLiteral("3：巧算杀和值"));
    EXPECT_EQ(cells()->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(tab.get(), "b_mlszh_history")->isEnabled());
    // The last 100 draws by default.
    const auto* start_issue = child<QComboBox>(tab.get(), "cb_mlszh_qsq");
    EXPECT_EQ(start_issue->currentIndex(), start_issue->count() - 100);

    // Both boxes are ticked before the pick, so the first run already has their extra output.
    child<QCheckBox>(tab.get(), "cb_mlszh_showzbz")->setChecked(true);
    child<QCheckBox>(tab.get(), "cb_show_total")->setChecked(true);
    pick(0);
    ASSERT_TRUE(messages.log.empty()) << messages.texts().front();
    // One title row, 100 draws, the forecast row and three summary rows.
    EXPECT_EQ(cells()->rowCount(), 105);
    // Three columns for each of the four plans, and six others: three leading ones and three that
    // come with the boxes ticked above. Plan 3 therefore takes columns 9 to 11, with its title in
    // column 10 and its status in column 11.
    EXPECT_EQ(cells()->columnCount(), 3 * 4 + 6);
    EXPECT_EQ(cell(0, 10), QStringLiteral("3：杀和值"));
    EXPECT_EQ(cell(101, 1), QStringLiteral("预测期"));
    // Row 101 is the forecast, and column 7 is the value of plan 2, whose b_show_ws is 2.
    EXPECT_EQ(cell(101, 7).size(), 2);  // shown with two digits
    EXPECT_TRUE(cell(1, 11).contains(QStringLiteral("<值: ")));
    EXPECT_TRUE(child<QPushButton>(tab.get(), "b_mlszh_history")->isEnabled());
    EXPECT_EQ(cells()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 183, 166));
    save_screenshot(tab.get(), "magic_kill_tab");

    // Unticking a plan runs again without it.
    plan_lines()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(cells()->columnCount(), 3 * 3 + 6);
    EXPECT_FALSE(mlszh_schemes()[0].data[0].bln_check);
}

// The grid's model under the model tester through a real run: every cell the text the analysis
// made, a plan's status red where it is right, the summary rows on their colours, the columns the
// grid hides hidden and its current cell current.
TEST_F(magic_kill_tab_test, the_grid_model_shows_the_analysis_with_its_colours) {
    open_tab();
    // In place before the first run, so the change from no rows to the full grid is checked as
    // well.
    QAbstractItemModelTester tester(cells(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    child<QCheckBox>(tab.get(), "cb_show_total")->setChecked(true);
    pick(0);
    const plan_grid& g = tab->last_result().grid;
    ASSERT_EQ(cells()->rowCount(), g.rows);
    ASSERT_EQ(cells()->columnCount(), g.cols);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) ASSERT_EQ(cell(r, c).toStdString(), g.text(r, c)) << r << "," << c;
    const auto colour = [&](int r, int c, int role) { return cells()->index(r, c).data(role).value<QColor>(); };
    int right = 0;
    // Leaves out the title row and the three summary rows, whose colours follow other rules.
    for (int r = 1; r < g.rows - 3; ++r) {
        // Column 5 is the status of the first plan, whose block is columns 3 to 5. Column 8 is the
        // status of the second plan and has a background of its own.
        const bool is_right = cell(r, 5).contains(QStringLiteral("正确"));
        right += is_right;
        EXPECT_EQ(colour(r, 5, Qt::ForegroundRole), is_right ? QColor(255, 0, 0) : QColor(Qt::black)) << r;
        EXPECT_EQ(colour(r, 5, Qt::BackgroundRole), QColor(245, 254, 173)) << r;
        EXPECT_EQ(colour(r, 8, Qt::BackgroundRole), QColor(198, 249, 198)) << r;
    }
    // Makes sure the red branch was met at least once.
    EXPECT_GT(right, 0);
    for (int k = 0; k < 3; ++k) {
        const uint32_t c = cell_colors[static_cast<std::size_t>(k)];
        // The colour values keep red in the lowest byte, then green, then blue, so 0x0000FF is
        // pure red. QColor takes red first, which is why the bytes are picked apart here. The
        // first three entries belong to the three summary rows in order.
        EXPECT_EQ(colour(g.rows - 3 + k, 4, Qt::BackgroundRole), QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff));
    }
    for (int c = 0; c < g.cols; ++c)
        EXPECT_EQ(grid()->isColumnHidden(c), g.widths[static_cast<std::size_t>(c)].fixed == 1) << c;
    EXPECT_EQ(grid()->currentIndex(), cells()->index(g.selected_row, g.selected_col));
    // Unticking a plan runs again with fewer columns, the model reset under the tester.
    plan_lines()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(cells()->columnCount(), tab->last_result().grid.cols);
}

// A right click on the grid opens the menu; its action asks for the plan of the column clicked.
TEST_F(magic_kill_tab_test, the_grid_menu_asks_for_the_column_under_the_mouse) {
    open_tab();
    pick(0);
    std::vector<int32_t> asked;
    // Without a page nobody acts on the signal, so the test listens itself and records which
    // columns are asked for.
    QObject::connect(tab.get(), &magic_kill_tab::condition_requested, [&](int32_t col) { asked.push_back(col); });
    right_click_item(grid(), 5, 7);
    auto* menu = child<QMenu>(tab.get(), "pm_mlszh");
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    // Triggered after the menu has closed: the column is remembered from the right click and does
    // not depend on the menu being open.
    child<QAction>(tab.get(), "n_mlszh_tj")->trigger();
    EXPECT_EQ(asked, std::vector<int32_t>{7});
}

TEST_F(magic_kill_tab_test, deleting_moving_and_clearing_sets) {
    open_tab();
    pick(2);
    // The set moves from row 2 to row 1, and the current index and the selected row go with it, so
    // the next press acts on the same set.
    press(tab.get(), "b_mlszh_up");
    EXPECT_EQ(tab->schemes().current(), 1);
    EXPECT_EQ(sets()->currentRow(), 1);
    EXPECT_EQ(sets()->item(1)->text(), QStringLiteral("备用方案"));
    press(tab.get(), "b_mlszh_down");
    EXPECT_EQ(tab->schemes().current(), 2);
    EXPECT_EQ(plan_lines()->count(), 1);
    // No: nothing goes.
    press(tab.get(), "b_mlszh_delete");
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].text, "是否真的要删除当前方案？");
    EXPECT_EQ(messages.log[0].caption, "确认");
    EXPECT_EQ(mlszh_schemes().size(), 3u);
    // Deleting the last of several picks the new last and runs it.
    messages.answers.push_back(answer::yes);
    press(tab.get(), "b_mlszh_delete");
    // Row 2 is gone and the last of the remaining two sets becomes current. It is 定胆方案, with two
    // plan lines of which one is ticked: three leading columns and three for that plan.
    EXPECT_EQ(tab->schemes().current(), 1);
    EXPECT_EQ(sets()->currentRow(), 1);
    EXPECT_EQ(plan_lines()->count(), 2);
    EXPECT_EQ(cells()->columnCount(), 3 + 3);
    messages.answers.push_back(answer::yes);
    trigger_action(tab.get(), "n_mlszh_clear");
    EXPECT_TRUE(mlszh_schemes().empty());
    EXPECT_EQ(sets()->count(), 0);
    EXPECT_EQ(plan_lines()->count(), 0);
    // -1 stands for no set at all; both lists are empty then.
    EXPECT_EQ(tab->schemes().current(), -1);
    // Drops the earlier questions, so the text looked for below can only come from the clone
    // action.
    messages.clear();
    trigger_action(tab.get(), "N_mlszh_addaclone");
    EXPECT_TRUE(messages.saw("请先在右边方案列表中选择要克隆的方案，再点击此处。"));
}

TEST_F(magic_kill_tab_test, deleting_the_only_set_empties_both_lists) {
    // Cut down before the tab opens, because the tab builds its list from the global sets at that
    // time.
    mlszh_schemes().resize(1);
    open_tab();
    pick(0);
    messages.answers.push_back(answer::yes);
    press(tab.get(), "b_mlszh_delete");
    EXPECT_EQ(sets()->count(), 0);
    EXPECT_EQ(plan_lines()->count(), 0);
    EXPECT_EQ(tab->schemes().current(), -1);
}

TEST_F(magic_kill_tab_test, start_and_the_optimisers_without_a_set_say_why_nothing_runs) {
    mlszh_schemes().clear();
    open_tab();
    // Each button is paired with the one message it must show. Both optimisers share a text, as
    // both need a set to work on.
    const struct {
        const char* button;
        const char* says;
    } cases[] = {{"b_mlszh_start", no_scheme_to_analyse_text},
                 {"b_mlszh_yhfa", no_scheme_to_optimise_text},
                 {"b_mlsz_yhfa_gss", no_scheme_to_optimise_text}};
    for (const auto& c : cases) {
        messages.clear();
        child<QPushButton>(tab.get(), c.button)->click();  // an optimiser's dialog would stay open here
        // Compares the whole list, so a second message would fail the test as well as a missing
        // one.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.says}) << c.button;
    }
    EXPECT_EQ(cells()->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(tab.get(), "b_mlszh_history")->isEnabled());
}

TEST_F(magic_kill_tab_test, history_without_ticks_leaves_work_set) {
    open_tab();
    pick(0);
    // Each change of a tick runs the analysis again, and the last run has no plan left. The values
    // to compare are therefore read only after this loop.
    for (int i = 0; i < plan_lines()->count(); ++i) plan_lines()->item(i)->setCheckState(Qt::Unchecked);
    const int32_t rows = work_set.record_count();
    // Rows count from 1, so row(rows) is the last draw. Its issue is kept along with the count,
    // because a replaced work_set could have the same number of rows.
    const int32_t issue = work_set.row(rows).fields[0];
    press(tab.get(), "b_mlszh_history");
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(work_set.row(rows).fields[0], issue);
}

TEST_F(magic_kill_tab_test, clone_to_every_type_writes_all_21_type_nodes) {
    open_tab();
    messages.answers.push_back(answer::yes);
    trigger_action(tab.get(), "n_mlszh_clone");
    // A copy by value, since the loop empties the global list on every pass.
    const std::vector<tmlszh_fa> cloned = mlszh_schemes();
    const uint8_t type = cur_lottery_type;
    // Types 0 to 20 make the 21 nodes.
    for (uint8_t t = 0; t <= 20; ++t) {
        cur_lottery_type = t;
        // Loading reads the node of cur_lottery_type. The list is emptied first, so a type without
        // its node shows up as empty and not as what the previous pass left.
        mlszh_schemes().clear();
        load_predict_xml(default_predict_xml_file());
        EXPECT_EQ(mlszh_schemes(), cloned) << int(t);
    }
    // Has to come before TearDown, which writes the saved type entry back at the position
    // cur_lottery_type gives.
    cur_lottery_type = type;
}

TEST_F(magic_kill_tab_test, editor_adds_random_formulas_and_edits_its_plans) {
    open_tab();
    pick(0);
    Tf_mlszh_set editor(tab.get());
    // A fixed seed makes the random formula the same in every run.
    editor.set_random_seed(52);
    editor.start(tmlszh_fa{});
    // The editor's list of plans has the same name as the tab's list of sets, so the search has to
    // start from the editor.
    auto* editor_lines = child<QListWidget>(&editor, "lb_mlszh");
    ASSERT_TRUE(child<QRadioButton>(&editor, "rb_gss")->isChecked());
    ASSERT_TRUE(child<QRadioButton>(&editor, "rb_bdws")->isChecked());
    press(&editor, "b_add");
    ASSERT_EQ(editor.work_scheme().i_count, 1);
    const tmlszh_fa_data& added = editor.work_scheme().data[0];
    // Six products of a coefficient of one to three digits with ref(z_hw,k), k from 1 to 6: five
    // followed by a plus and a last one with k = 6. The %33+1 around them keeps the result within
    // 1 to 33. regex_match demands the whole text, so nothing may stand before or after.
    const std::regex shape(R"(\[q\]\((\(\d{1,3}\*ref\(z_hw,[1-6]\)\)\+){5}\(\d{1,3}\*ref\(z_hw,6\)\)\)%33\+1)");
    EXPECT_TRUE(std::regex_match(added.str_gs, shape)) << added.str_gs;
    EXPECT_FALSE(added.bln_show_ws);
    EXPECT_TRUE(editor_lines->item(0)->text().endsWith(QStringLiteral("，状态：可用")));
    EXPECT_TRUE(messages.saw("系统将随机产生公式算法中的公式代码，用户如需自己写公式可在产生之后进行修改。"));
    child<QRadioButton>(&editor, "rb_mls")->setChecked(true);
    child<QRadioButton>(&editor, "rb_dd")->setChecked(true);
    // Index 3 is the method that the line's text below calls 慧算.
    child<QComboBox>(&editor, "cb_mlszh_index")->setCurrentIndex(3);
    child<QCheckBox>(&editor, "cb_show_ws")->setChecked(true);
    // The box and the number beside it together give b_show_ws 2 and the words 显示2位 at the end of
    // the line.
    child<QComboBox>(&editor, "combo_show_ws")->setCurrentText("2");
    press(&editor, "b_add");
    ASSERT_EQ(editor.work_scheme().i_count, 2);
    EXPECT_EQ(editor.work_scheme().data[1].b_method, 0);
    EXPECT_EQ(editor.work_scheme().data[1].b_kind, 2);
    EXPECT_EQ(editor.work_scheme().data[1].b_show_ws, 2);
    EXPECT_EQ(editor_lines->item(1)->text(),
              QStringLiteral("类别：定全码 方式：魔力算法（慧算） 值范围：1-33，状态：可用 显示2位"));
    // Moving the first line up changes nothing.
    const tmlszh_fa before = editor.work_scheme();
    editor_lines->setCurrentRow(0);
    press(&editor, "b_up");
    EXPECT_EQ(editor.work_scheme(), before);
    press(&editor, "b_down");
    // The moved plan now stands second, unchanged, so the two plans have traded places.
    EXPECT_EQ(editor.work_scheme().data[1], before.data[0]);
    // Copy needs exactly one line.
    editor_lines->clearSelection();
    messages.clear();
    press(&editor, "b_copy");
    // With no line selected the copy is refused with this hint; with exactly one it adds a third
    // plan to the scheme and a third line to the list, which must stay in step.
    EXPECT_TRUE(messages.saw("请先在上面列表中选中一个要修改的项目！"));
    editor_lines->item(0)->setSelected(true);
    press(&editor, "b_copy");
    EXPECT_EQ(editor.work_scheme().i_count, 3);
    EXPECT_EQ(editor_lines->count(), 3);
    child<QLineEdit>(&editor, "e_fa_name")->setText(QStringLiteral("新方案"));
    editor.resize(820, 560);
    editor.show();
    save_with_dialog(*tab, &editor, "magic_kill_editor.png");
    // Deleting every line leaves no plan.
    editor_lines->selectAll();
    press(&editor, "b_delete");
    EXPECT_EQ(editor.work_scheme().i_count, 0);
    EXPECT_EQ(editor_lines->count(), 0);
}

TEST_F(magic_kill_tab_test, optimiser_defaults_and_its_request) {
    open_tab();
    Tf_predict_scfa d(tab.get());
    // The second value chooses the search: 1 looks for new formulas for the plans of the set, 0
    // for the prediction methods' own formulas.
    d.start({mlszh_schemes()[0], 1});
    EXPECT_TRUE(child<QRadioButton>(&d, "rb_sssc")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&d, "e_mbzqlfrom")->text(), "75");
    EXPECT_EQ(child<QLineEdit>(&d, "e_mbzqlto")->text(), "100");
    // The search range opens on the last 100 draws: from the entry 100 before the end of the list
    // to its last entry.
    EXPECT_EQ(child<QComboBox>(&d, "cb_ssfw_from")->currentIndex(),
              child<QComboBox>(&d, "cb_ssfw_from")->count() - 100);
    EXPECT_EQ(child<QComboBox>(&d, "cb_ssfw_to")->currentIndex(), child<QComboBox>(&d, "cb_ssfw_to")->count() - 1);
    EXPECT_EQ(child<QComboBox>(&d, "combo_contwrong")->currentText(), "3");
    EXPECT_TRUE(child<QCheckBox>(&d, "cb_simple")->isChecked());
    // Only a ticked box turns its number into a target. The run limit of a plan thus becomes 3,
    // the value the combo box starts with, while the limit for the scheme stays without a value.
    child<QCheckBox>(&d, "cb_contwrong")->setChecked(true);
    const magic_optimise_request r = d.search_request();
    // These are plans 2 and 4 of the set; plans 1 and 3 use a built-in method and have no formula
    // to search for.
    EXPECT_EQ(r.plans.size(), 2u);  // the ticked formula plans
    EXPECT_EQ(r.last_row, work_set.record_count());
    EXPECT_EQ(r.targets.plan_wrong_run_at_most, 3);
    EXPECT_FALSE(r.targets.scheme_wrong_run_at_most);
    d.show();
    save_with_dialog(*tab, &d, "magic_kill_optimiser.png");
}

TEST_F(magic_kill_tab_test, the_page_docks_the_tab_and_a_type_change_shows_the_first_set_unpicked) {
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    QApplication::processEvents();
    auto* tabs = child<QTabWidget>(&page, "pc_predict");
    auto* kill = child<magic_kill_tab>(&page, "ts_mlszh");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("魔力定杀组合"));
    EXPECT_EQ(tabs->currentWidget(), kill);
    EXPECT_FALSE(tabs->isTabVisible(2));  // 魔力断组: digit games with three numbers only
    // Picks the second set first, so that the return to an unpicked first set is a real change.
    click_item(child<QListWidget>(&page, "lb_mlszh"), 1);
    // The new list is built from copies before the old one is replaced. The one-plan set 备用方案 is
    // now first, so a single plan line shows that the page reads the lists anew.
    mlszh_schemes() = {mlszh_schemes()[2], mlszh_schemes()[1]};
    // Delivered directly to the page in place of a real change of lottery; the test alters only
    // the schemes.
    page.handle_message(msg_lottery_changed);
    EXPECT_EQ(child<QListWidget>(&page, "lb_mlszh")->count(), 2);
    EXPECT_TRUE(child<QListWidget>(&page, "lb_mlszh")->selectedItems().isEmpty());
    ASSERT_EQ(child<QListWidget>(&page, "clb_mlszh")->count(), 1);
    EXPECT_EQ(kill->schemes().current(), 0);
    // A draw change refills the start issues and runs the tab again.
    page.handle_message(msg_draws_changed);
    // No set was picked since the type change: the message itself makes the tab run on its current
    // set.
    EXPECT_EQ(child<QTableView>(&page, "sg_mlszh")->model()->rowCount(), 105);
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
}

// The analysis and the optimiser are jobs of the shared runner: the type-level state stays frozen
// while they run (the draw poll holds off), and the page's bar follows the analysis to its end.
TEST_F(magic_kill_tab_test, the_analysis_and_the_optimiser_run_as_jobs_of_the_shared_runner) {
    open_tab();
    QProgressBar bar;
    // The tab stands alone here, so it is given a bar of its own to report to.
    tab->set_progress_bar(&bar);
    // Takes the jobs in place of the usual runner and notes each one's text and whether it asked
    // for the frozen state.
    recorded_long_jobs runner;
    int followed = -1;
    // Runs when a job's work is done. The value is noted here, inside the job, so the test proves
    // that the bar was full before the job was over.
    runner.after_work = [&] {
        // The runner turns the events while the job ends, and the bar's follower catches up.
        eventually([&] { return bar.value() == bar.maximum(); });
        followed = bar.value();
    };
    pick(0);
    // The bar is a local object and goes at the end of this test, before TearDown destroys the
    // tab, so the tab must let go of it.
    tab->set_progress_bar(nullptr);
    ASSERT_EQ(runner.jobs.size(), 1u);
    EXPECT_EQ(runner.jobs[0].text, "正在分析方案…");
    EXPECT_TRUE(runner.jobs[0].frozen);
    EXPECT_EQ(followed, bar.maximum());
    EXPECT_EQ(cells()->rowCount(), 105);

    // The hook waits for the bar, which belongs to the analysis only, so it is taken off before
    // the optimiser's job.
    runner.after_work = nullptr;
    Tf_predict_scfa d(tab.get());
    d.start({mlszh_schemes()[0], 0});
    // Lowers the target from its default of 75 to 0, so the search does not depend on a formula
    // reaching a high rate.
    child<QLineEdit>(&d, "e_mbzqlfrom")->setText("0");
    press(&d, "b_yh");
    ASSERT_EQ(runner.jobs.size(), 2u);
    EXPECT_EQ(runner.jobs[1].text, "正在优化中，请稍候...");
    EXPECT_TRUE(runner.jobs[1].frozen);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("优化完毕!"));
}

TEST_F(magic_kill_tab_test, optimiser_searches_hand_back_formulas_and_keep_the_method_formulas) {
    open_tab();
    Tf_predict_scfa d(tab.get());
    // Kept to show that a finished search only offers its result: the global formulas must be the
    // same afterwards.
    const std::array<std::string, 4> before = predict_method_formulas;
    d.start({mlszh_schemes()[0], 0});
    child<QLineEdit>(&d, "e_mbzqlfrom")->setText("0");
    press(&d, "b_yh");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("优化完毕!"));
    const std::optional<magic_optimiser_result> methods = d.read();
    // read() gives an optional, so the test stops here if the search has nothing to hand back.
    ASSERT_TRUE(methods);
    // rfind with position 0 can only match at the start, so this asks whether the formula begins
    // with ref(.
    EXPECT_EQ(methods->method_formulas[0].rfind("ref(", 0), 0u);
    EXPECT_EQ(predict_method_formulas, before);

    d.start({mlszh_schemes()[0], 1});
    // Lowered again, since start() sets the dialog up anew for the second kind of search.
    child<QLineEdit>(&d, "e_mbzqlfrom")->setText("0");
    press(&d, "b_yh");
    const std::optional<magic_optimiser_result> result = d.read();
    ASSERT_TRUE(result);
    const tmlszh_fa& found = result->scheme;
    EXPECT_EQ(found.data[0], mlszh_schemes()[0].data[0]);  // a prediction-method plan stays
    // Plan 2 has a formula of its own, so the search replaces it. The new text still contains
    // )%33+1 and so keeps to the range of the plan's numbers.
    EXPECT_NE(found.data[1].str_gs, mlszh_schemes()[0].data[1].str_gs);
    EXPECT_NE(found.data[1].str_gs.find(")%33+1"), std::string::npos) << found.data[1].str_gs;
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
}

}  // namespace

namespace {

TEST_F(magic_kill_tab_test, a_lotto_kill_from_the_grid_menu_counts_the_number_itself) {
    // Set before the page opens; TearDown puts the whole type entry back. The formula expected
    // below is the one for a lotto game.
    lottery_types[cur_lottery_type].lotto_style = 1;
    Tf_predict page;
    page.resize(1260, 760);
    page.show();
    QApplication::processEvents();
    auto* kill = child<magic_kill_tab>(&page, "ts_mlszh");
    auto* bar = child<QProgressBar>(&page, "pb_predict");
    // Emptied first, so a full bar is the work of the run that the click starts.
    bar->setValue(0);
    click_item(child<QListWidget>(&page, "lb_mlszh"), 0);
    EXPECT_EQ(bar->value(), bar->maximum());  // the page's bar follows the run
    const magic_kill_result& r = kill->last_result();
    // Stops the test before forecast_values[0] is read from an empty list.
    ASSERT_FALSE(r.forecast_values.empty());
    // A right click on a cell of the column, then 当前魔力定杀形成条件 from the grid's menu.
    const auto condition_of_column = [&page](int col) {
        // Row 1 is an ordinary draw row; the column alone decides which plan is meant, and the
        // forecast value is taken whatever row was clicked.
        right_click_item(child<QTableView>(&page, "sg_mlszh"), 1, col);
        trigger_action(&page, "n_mlszh_tj");
        child<QMenu>(&page, "pm_mlszh")->close();
    };
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
    // Notes another sub-tab as the one shown, so the later ts_zh_selfzb can only come from the
    // transfer.
    zh_window_model().note_shown_subtab("ts_loadzb");
    messages.answers.push_back(answer::yes);  // 是否进行容错?
    // Column 4 lies in the block of the first plan, columns 3 to 5, so the condition is made from
    // forecast_values[0].
    condition_of_column(4);
    ASSERT_EQ(custom_indicator_conds.count, 1);
    const std::string v = std::to_string(r.forecast_values[0]);
    const std::string caption = "号码<" + v + ">是否滤除(结果:0代表滤除,1代表保留)";
    // A forecast of 7 gives e_hmzh(0,7): the number itself goes into the formula. The shown line
    // takes the value 0, which the caption explains as filtered out.
    EXPECT_EQ(custom_indicator_conds[1].formula, "e_hmzh(0," + v + ")");
    EXPECT_EQ(custom_indicator_conds[1].caption, caption);
    // Comes from the queued yes to the tolerance question, which also puts 容错 into the line.
    EXPECT_EQ(custom_indicator_conds[1].tolerance, 1);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom), (std::vector<std::string>{caption + " 容错 取值: 0 "}));
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfzb");
    EXPECT_EQ(messages.texts().back(),
              "已将“" + r.grid.text(0, 4) + "”预测期的推荐数据转换成过滤条件，可在vava中的自定义指标列表中查看。");
    condition_of_column(2);  // outside a plan column: nothing
    EXPECT_EQ(custom_indicator_conds.count, 1);

    // A full list: refused with the capacity message before the tolerance question.
    custom_indicator_conds.count = tselfzb::capacity;
    const std::size_t asked = messages.log.size();
    condition_of_column(4);
    // Exactly one more entry in the log: the capacity message. A tolerance question asked first
    // would make it two.
    ASSERT_EQ(messages.log.size(), asked + 1);
    EXPECT_EQ(messages.texts().back(), custom_indicator_full_text());
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).size(), 1u);
    // Both global stores are emptied again, so the next test does not start with a list that
    // counts as full.
    custom_indicator_conds.count = 0;
    zh_window_model().lines(zh_list::custom).clear();
}

}  // namespace
