// The draw maintenance window offscreen: the grid shows the stored draws, the buttons act on
// base_set, the edits carry the masks of the current type, and closing rebuilds the working set.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include "../draw_test_fixture.h"
#include "shell/ui/tf_addsj.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_xgzh.h"

namespace {

void press(QWidget* label) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
}

class draw_window : public draw_history_test {
protected:
    void SetUp() override {
        draw_history_test::SetUp();
        w = f_gxsjq();
        rebuilds = 0;
        w->rebuild = [this] { ++rebuilds; };
        put(2024001, {1, 2, 3, 4, 5, 6, 7});
        put(2024002, {11, 12, 13, 14, 15, 16, 8});
        w->show();
    }
    void TearDown() override {
        w->done(modal_result_ok);
        w->rebuild = nullptr;
        draw_history_test::TearDown();
    }
    QString cell(int row, int column) const { return w->grid_model->index(row, column).data().toString(); }
    // Typing into a masked edit: the separators are skipped as the mask places them.
    static void type_into(QLineEdit* e, const QString& keys) {
        e->clear();
        e->home(false);
        for (const QChar c : keys) e->insert(QString(c));
    }
    Tf_gxsjq* w = nullptr;
    int rebuilds = 0;
};

TEST_F(draw_window, shows_the_stored_draws_and_the_type) {
    EXPECT_EQ(w->windowTitle(), "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）");
    ASSERT_EQ(w->grid_model->rowCount(), 2);
    ASSERT_EQ(w->grid_model->columnCount(), 9);
    EXPECT_EQ(w->grid_model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "红号1");
    EXPECT_EQ(w->grid_model->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "蓝号");
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 1), "2024002");
    EXPECT_EQ(cell(1, 8), "08");
    EXPECT_EQ(w->grid_model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    EXPECT_EQ(w->grid_model->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 255));
    EXPECT_EQ(w->selected_grid_row(), 2);  // the last row is current
    EXPECT_EQ(w->sg_sjk->currentIndex().column(), 1);
    EXPECT_EQ(w->l_zh->text(), "红号");
    EXPECT_EQ(w->l_spec->text(), "蓝号");
    EXPECT_TRUE(w->e_spec->isVisibleTo(w));
    EXPECT_EQ(w->e_zh->inputMask(), "00-00-00-00-00-00;_");
    EXPECT_FALSE(w->b_picadd->isVisibleTo(w));
    w->GroupBox2DblClick();
    EXPECT_TRUE(w->b_picadd->isVisibleTo(w));
}

TEST_F(draw_window, typing_a_draw_adds_it_in_order) {
    type_into(w->e_qs, "2023050");
    type_into(w->e_zh, "030506073033");
    type_into(w->e_spec, "16");
    EXPECT_EQ(w->e_zh->text(), "03-05-06-07-30-33");
    w->Button2->click();
    EXPECT_TRUE(rec.log.empty()) << rec.texts().front();
    ASSERT_EQ(w->grid_model->rowCount(), 3);
    EXPECT_EQ(cell(0, 1), "2023050");  // sorted before the stored draws
    EXPECT_EQ(cell(0, 7), "33");
    EXPECT_TRUE(w->e_qs->text().isEmpty());
    EXPECT_TRUE(w->history_changed);
    EXPECT_EQ(base_set.row(1).get_text().substr(0, 4), w->dt_date->date().toString("yyyy").toStdString());

    type_into(w->e_qs, "20240");
    w->Button2->click();
    EXPECT_TRUE(rec.saw("期号不正确，必须是7个数字"));

    rec.clear();
    type_into(w->e_qs, "2024003");
    type_into(w->e_zh, "0102");
    type_into(w->e_spec, "01");
    w->Button2->click();  // too few numbers: the conversion error is shown
    EXPECT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(base_set.record_count(), 3);
}

TEST_F(draw_window, delete_clear_and_refill_buttons) {
    w->sg_sjk->setCurrentIndex(w->grid_model->index(0, 1));
    rec.answers.push_back(answer::yes);
    w->b_delete->click();
    EXPECT_TRUE(rec.saw("是否删除当前记录？"));
    ASSERT_EQ(w->grid_model->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), "2024002");

    put(2024009, {1, 2, 3, 4, 5, 6, 7});
    w->b_server1->click();  // "在线更新" only refills
    EXPECT_EQ(w->grid_model->rowCount(), 2);

    w->Button4->click();  // answered No
    EXPECT_EQ(base_set.record_count(), 2);
    rec.answers.push_back(answer::yes);
    w->Button4->click();
    EXPECT_EQ(w->grid_model->rowCount(), 0);
    rec.clear();
    w->b_delete->click();
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请先在上边的列表中选择一期需要删除的号码"});
    w->b_modify->click();
    EXPECT_TRUE(rec.saw("请先在上边的列表中选择一期需要修改的号码"));
}

TEST_F(draw_window, modify_goes_through_the_draw_editor) {
    w->sg_sjk->setCurrentIndex(w->grid_model->index(0, 1));
    Tf_xgzh* x = f_xgzh();
    QTimer::singleShot(0, x, [x] {
        EXPECT_EQ(x->windowTitle(), "修改开奖号");
        EXPECT_EQ(x->e_qs->text(), "2024001");
        EXPECT_EQ(x->e_zh->text(), "01-02-03-04-05-06");
        EXPECT_EQ(x->e_spec->text(), "07");
        x->e_qs->setText("2024008");
        x->b_okClick();
    });
    w->b_modify->click();
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(cell(0, 1), "2024002");
    EXPECT_EQ(cell(1, 1), "2024008");  // the changed issue moved behind the other draw
    EXPECT_TRUE(x->e_qs->text().isEmpty());

    w->sg_sjk->setCurrentIndex(w->grid_model->index(0, 1));
    QTimer::singleShot(0, x, [x] { x->b_cancelClick(); });
    w->b_modify->click();
    EXPECT_EQ(cell(0, 1), "2024002");
}

