// The wait box, the splash window and the shared dialogs: one instance each, their captions, and
// what they hand back to their callers.
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "core/store/draw_tables.h"
#include "core/store/lottery_types.h"
#include "formula/operator_priorities.h"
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

namespace {

class two_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override {
        return {{"主区", {{"z_hz", "主区和值"}}}, {"第二", {{"z_ac", "主区AC值"}}}, {"副区", {{"f_hz", "副区和值"}}}};
    }
    std::vector<picker_indicator_set> own_sets() const override { return {{"我的", {{"f_num1", "蓝号"}}}}; }
};

std::vector<QString> roots(QTreeWidget* tree) {
    std::vector<QString> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out.push_back(tree->topLevelItem(i)->text(0));
    return out;
}

TEST(shared_dialogs, are_created_once_with_their_captions) {
    EXPECT_EQ(f_zbchoose(), f_zbchoose());
    EXPECT_EQ(f_qh(), f_qh());
    const std::pair<QWidget*, const char*> windows[] = {
        {f_zbchoose(), "指标选择"}, {f_qh(), "选择期号"}, {f_hint(), "提示"},
        {f_coldhotset(), "冷热号设置"}, {f_xtqz(), "取值"}, {f_memo(), "编辑"}};
    for (const auto& [w, caption] : windows) EXPECT_EQ(w->windowTitle(), QString::fromUtf8(caption)) << caption;
    EXPECT_EQ(f_xtqz()->b_cancel->text(), "返回");
    EXPECT_EQ(f_coldhotset()->e_qsfield->text(), "10");
    EXPECT_EQ(f_coldhotset()->e_cold->text(), "0");
    EXPECT_EQ(f_coldhotset()->e_hot->text(), "3");
}

class indicator_picker : public ::testing::Test {
protected:
    void SetUp() override {
        Tf_zbchoose::set_indicator_source(&sets);
        d = f_zbchoose();
        d->e_zbcode->clear();
        d->e_zbname->clear();
        d->setResult(0);
    }
    void TearDown() override {
        d->hide();
        Tf_zbchoose::set_indicator_source(nullptr);
        Tf_zbchoose::formula_input = nullptr;
    }
    two_sets sets;
    Tf_zbchoose* d = nullptr;
    recording_messages rec;
};

TEST_F(indicator_picker, the_tree_follows_the_choose_mode_on_every_show) {
    d->choose_mode = 2;
    d->show();
    EXPECT_EQ(roots(d->tv_zbzs), (std::vector<QString>{"副区", "我的"}));
    d->hide();
    d->choose_mode = 1;
    d->show();
    EXPECT_EQ(roots(d->tv_zbzs), (std::vector<QString>{"主区", "第二", "我的"}));
    EXPECT_EQ(d->tv_zbzs->topLevelItem(2)->childCount(), 0);
}

TEST_F(indicator_picker, choosing_an_indicator_and_ok_returns_its_code_and_name) {
    d->choose_mode = 0;
    d->show();
    d->tv_zbzs->setCurrentItem(d->tv_zbzs->topLevelItem(0));  // a set: nothing changes
    EXPECT_EQ(d->e_zbcode->text(), "");
    d->tv_zbzs->setCurrentItem(d->tv_zbzs->topLevelItem(1)->child(0));
    EXPECT_EQ(d->e_zbcode->text(), "z_ac");
    EXPECT_EQ(d->e_zbname->text(), "主区AC值");
    d->b_ok->click();
    EXPECT_EQ(d->result(), modal_result_ok);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(indicator_picker, a_typed_code_is_lower_cased_and_loses_its_blanks) {
    d->show();
    d->e_zbcode->setText("  Z_HZ ");
    d->e_zbname->setText(" 主区 和值 ");
    d->b_ok->click();
    EXPECT_EQ(d->result(), modal_result_ok);
    EXPECT_EQ(d->e_zbcode->text(), "z_hz");
    EXPECT_EQ(d->e_zbname->text(), "主区和值");
}

TEST_F(indicator_picker, an_empty_code_is_refused_and_the_window_stays_open) {
    d->show();
    d->e_zbcode->setText("   ");
    d->b_ok->click();
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"你尚未选择指标!"}));
    EXPECT_TRUE(d->isVisible());
    d->b_cancel->click();
    EXPECT_EQ(d->result(), modal_result_cancel);
}

TEST_F(indicator_picker, the_formula_input_fills_code_and_name) {
    Tf_zbchoose::formula_input = [] { return std::optional<QString>("z_hz+f_hz"); };
    d->show();
    d->b_fzsr->click();
    EXPECT_EQ(d->e_zbcode->text(), "z_hz+f_hz");
    EXPECT_EQ(d->e_zbname->text(), "z_hz+f_hz");
}

