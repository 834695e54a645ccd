// The wait box, the splash window and the shared dialogs through their typed calls: one instance
// each, their captions, what a user does in them and what they hand back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <semaphore>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "shell/desktop.h"
#include "shell/ui/install.h"
#include "shell/ui/tf_coldhotset.h"
#include "shell/ui/tf_formwait.h"
#include "shell/ui/tf_hint.h"
#include "shell/ui/tf_memo.h"
#include "shell/ui/tf_qh.h"
#include "shell/ui/tf_runpic.h"
#include "shell/ui/tf_xtqz.h"
#include "shell/ui/tf_zbchoose.h"
#include "shell/wait_box.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"

namespace {

// A fixed set of indicators for the picker. "第二" and "主区" carry z_ codes, "副区" and the user's own
// set f_ codes, so each choose mode gives a different tree.
class two_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override {
        return {{"主区", {{"z_hz", "主区和值"}}}, {"第二", {{"z_ac", "主区AC值"}}}, {"副区", {{"f_hz", "副区和值"}}}};
    }
    std::vector<picker_indicator_set> own_sets() const override { return {{"我的", {{"f_num1", "蓝号"}}}}; }
};

// Captions of the top-level items in tree order; the indicators below them are left out.
std::vector<QString> roots(QTreeWidget* tree) {
    std::vector<QString> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out.push_back(tree->topLevelItem(i)->text(0));
    return out;
}

// Presses the button as a user would: click() does nothing on a disabled button.
void click(QWidget* window, const char* button) { child<QPushButton>(window, button)->click(); }

TEST(shared_dialogs, are_created_once_with_their_captions) {
    // Two calls must give the same pointer. As the window is shared, whatever one run leaves in it
    // is there at the next, so the tests below check what a new run resets.
    EXPECT_EQ(f_zbchoose(), f_zbchoose());
    EXPECT_EQ(f_qh(), f_qh());
    const std::pair<QWidget*, const char*> windows[] = {
        {f_zbchoose(), "指标选择"}, {f_qh(), "选择期号"}, {f_hint(), "提示"}, {f_xtqz(), "取值"}, {f_memo(), "编辑"}};
    for (const auto& [w, caption] : windows) EXPECT_EQ(w->windowTitle(), QString::fromUtf8(caption)) << caption;
    // The cold/hot dialog takes each call's caption; a call that names none shows its own.
    QString cold_hot_caption;
    when_open(f_coldhotset(), [&] {
        // Read while the dialog is open, since the caption belongs to that call.
        cold_hot_caption = f_coldhotset()->windowTitle();
        f_coldhotset()->reject();
    });
    // run blocks until the dialog closes, so the steps for it have to be set up beforehand. A
    // rejected dialog gives an empty result.
    EXPECT_FALSE(Tf_coldhotset::run({}).has_value());
    EXPECT_EQ(cold_hot_caption, "冷热号设置");
    EXPECT_EQ(child<QPushButton>(f_xtqz(), "b_cancel")->text(), "返回");
}

class indicator_picker : public ::testing::Test {
protected:
    two_sets sets;
    recording_messages rec;
    // The shared window, not one per test. The indicator source is passed by pointer with each run
    // and must live until that run returns.
    Tf_zbchoose* d = f_zbchoose();
    QTreeWidget* tree() const { return child<QTreeWidget>(d, "tv_zbzs"); }
    QLineEdit* code() const { return child<QLineEdit>(d, "e_zbcode"); }
    QLineEdit* name() const { return child<QLineEdit>(d, "e_zbname"); }
};

TEST_F(indicator_picker, the_tree_follows_the_choose_mode_on_every_show) {
    std::vector<QString> shown;
    when_open(d, [&] {
        shown = roots(tree());
        // Root 2 is "我的". Its one code, f_num1, is left out in mode 1, yet the user's set itself
        // stays in the tree without children.
        EXPECT_EQ(tree()->topLevelItem(2)->childCount(), 0);
        click(d, "b_cancel");
    });
    EXPECT_FALSE(Tf_zbchoose::run({.choose_mode = 1, .sets = &sets}));
    EXPECT_EQ(shown, (std::vector<QString>{"主区", "第二", "我的"}));
    when_open(d, [&] {
        shown = roots(tree());
        click(d, "b_cancel");
    });
    // A second run on the same window with another mode: the tree must be filled anew, with
    // nothing left from the first list.
    Tf_zbchoose::run({.caption = "指标选择(请选择只与蓝号相关的指标)", .choose_mode = 2, .sets = &sets});
    EXPECT_EQ(shown, (std::vector<QString>{"副区", "我的"}));
}