TEST_F(draw_window, import_and_export_buttons) {
    const std::string file = copy_of_ssq();
    rec.files.push_back(file);
    rec.answers.push_back(answer::yes);
    w->b_adddr2->click();  // "覆盖导入"
    EXPECT_EQ(rec.log.at(0).caption, " 覆盖方式导入文件");
    ASSERT_EQ(w->grid_model->rowCount(), 3493);
    EXPECT_EQ(cell(3492, 1), "2026096");
    EXPECT_EQ(w->selected_grid_row(), 3493);

    rec.files.push_back(file);
    rec.answers.push_back(answer::yes);
    w->b_adddr->click();  // "追加导入" of the same file adds nothing
    EXPECT_EQ(w->grid_model->rowCount(), 3493);

    rec.files.push_back(path("all"));
    rec.answers.push_back(answer::yes);
    w->b_dc->click();
    const std::string text = read_file_bytes(path("all.txt"));
    EXPECT_EQ(text.substr(0, 32), "2003001 10 11 12 13 26 28 11 \r\n2");
}

TEST_F(draw_window, limit_options_and_close) {
    cpdatainfo.types[0].gxsjq = tgxsjq{1, 7000, 700, 1};
    w->hide();
    w->show();
    EXPECT_TRUE(w->cb_gxsjq_limit->isChecked());
    EXPECT_EQ(w->e_over_qs->value(), 7000);
    EXPECT_EQ(w->e_retain_qs->value(), 700);
    EXPECT_TRUE(w->cb_gxsjq_overjq->isChecked());
    EXPECT_EQ(w->e_over_qs->maximum(), 30000);
    w->cb_gxsjq_limit->click();
    EXPECT_FALSE(w->e_over_qs->isEnabled());
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_limit, 0);
    w->cb_gxsjq_overjq->click();
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_overjq, 0);

    w->b_return->click();
    EXPECT_EQ(w->result(), modal_result_ok);
    EXPECT_EQ(rebuilds, 1);  // closing rebuilds the working set, changed or not
    EXPECT_FALSE(w->isVisible());
}

TEST_F(draw_window, the_stored_counts_show_while_the_limit_is_off_and_are_kept_when_it_is_switched_on) {
    cpdatainfo.types[0].gxsjq = tgxsjq{0, 3000, 300, 0};
    w->hide();
    w->show();
    EXPECT_FALSE(w->cb_gxsjq_limit->isChecked());
    EXPECT_FALSE(w->e_over_qs->isEnabled());
    EXPECT_EQ(w->e_over_qs->value(), 3000);
    EXPECT_EQ(w->e_retain_qs->value(), 300);
    w->cb_gxsjq_limit->click();
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_limit, 1);
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.i_gxsjq_over_qs, 3000);
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.i_gxsjq_retain_qs, 300);
}

TEST_F(draw_window, a_type_without_extras_hides_the_extra_edit) {
    w->hide();
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    base_set.clear(false);
    put(2004001, {1, 2, 3});
    w->show();
    EXPECT_FALSE(w->e_spec->isVisibleTo(w));
    EXPECT_FALSE(w->l_spec->isVisibleTo(w));
    EXPECT_EQ(w->grid_model->columnCount(), 5);
    EXPECT_EQ(w->l_zh->text(), "位");
    type_into(w->e_qs, "2004002");
    type_into(w->e_zh, "905");
    w->Button2->click();
    EXPECT_TRUE(rec.log.empty()) << rec.texts().front();
    EXPECT_EQ(cell(1, 2), "09");
    EXPECT_EQ(cell(1, 4), "05");
}

TEST_F(draw_window, the_picture_dialog_builds_a_draw_by_clicks) {
    Tf_addsj* d = f_addsj();
    QTimer::singleShot(0, d, [d] {
        EXPECT_TRUE(d->number_labels[40]->isVisibleTo(d));
        EXPECT_EQ(d->number_labels[40]->text(), "40");
        EXPECT_TRUE(d->slot_labels[7]->isVisibleTo(d));
        EXPECT_FALSE(d->slot_labels[8]->isVisibleTo(d));
        for (int n : {9, 3, 34, 33, 1, 2, 4, 12}) press(d->number_labels[static_cast<std::size_t>(n)]);
        EXPECT_EQ(d->label_colour(34), d->number_colour);  // refused: above the main range
        EXPECT_EQ(d->label_colour(9), d->chosen_colour);
        EXPECT_EQ(d->slot_labels[1]->text(), "01");
        EXPECT_EQ(d->slot_labels[6]->text(), "33");
        EXPECT_EQ(d->slot_labels[7]->text(), "12");
        d->e_qs->setText("2024005");
        d->b_addClick();
    });
    w->b_picaddClick();
    ASSERT_EQ(w->grid_model->rowCount(), 3);
    EXPECT_EQ(cell(2, 1), "2024005");
    EXPECT_EQ(cell(2, 2), "01");
    EXPECT_EQ(cell(2, 8), "12");
    EXPECT_TRUE(w->history_changed);
}

TEST(edit_masks, vcl_masks_become_qt_masks) {
    EXPECT_EQ(qt_input_mask("!9999999;1;_"), "0000000;_");
    EXPECT_EQ(qt_input_mask("!99-99;1;_"), "00-00;_");
    EXPECT_EQ(qt_input_mask("!9-9-9;1;_"), "0-0-0;_");
    EXPECT_EQ(qt_input_mask("!;1;_"), "");
}

}  // namespace