TEST(issue_chooser, offers_the_working_set_and_preselects_the_newest) {
    work_set.reset();
    for (int32_t issue : {2024001, 2024002, 2024003}) {
        work_set.append();
        work_set.set_field(0, issue);
    }
    work_set.set_rec_no(2);
    Tf_qh* d = f_qh();
    d->show();
    ASSERT_EQ(d->cb_qh->count(), 3);
    EXPECT_EQ(d->cb_qh->itemText(0), "2024001");
    EXPECT_EQ(d->cb_qh->currentText(), "2024003");
    EXPECT_EQ(work_set.rec_no(), 2);
    d->b_ok->click();
    EXPECT_EQ(d->result(), modal_result_ok);
    work_set.reset();
}

TEST(value_picker, starts_unticked_and_the_buttons_tick_untick_and_invert) {
    Tf_xtqz* d = f_xtqz();
    d->cb_xtqz->clear();
    for (const char* v : {"0", "1", "2", "3"}) d->add_value(v);
    d->cb_xtqz->item(1)->setCheckState(Qt::Checked);
    d->cb_xtqz_rc->setChecked(true);
    d->show();
    EXPECT_TRUE(d->ticked_rows().empty());
    EXPECT_FALSE(d->cb_xtqz_rc->isChecked());
    d->b_all->click();
    EXPECT_EQ(d->ticked_rows().size(), 4u);
    d->b_allnot->click();
    EXPECT_TRUE(d->ticked_rows().empty());
    d->cb_xtqz->item(2)->setCheckState(Qt::Checked);
    d->b_reverse->click();
    EXPECT_EQ(d->ticked_rows(), (std::vector<int>{0, 1, 3}));
    d->b_cancel->click();
    EXPECT_EQ(d->result(), modal_result_cancel);
}

TEST(value_picker, the_filter_assistant_shows_the_series_of_the_formula) {
    fill_operator_priorities();
    const t_s_dm saved = work_set;
    const int saved_main = work_main_count;
    work_set.reset();
    for (int32_t issue : {2024001, 2024002, 2024003}) {
        work_set.append();
        work_set.set_field(0, issue);
    }
    work_set.post();
    work_main_count = 6;
    QString caption;
    int32_t low = 0, high = 0;
    Tf_xtqz::show_filter_assistant = [&](const QString& c, int32_t l, int32_t h) {
        caption = c;
        low = l;
        high = h;
    };
    f_xtqz()->value_formula = "5";
    f_xtqz()->b_glzs->click();
    Tf_xtqz::show_filter_assistant = nullptr;
    EXPECT_EQ(work_set.row(2).fields[10], 5);
    work_set = saved;
    work_main_count = saved_main;
    EXPECT_EQ(caption, QString::fromUtf8("5（过滤助手）"));
    EXPECT_EQ(low, 5);
    EXPECT_EQ(high, 10);
}

TEST(list_editor_and_cold_hot, ok_gives_one_closing_gives_two) {
    Tf_memo* m = f_memo();
    m->show();
    m->b_ok->click();
    EXPECT_EQ(m->result(), modal_result_ok);
    m->show();
    m->reject();  // window closed or Esc
    EXPECT_EQ(m->result(), modal_result_cancel);
    Tf_coldhotset* c = f_coldhotset();
    c->show();
    c->b_cancel->click();
    EXPECT_EQ(c->result(), modal_result_cancel);
}

TEST(hint_window, shows_its_text_from_the_start_with_nothing_selected) {
    Tf_hint* h = f_hint();
    h->m_hint->clear();
    h->m_hint->appendPlainText("第一行");
    h->m_hint->appendPlainText("第二行");
    h->show();
    EXPECT_EQ(h->m_hint->textCursor().position(), 0);
    EXPECT_FALSE(h->m_hint->textCursor().hasSelection());
    EXPECT_TRUE(h->m_hint->isReadOnly());
    h->hide();
}

TEST(wait_box, empty_text_first_leaves_it_hidden_and_texts_resize_it) {
    install_qt_wait_box(nullptr);
    show_wait("");
    Tf_formwait* w = f_formwait();
    EXPECT_FALSE(w->isVisible());
    show_wait("正在载入中，请稍候...");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->animation_running());
    EXPECT_EQ(w->Label1->text(), "正在载入中，请稍候...");
    const int long_width = w->width();
    show_wait("请稍候");
    EXPECT_LT(w->width(), long_width);
    EXPECT_EQ(w->width(), w->Label1->x() + w->Label1->width() + 10);
    show_wait("");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(w->animation_running());
    set_wait_handler(nullptr);
}

TEST(splash_window, is_the_start_picture_and_a_click_closes_it) {
    Tf_runpic splash;
    EXPECT_EQ(splash.objectName(), "f_runpic");
    EXPECT_EQ(splash.pixmap().size(), QSize(400, 295));
    splash.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&splash, &press);
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