TEST_F(indicator_picker, choosing_an_indicator_and_ok_returns_its_code_and_name) {
    QString caption;
    when_open(d, [&] {
        caption = d->windowTitle();
        tree()->setCurrentItem(tree()->topLevelItem(0));  // a set: nothing changes
        EXPECT_EQ(code()->text(), "");
        // Root 1 is "第二" and its first child z_ac. Selecting it fills both fields, which are what
        // OK hands back.
        tree()->setCurrentItem(tree()->topLevelItem(1)->child(0));
        EXPECT_EQ(code()->text(), "z_ac");
        EXPECT_EQ(name()->text(), "主区AC值");
        click(d, "b_ok");
    });
    const auto picked = Tf_zbchoose::run({.caption = "选一个", .choose_mode = 0, .sets = &sets});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->code, "z_ac");
    EXPECT_EQ(picked->name, "主区AC值");
    EXPECT_EQ(caption, "选一个");
    EXPECT_FALSE(d->isVisible());
}

TEST_F(indicator_picker, a_typed_code_is_lower_cased_and_loses_its_blanks) {
    when_open(d, [&] {
        // The name also loses the blank in its middle: " 主区 和值 " becomes "主区和值", not just a
        // trimmed text.
        code()->setText("  Z_HZ ");
        name()->setText(" 主区 和值 ");
        click(d, "b_ok");
    });
    const auto picked = Tf_zbchoose::run({.sets = &sets});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->code, "z_hz");
    EXPECT_EQ(picked->name, "主区和值");
}

TEST_F(indicator_picker, an_empty_code_is_refused_and_the_window_stays_open) {
    bool stayed = false;
    when_open(d, [&] {
        // Blanks alone count as no code. OK then raises the message and leaves the window open, so
        // the steps must cancel it themselves or run would not return.
        code()->setText("   ");
        click(d, "b_ok");
        // Read between the two clicks, because after the cancel the window is hidden in either
        // case.
        stayed = d->isVisible();
        click(d, "b_cancel");
    });
    EXPECT_FALSE(Tf_zbchoose::run({.code = "old", .sets = &sets}));  // the request's code is replaced by the typed one
    EXPECT_TRUE(stayed);
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"你尚未选择指标!"}));
}

TEST_F(indicator_picker, the_formula_input_fills_code_and_name_and_is_off_without_its_dialog) {
    bool enabled = true;
    when_open(d, [&] {
        enabled = child<QPushButton>(d, "b_fzsr")->isEnabled();
        click(d, "b_cancel");
    });
    {
        // A null handler means that no formula dialog is there to answer. It holds for this block,
        // and the button's state is read while the picker is open.
        provided_request<formula_input_request> none(nullptr);
        Tf_zbchoose::run({.sets = &sets});
    }
    EXPECT_FALSE(enabled);

    // Answers the request at once with a fixed formula in place of a real dialog. The picker puts
    // the same text into code and name.
    provided_request<formula_input_request> input([](const formula_input_request&) {
        return std::optional<formula_input_result>(formula_input_result{"z_hz+f_hz"});
    });
    when_open(d, [&] {
        click(d, "b_fzsr");
        EXPECT_EQ(code()->text(), "z_hz+f_hz");
        EXPECT_EQ(name()->text(), "z_hz+f_hz");
        click(d, "b_ok");
    });
    const auto picked = Tf_zbchoose::run({.sets = &sets});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->code, "z_hz+f_hz");
}

class issue_chooser : public work_set_fixture {};

TEST_F(issue_chooser, offers_the_working_set_and_preselects_the_newest) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9}});
    // The current record is moved off the newest one, so that preselecting issue 3 can't come from
    // the record position. The position must still be 2 after the choice.
    work_set.set_rec_no(2);
    Tf_qh* d = f_qh();
    auto* combo = child<QComboBox>(d, "cb_qh");
    when_open(d, [&] {
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(0), "1");
        EXPECT_EQ(combo->currentText(), "3");
        click(d, "b_ok");
    });
    const auto chosen = Tf_qh::run({});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->issue(), 3);
    EXPECT_EQ(work_set.rec_no(), 2);

    when_open(d, [&] {
        // Row 0 is the oldest draw, issue 1: the rows run from old to new.
        combo->setCurrentIndex(0);
        click(d, "b_ok");
    });
    EXPECT_EQ(Tf_qh::run({})->issue(), 1);
    when_open(d, [&] { d->reject(); });  // the window closed: nothing chosen
    EXPECT_FALSE(Tf_qh::run({}));
}

TEST(value_picker, starts_unticked_and_the_buttons_tick_untick_and_invert) {
    Tf_xtqz* d = f_xtqz();
    auto* list = child<QListWidget>(d, "cb_xtqz");
    // Numbers of the ticked rows, counted from 0, not the values shown in them.
    const auto ticked = [list] {
        std::vector<int> rows;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) rows.push_back(i);
        return rows;
    };
    // This run only dirties the window, with a tick in row 1 and the tolerance box on, and
    // cancels. The next run can then show that both are cleared.
    when_open(d, [&] {
        list->item(1)->setCheckState(Qt::Checked);
        child<QCheckBox>(d, "cb_xtqz_rc")->setChecked(true);
        click(d, "b_cancel");
    });
    EXPECT_FALSE(Tf_xtqz::run({.values = {"0", "1", "2", "3"}, .formula = "z_jsgs", .name = "奇数个数"}));

    when_open(d, [&] {
        EXPECT_TRUE(ticked().empty());  // every show starts unticked
        EXPECT_FALSE(child<QCheckBox>(d, "cb_xtqz_rc")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "e_zbmm")->text(), "奇数个数");
        click(d, "b_all");
        EXPECT_EQ(ticked().size(), 4u);
        click(d, "b_allnot");
        EXPECT_TRUE(ticked().empty());
        // From nothing ticked, row 2 is ticked and then all four rows are inverted, which leaves
        // 0, 1 and 3.
        list->item(2)->setCheckState(Qt::Checked);
        click(d, "b_reverse");
        EXPECT_EQ(ticked(), (std::vector<int>{0, 1, 3}));
        child<QCheckBox>(d, "cb_xtqz_rc")->setChecked(true);
        child<QLineEdit>(d, "e_zbmm")->setText("奇数");
        click(d, "b_ok");
    });
    const auto picked = Tf_xtqz::run({.values = {"0", "1", "2", "3"}, .formula = "z_jsgs", .name = "奇数个数"});
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->ticked, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(picked->name, "奇数");
    EXPECT_TRUE(picked->tolerance);
}

TEST(value_picker, the_filter_assistant_opens_the_analysis_window_on_the_formula) {
    std::vector<series_analysis_request> shown;
    // Records the request in place of opening the analysis window, so the test can look at what
    // the picker asked for.
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { shown.push_back(r); });
    Tf_xtqz* d = f_xtqz();
    when_open(d, [&] {
        EXPECT_TRUE(child<QPushButton>(d, "b_glzs")->isEnabled());
        // The picker stays open after the request, so it still has to be cancelled for run to
        // return.
        click(d, "b_glzs");
        click(d, "b_cancel");
    });
    Tf_xtqz::run({.values = {"5"}, .formula = "5", .name = "常数"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].formula, "5");
    // The caption is the formula followed by a fixed suffix, while the picker's name field travels
    // as the series code.
    EXPECT_EQ(shown[0].caption, "5（过滤助手）");
    EXPECT_EQ(shown[0].series_code, "常数");
}

TEST(value_picker, the_filter_assistant_is_off_without_the_analysis_window) {
    // With a null handler nobody can show the analysis, and the button has to be off from the
    // moment the picker opens.
    provided_request<series_analysis_request> none(nullptr);
    Tf_xtqz* d = f_xtqz();
    bool enabled = true;
    when_open(d, [&] {
        enabled = child<QPushButton>(d, "b_glzs")->isEnabled();
        click(d, "b_cancel");
    });
    Tf_xtqz::run({.values = {"1"}, .formula = "z_hz", .name = "和值"});
    EXPECT_FALSE(enabled);
}

TEST(list_editor, hands_back_the_edited_lines_on_ok_only) {
    Tf_memo* m = f_memo();
    when_open(m, [&] {
        EXPECT_EQ(child<QPlainTextEdit>(m, "m_content")->toPlainText(), "甲\n乙");
        EXPECT_TRUE(child<QLabel>(m, "l_hint")->isVisibleTo(m));
        // The empty line in the middle is kept as an entry, while the break at the very end adds
        // none: four lines come back, not five.
        child<QPlainTextEdit>(m, "m_content")->setPlainText("甲\n丙\n\n丁\n");
        click(m, "b_ok");
    });
    const auto edited = Tf_memo::run({.lines = {"甲", "乙"}});
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->lines, (std::vector<std::string>{"甲", "丙", "", "丁"}));

    QString caption;
    when_open(m, [&] {
        caption = m->windowTitle();
        EXPECT_FALSE(child<QLabel>(m, "l_hint")->isVisibleTo(m));
        m->reject();  // window closed or Esc
    });
    EXPECT_FALSE(Tf_memo::run({.caption = "统计结果", .lines = {"统计结果："}, .show_hint = false}));
    EXPECT_EQ(caption, "统计结果");
}

TEST(cold_hot_dialog, shows_the_rule_and_hands_back_the_numbers) {
    Tf_coldhotset* c = f_coldhotset();
    when_open(c, [&] {
        EXPECT_EQ(c->windowTitle(), "红号冷温热设置");
        EXPECT_EQ(child<QLineEdit>(c, "e_qsfield")->text(), "30");
        EXPECT_EQ(child<QLineEdit>(c, "e_cold")->text(), "2");
        EXPECT_EQ(child<QLineEdit>(c, "e_hot")->text(), "8");
        // Blanks around a number are dropped, so " 9 " is read as 9. The window and the limits
        // come back as numbers, not as texts.
        child<QLineEdit>(c, "e_hot")->setText(" 9 ");
        click(c, "b_ok");
    });
    const auto rule = Tf_coldhotset::run({.caption = "红号冷温热设置", .rule = {30, 2, 8}});
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->window, 30);
    EXPECT_EQ(rule->hot_limit, 9);

    when_open(c, [&] {
        // The run before left 30, 2 and 9 in the fields. A call without a rule must not show those
        // again.
        EXPECT_EQ(child<QLineEdit>(c, "e_qsfield")->text(), "10");  // the design values by default
        EXPECT_EQ(child<QLineEdit>(c, "e_cold")->text(), "0");
        EXPECT_EQ(child<QLineEdit>(c, "e_hot")->text(), "3");
        click(c, "b_cancel");
    });
    EXPECT_FALSE(Tf_coldhotset::run({}));

    when_open(c, [&] {
        // Text that is no number passes the OK button and leaves run as a conversion_error, so a
        // caller has to be ready for it. The settings page turns such a slip into one message.
        child<QLineEdit>(c, "e_cold")->setText("x");
        click(c, "b_ok");
    });
    EXPECT_THROW(Tf_coldhotset::run({}), conversion_error);
}

TEST(hint_window, shows_its_lines_from_the_start_with_nothing_selected) {
    Tf_hint* h = f_hint();
    auto* memo = child<QPlainTextEdit>(h, "m_hint");
    // show_hint returns while the window stays open, unlike run further down, which waits for it
    // to close.
    Tf_hint::show_hint({.caption = "滤除组号输入提示", .lines = {"第一行", "第二行"}});
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle(), "滤除组号输入提示");
    EXPECT_EQ(memo->toPlainText(), "第一行\n第二行");
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_TRUE(memo->isReadOnly());
    // The window is shared, so it is hidden again before run opens it.
    h->hide();

    QString caption;
    when_open(h, [&] {
        caption = h->windowTitle();
        h->reject();
    });
    Tf_hint::run({.lines = {"一行"}});
    EXPECT_EQ(caption, "提示");  // every call brings its caption; the default is the design one
}

TEST(wait_box, empty_text_first_leaves_it_hidden_and_texts_resize_it) {
    install_shell();
    show_wait("");
    Tf_formwait* w = f_formwait();
    auto* label = child<QLabel>(w, "Label1");
    EXPECT_FALSE(w->isVisible());
    show_wait("正在载入中，请稍候...");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    // A maximum of 0 puts a QProgressBar into its busy mode, moving without a percentage. Hiding
    // the box sets another maximum, which ends that.
    EXPECT_EQ(child<QProgressBar>(w, "Animate1")->maximum(), 0);  // busy
    EXPECT_EQ(label->text(), "正在载入中，请稍候...");
    const int long_width = w->width();
    show_wait("请稍候");
    // A shorter text must shrink the box as well; it does not keep the widest size it has had.
    EXPECT_LT(w->width(), long_width);
    EXPECT_EQ(w->width(), label->x() + label->width() + 10);
    // The label is 30 pixels wider than its text and the window ends 10 pixels after the label. A
    // text of 70 pixels in a label at x = 20 gives a label of 100 and a window of 130.
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance("请稍候") + 30);
    show_wait("");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_NE(child<QProgressBar>(w, "Animate1")->maximum(), 0);
}

// However a long step ends, no wait window stays up: a step on the GUI thread that raises hides the
// wait box on its way out, and a job that raises takes the runner's progress bar down (and ends the
// freeze of the type-level state) before its error reaches the caller.
TEST(wait_box, a_raising_step_or_job_leaves_no_wait_window_up) {
    install_shell();
    Tf_formwait* box = f_formwait();
    bool shown = false;
    EXPECT_THROW(
        [&] {
            // The box is up for as long as this object lives. The throw below unwinds the scope,
            // and its destructor hides the box before the error reaches EXPECT_THROW.
            const wait_scope wait("正在计算中，请稍候...");
            shown = box->isVisible();
            throw range_error("数值超出范围");
        }(),
        range_error);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(box->isVisible());

    // The job holds still until the test has seen the runner's bar come up; then it raises.
    bool bar_shown = false, frozen = false;
    // Starts at 0, so the job waits in try_acquire_for until the timer below releases it. Without
    // this the job could fail before the bar was ever shown.
    std::binary_semaphore seen{0};
    QTimer watch;
    watch.setInterval(10);
    // Runs on the GUI thread while run_long_job waits there for its job. It finds the bar by
    // object name among the top-level windows and remembers once that it was visible.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            bar_shown = bar_shown || (w->objectName() == "job_progress" && w->isVisible());
        if (!bar_shown) return;
        watch.stop();
        // Read before the release: once the job goes on it raises, and the freeze ends with it.
        frozen = type_state_frozen();
        seen.release();
    });
    watch.start();
    EXPECT_THROW(
        run_long_job("正在计算中，请稍候...",
                     [&](job_control&) {
                         (void)seen.try_acquire_for(std::chrono::seconds(30));  // a bar that never shows fails below
                         throw range_error("数值超出范围");
                     }),
        range_error);
    // If the bar never came up, the timer is still running here and has to be stopped.
    watch.stop();
    EXPECT_TRUE(bar_shown);
    EXPECT_TRUE(frozen);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "job_progress" && w->isVisible());
    EXPECT_FALSE(type_state_frozen());
}

TEST(splash_window, is_the_start_picture_and_a_click_closes_it) {
    // Built on the stack instead of taken from a shared call, so the click may close the window
    // but must not delete it.
    Tf_runpic splash;
    EXPECT_EQ(splash.objectName(), "f_runpic");
    EXPECT_EQ(splash.pixmap().size(), QSize(400, 295));
    splash.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the window's state can be checked right
    // after it.
    QApplication::sendEvent(&splash, &press);
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
