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
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <filesystem>

#include <gtest/gtest.h>

#include "../draw_test_fixture.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "store/work_set_rebuild.h"
#include "shell/ui/edit_mask.h"
#include "shell/draw_maintenance.h"
#include "shell/draw_maintenance_texts.h"
#include "shell/ui/tf_addsj.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_xgzh.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"

namespace {

// Sends only a left press, straight to the widget, so its handler has finished when this returns.
// No release follows: what is tested must react to the press itself.
void press(QWidget* label) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
}

// Fixture for the cases that drive the window by the object names of its widgets and read the
// result back from the grid's model. Two draws are stored before the window opens, so a case
// starts with rows 2024001 and 2024002; the window's messages, answers and file choices go through
// the base fixture's recorder.
class draw_window : public draw_history_test {
protected:
    void SetUp() override {
        draw_history_test::SetUp();
        w = f_gxsjq();
        rebuilds = 0;
        put(2024001, {1, 2, 3, 4, 5, 6, 7});
        put(2024002, {11, 12, 13, 14, 15, 16, 8});
        // The callback captures the fixture, so the window has to be closed while the fixture is
        // still alive; TearDown sees to that.
        w->open({[this] { ++rebuilds; }});
    }
    void TearDown() override {
        // Cases that closed the window themselves skip this, so their rebuild callback is not run
        // a second time. It comes before the base TearDown because closing still works on the
        // history.
        if (w->isVisible()) w->done(modal_result_ok);
        draw_history_test::TearDown();
    }
    template <class T>
    T* get(const char* name) const {
        return child<T>(w, name);
    }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    void click(const char* name) const { get<QPushButton>(name)->click(); }
    QTableView* grid() const { return get<QTableView>("sg_sjk"); }
    QAbstractItemModel* model() const { return grid()->model(); }
    // Rows are counted from 0 here but from 1 in selected_row(), so select_row(0) reads back as 1.
    // With no current cell the index row is -1 and selected_row() gives 0.
    void select_row(int row) const { grid()->setCurrentIndex(model()->index(row, 1)); }
    int selected_row() const { return grid()->currentIndex().row() + 1; }
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    // A double click on "数据添加" shows "图形化添加".
    void double_click_add_group() const {
        QWidget* group = get<QWidget>("GroupBox2");
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), group->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(group, &dbl);
    }
    // Typing into a masked edit: the separators are skipped as the mask places them.
    static void type_into(QLineEdit* e, const QString& keys) {
        // The cursor goes back to the start before the keys go in one by one. With the mask
        // 00-00-00-00-00-00 the keys 030506073033 become 03-05-06-07-30-33.
        e->clear();
        e->home(false);
        for (const QChar c : keys) e->insert(QString(c));
    }
    // Not owned: f_gxsjq() hands out the window, and TearDown closes it without deleting it.
    Tf_gxsjq* w = nullptr;
    int rebuilds = 0;
};

TEST_F(draw_window, shows_the_stored_draws_and_the_type) {
    EXPECT_EQ(w->windowTitle(), "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）");
    ASSERT_EQ(model()->rowCount(), 2);
    // Nine columns: the running number, the issue, six main numbers in columns 2 to 7 and the one
    // extra number in column 8.
    ASSERT_EQ(model()->columnCount(), 9);
    EXPECT_EQ(model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "红号1");
    EXPECT_EQ(model()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "蓝号");
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 1), "2024002");
    // The stored value is 8; the grid pads a number to two digits.
    EXPECT_EQ(cell(1, 8), "08");
    EXPECT_EQ(model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    EXPECT_EQ(model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 255));
    EXPECT_EQ(selected_row(), 2);  // the last row is current
    EXPECT_EQ(grid()->currentIndex().column(), 1);
    EXPECT_EQ(get<QLabel>("l_zh")->text(), "红号");
    EXPECT_EQ(get<QLabel>("l_spec")->text(), "蓝号");
    EXPECT_TRUE(edit("e_spec")->isVisibleTo(w));
    // In a Qt mask 0 permits a digit without requiring it, so a half filled edit still reaches the
    // window's own checks. The underscore after the semicolon is the blank.
    EXPECT_EQ(edit("e_zh")->inputMask(), "00-00-00-00-00-00;_");
    EXPECT_FALSE(get<QPushButton>("b_picadd")->isVisibleTo(w));
    double_click_add_group();
    EXPECT_TRUE(get<QPushButton>("b_picadd")->isVisibleTo(w));
}

// One accepted draw, then two refused ones. The accepted one empties the issue edit and marks the
// history as changed; the refused ones leave the record count at 3.
TEST_F(draw_window, typing_a_draw_adds_it_in_order) {
    type_into(edit("e_qs"), "2023050");
    type_into(edit("e_zh"), "030506073033");
    type_into(edit("e_spec"), "16");
    EXPECT_EQ(edit("e_zh")->text(), "03-05-06-07-30-33");
    click("Button2");
    // The text after << is evaluated only when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(rec.log.empty()) << rec.texts().front();
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 1), "2023050");  // sorted before the stored draws
    EXPECT_EQ(cell(0, 7), "33");
    EXPECT_TRUE(edit("e_qs")->text().isEmpty());
    EXPECT_TRUE(w->history_changed());
    // base_set counts its rows from 1, so row(1) is the draw shown in grid row 0. Its text starts
    // with the four digits of the year in the date edit.
    EXPECT_EQ(base_set.row(1).get_text().substr(0, 4),
              get<QDateTimeEdit>("dt_date")->date().toString("yyyy").toStdString());

    type_into(edit("e_qs"), "20240");
    click("Button2");
    EXPECT_TRUE(rec.saw("期号不正确，必须是7个数字"));

    // The log is emptied so that the count of one message below covers this attempt alone.
    rec.clear();
    type_into(edit("e_qs"), "2024003");
    type_into(edit("e_zh"), "0102");
    type_into(edit("e_spec"), "01");
    click("Button2");  // too few numbers: the conversion error is shown
    EXPECT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(base_set.record_count(), 3);
}

TEST_F(draw_window, delete_clear_and_refill_buttons) {
    select_row(0);
    // Answers are queued before the click because the question is asked and answered inside it.
    // When the queue is empty the recorder answers No, which the first click on Button4 relies on.
    rec.answers.push_back(answer::yes);
    click("b_delete");
    EXPECT_TRUE(rec.saw("是否删除当前记录？"));
    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), "2024002");

    // "在线更新" refills the grid and says that new draws are typed or imported, not downloaded.
    put(2024009, {1, 2, 3, 4, 5, 6, 7});
    rec.clear();
    click("b_server1");
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{draw_texts::online_update_refilled});

    click("Button4");  // answered No
    EXPECT_EQ(base_set.record_count(), 2);
    rec.answers.push_back(answer::yes);
    click("Button4");
    EXPECT_EQ(model()->rowCount(), 0);
    rec.clear();
    // The cleared grid has no current row, so delete and modify both ask for a selection and put
    // no question to the user.
    click("b_delete");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请先在上边的列表中选择一期需要删除的号码"});
    click("b_modify");
    EXPECT_TRUE(rec.saw("请先在上边的列表中选择一期需要修改的号码"));
}

// The issues in the history file as it stands on disk.
std::vector<int32_t> stored_issues() {
    // A separate table object opens the file again, so the result shows what was written and not
    // what base_set holds in memory. A file that cannot be opened gives an empty list; field 0 of
    // a row is its issue.
    t_s_dm t;
    t.set_file_name(history_file_name(0));
    if (!t.open()) return {};
    std::vector<int32_t> out;
    for (int32_t r = 1; r <= t.record_count(); ++r) out.push_back(t.row(r).fields[0]);
    return out;
}

TEST_F(draw_window, every_change_is_written_to_the_history_file_at_once) {
    type_into(edit("e_qs"), "2024003");
    type_into(edit("e_zh"), "010203040506");
    type_into(edit("e_spec"), "09");
    click("Button2");
    EXPECT_EQ(stored_issues(), (std::vector<int32_t>{2024001, 2024002, 2024003}));

    select_row(0);
    rec.answers.push_back(answer::yes);
    click("b_delete");
    EXPECT_EQ(stored_issues(), (std::vector<int32_t>{2024002, 2024003}));

    rec.files.push_back(path("more.txt"));
    // An import line is the issue followed by the numbers in column order, here six main numbers
    // and the extra 7, separated by blanks.
    write_file_atomic(path("more.txt"), "2024004 1 2 3 4 5 6 7\n");
    click("b_adddr");
    EXPECT_EQ(stored_issues(), (std::vector<int32_t>{2024002, 2024003, 2024004}));

    // An emptied history is written with the placeholder row; the window shows no row.
    rec.answers.push_back(answer::yes);
    click("Button4");
    EXPECT_EQ(stored_issues(), std::vector<int32_t>{forecast_issue});
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(base_set.is_empty());
}

TEST_F(draw_window, the_window_fits_the_screen_and_the_grid_fills_it) {
    // The fixture's window is closed first, so that it opens anew over the long history imported
    // here.
    w->done(modal_result_ok);
    rec.files.push_back(copy_of_ssq());
    EXPECT_TRUE(import_draws_command(import_mode::replace));
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Precondition of the case: on a large screen the window would fit by itself and the checks
    // below would prove little.
    ASSERT_LE(screen.width(), 1024);  // the offscreen screen is small: 800 x 600
    w->open({});
    QApplication::processEvents();
    const QWidget* back = get<QPushButton>("b_return");
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->width() << "x" << w->height();
    EXPECT_TRUE(w->rect().contains(back->geometry()));
    EXPECT_TRUE(w->rect().contains(grid()->geometry()));

    // One size below and one above the width of 1024 checked before. The layout has to settle
    // before filldrawgrid() measures the grid, hence the event rounds on both sides of it.
    for (const QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
        w->resize(size);
        QApplication::processEvents();
        w->filldrawgrid();
        QApplication::processEvents();
        SCOPED_TRACE(size.width());
        EXPECT_EQ(w->size(), size);
        EXPECT_TRUE(w->rect().contains(back->geometry()));
        // The columns fill the grid's width: no empty band beside them.
        EXPECT_GE(grid()->horizontalHeader()->length(), grid()->viewport()->width() - 1);
        // The newest draw is in view and the top row is whole.
        const int top_row = grid()->rowAt(0);
        EXPECT_EQ(grid()->rowViewportPosition(top_row), 0);
        // Row 3492 is the last of the 3493 imported draws, counted from 0; its lower edge must not
        // pass the bottom of the viewport.
        EXPECT_LE(grid()->rowViewportPosition(3492) + grid()->rowHeight(3492), grid()->viewport()->height());
    }
}

TEST_F(draw_window, enter_in_the_add_fields_adds_the_draw) {
    for (const char* field : {"e_qs", "e_zh", "e_spec"}) {
        const int rows = model()->rowCount();
        // The issue grows with the row count, so each pass adds a new draw and not a repeated one:
        // 2024012, 2024013 and 2024014 for 2, 3 and 4 rows.
        type_into(edit("e_qs"), QString::number(2024010 + rows));
        type_into(edit("e_zh"), "010203040506");
        type_into(edit("e_spec"), "09");
        // The key goes to the edit under test directly, so the case does not depend on which
        // widget holds the focus. An Enter that an edit leaves unhandled would reach the dialog,
        // where it can press a default button.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit(field), &enter);
        EXPECT_EQ(model()->rowCount(), rows + 1) << field;
        EXPECT_TRUE(w->isVisible());  // Enter adds; it does not close the window
    }
}

TEST_F(draw_window, modify_goes_through_the_draw_editor) {
    select_row(0);
    Tf_xgzh* x = f_xgzh();
    // The steps are set up before the click on b_modify, because that click returns only after the
    // editor has closed. The lambda therefore has to press b_ok or b_cancel itself, or the case
    // would hang.
    when_open(x, [x] {
        EXPECT_EQ(x->windowTitle(), "修改开奖号");
        EXPECT_EQ(child<QLineEdit>(x, "e_qs")->text(), "2024001");
        EXPECT_EQ(child<QLineEdit>(x, "e_zh")->text(), "01-02-03-04-05-06");
        EXPECT_EQ(child<QLineEdit>(x, "e_zh")->inputMask(), "00-00-00-00-00-00;_");
        EXPECT_EQ(child<QLineEdit>(x, "e_spec")->text(), "07");
        EXPECT_TRUE(child<QLineEdit>(x, "e_spec")->isVisibleTo(x));
        // Offscreen the window may not become active, and then no widget has the focus; that is
        // accepted too.
        EXPECT_TRUE(child<QLineEdit>(x, "e_qs")->hasFocus() || !QApplication::focusWidget());
        child<QLineEdit>(x, "e_qs")->setText("2024008");
        child<QPushButton>(x, "b_ok")->click();
    });
    click("b_modify");
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(cell(0, 1), "2024002");
    EXPECT_EQ(cell(1, 1), "2024008");  // the changed issue moved behind the other draw
    EXPECT_TRUE(w->history_changed());

    select_row(0);
    when_open(x, [x] { child<QPushButton>(x, "b_cancel")->click(); });
    click("b_modify");
    EXPECT_EQ(cell(0, 1), "2024002");
}

TEST_F(draw_window, import_and_export_buttons) {
    const std::string file = copy_of_ssq();
    rec.files.push_back(file);
    rec.answers.push_back(answer::yes);
    click("b_adddr2");  // "覆盖导入"
    // The caption begins with a blank, and the comparison is exact.
    EXPECT_EQ(rec.log.at(0).caption, " 覆盖方式导入文件");
    ASSERT_EQ(model()->rowCount(), 3493);
    EXPECT_EQ(cell(3492, 1), "2026096");
    EXPECT_EQ(selected_row(), 3493);

    rec.files.push_back(file);
    rec.answers.push_back(answer::yes);
    click("b_adddr");  // "追加导入" of the same file adds nothing
    EXPECT_EQ(model()->rowCount(), 3493);

    // The name is given without an extension; the export adds .txt, as the read below shows.
    rec.files.push_back(path("all"));
    rec.answers.push_back(answer::yes);
    click("b_dc");
    const std::string text = read_file_bytes(path("all.txt"));
    // An exported line is the issue, then each number followed by a blank, then CR LF. That makes
    // 8 + 7 * 3 + 2 = 31 characters, and the 32nd is the first digit of the next line.
    EXPECT_EQ(text.substr(0, 32), "2003001 10 11 12 13 26 28 11 \r\n2");
    // Every chooser starts in the program folder, not where the program was started from.
    ASSERT_FALSE(std::filesystem::equivalent(working_folder(), app_dir()));
    for (const recording_messages::entry& e : rec.log) {
        if (e.kind == "open" || e.kind == "save") {
            EXPECT_EQ(e.folder, app_dir()) << e.caption;
        }
    }
}

TEST_F(draw_window, limit_options_and_close) {
    cpdatainfo.types[0].gxsjq = tgxsjq{1, 7000, 700, 1};
    // The window reads the stored limits when it is shown, so hiding and showing it brings in
    // values set behind its back.
    w->hide();
    w->show();
    EXPECT_TRUE(get<QCheckBox>("cb_gxsjq_limit")->isChecked());
    EXPECT_EQ(get<QSpinBox>("e_over_qs")->value(), 7000);
    EXPECT_EQ(get<QSpinBox>("e_retain_qs")->value(), 700);
    EXPECT_TRUE(get<QCheckBox>("cb_gxsjq_overjq")->isChecked());
    EXPECT_EQ(get<QSpinBox>("e_over_qs")->maximum(), 30000);
    // A click on a check box is written to the settings at once, without waiting for the window to
    // close.
    get<QCheckBox>("cb_gxsjq_limit")->click();
    EXPECT_FALSE(get<QSpinBox>("e_over_qs")->isEnabled());
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_limit, 0);
    get<QCheckBox>("cb_gxsjq_overjq")->click();
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_overjq, 0);

    click("b_return");
    EXPECT_EQ(w->result(), modal_result_ok);
    EXPECT_EQ(rebuilds, 1);  // closing rebuilds the working set, changed or not
    EXPECT_FALSE(w->isVisible());
}

TEST_F(draw_window, run_waits_for_return_and_tells_whether_the_history_changed) {
    // This close still runs the fixture's callback, so the counter is set back to 0 after it.
    w->done(modal_result_ok);  // the window the fixture opened without waiting
    rebuilds = 0;
    int own_rebuilds = 0;
    when_open(w, [this] {
        rec.answers.push_back(answer::yes);
        select_row(0);
        click("b_delete");
        click("b_return");
    });
    // run() blocks until the window closes; the steps queued above delete a draw and press the
    // return button in the meantime.
    const draw_maintenance_result r = Tf_gxsjq::run({[&own_rebuilds] { ++own_rebuilds; }});
    EXPECT_TRUE(r.history_changed);
    EXPECT_EQ(own_rebuilds, 1);  // the caller's rebuild, not the one of an earlier request
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(issues(), std::vector<int32_t>{2024002});

    when_open(w, [this] { click("b_return"); });
    // Nothing is changed this time, so the answer is false although the run before changed the
    // history: the flag belongs to one opening.
    EXPECT_FALSE(Tf_gxsjq::run({}).history_changed);  // no rebuild given: the plain rebuild of work_set
    EXPECT_EQ(work_set.record_count(), 1);
    // work_set is global, so the rows rebuilt here are dropped before the next case.
    work_set.reset();
}

TEST_F(draw_window, the_stored_counts_show_while_the_limit_is_off_and_are_kept_when_it_is_switched_on) {
    cpdatainfo.types[0].gxsjq = tgxsjq{0, 3000, 300, 0};
    w->hide();
    w->show();
    EXPECT_FALSE(get<QCheckBox>("cb_gxsjq_limit")->isChecked());
    EXPECT_FALSE(get<QSpinBox>("e_over_qs")->isEnabled());
    EXPECT_EQ(get<QSpinBox>("e_over_qs")->value(), 3000);
    EXPECT_EQ(get<QSpinBox>("e_retain_qs")->value(), 300);
    // Switching the limit on must not overwrite the counts with defaults: 3000 and 300 stay as
    // stored.
    get<QCheckBox>("cb_gxsjq_limit")->click();
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_limit, 1);
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.i_gxsjq_over_qs, 3000);
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.i_gxsjq_retain_qs, 300);
}

TEST_F(draw_window, a_type_without_extras_hides_the_extra_edit) {
    w->hide();
    // The type and its draws are exchanged while the window is hidden; the next show then takes
    // labels, mask and columns from the new type.
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    base_set.clear(false);
    put(2004001, {1, 2, 3});
    w->show();
    EXPECT_FALSE(edit("e_spec")->isVisibleTo(w));
    EXPECT_FALSE(get<QLabel>("l_spec")->isVisibleTo(w));
    EXPECT_EQ(model()->columnCount(), 5);
    EXPECT_EQ(get<QLabel>("l_zh")->text(), "位");
    type_into(edit("e_qs"), "2004002");
    // Each position takes one digit here, so 905 is read as 9, 0 and 5. They land in columns 2, 3
    // and 4 and are shown as 09, 00 and 05.
    type_into(edit("e_zh"), "905");
    click("Button2");
    EXPECT_TRUE(rec.log.empty()) << rec.texts().front();
    EXPECT_EQ(cell(1, 2), "09");
    EXPECT_EQ(cell(1, 4), "05");
}

TEST_F(draw_window, the_picture_dialog_builds_a_draw_by_clicks) {
    Tf_addsj* d = f_addsj();
    const auto number = [d](int n) { return child<QLabel>(d, ("label" + std::to_string(n)).c_str()); };
    const auto slot = [d](int n) { return child<QLabel>(d, ("slot" + std::to_string(n)).c_str()); };
    // Capturing by reference is sound because the click on b_picadd, which runs these steps,
    // returns before the captured locals go out of scope.
    when_open(d, [&] {
        EXPECT_TRUE(number(40)->isVisibleTo(d));
        EXPECT_EQ(number(40)->text(), "40");
        EXPECT_TRUE(slot(7)->isVisibleTo(d));
        EXPECT_FALSE(slot(8)->isVisibleTo(d));
        // 34 is refused. The other first six, 9 3 33 1 2 4, fill the main slots and are shown
        // sorted as 01 02 03 04 09 33; the seventh accepted press, 12, becomes the extra number in
        // slot 7.
        for (int n : {9, 3, 34, 33, 1, 2, 4, 12}) press(number(n));
        EXPECT_EQ(d->label_colour(34), Tf_addsj::number_colour);  // refused: above the main range
        EXPECT_EQ(d->label_colour(9), Tf_addsj::chosen_colour);
        EXPECT_EQ(slot(1)->text(), "01");
        EXPECT_EQ(slot(6)->text(), "33");
        EXPECT_EQ(slot(7)->text(), "12");
        child<QLineEdit>(d, "e_qs")->setText("2024005");
        child<QPushButton>(d, "b_add")->click();
    });
    // b_picadd is hidden until the group is double clicked.
    double_click_add_group();
    click("b_picadd");
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(cell(2, 1), "2024005");
    EXPECT_EQ(cell(2, 2), "01");
    EXPECT_EQ(cell(2, 8), "12");
    EXPECT_TRUE(w->history_changed());
}

TEST_F(draw_window, the_picture_dialog_hands_back_the_stored_draw_and_nothing_on_cancel) {
    Tf_addsj* d = f_addsj();
    when_open(d, [d] { child<QPushButton>(d, "b_cancel")->click(); });
    EXPECT_FALSE(Tf_addsj::run({}));
    when_open(d, [d] {
        for (int n : {1, 2, 3, 4, 5, 6, 7}) press(child<QLabel>(d, ("label" + std::to_string(n)).c_str()));
        child<QLineEdit>(d, "e_qs")->setText("2024002");
        child<QPushButton>(d, "b_add")->click();  // mode 1 changes the stored draw
    });
    const auto changed = Tf_addsj::run({.mode = 1});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->issue, 2024002);
    EXPECT_EQ(changed->numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // Issue 2024002 was stored already and has been changed in place, so no record was added.
    EXPECT_EQ(base_set.record_count(), 2);
}

// A click at x inside the edit, then the keys typed.
void click_and_type(QLineEdit* e, int x, const QString& keys) {
    const QPointF at(x, e->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, e->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, e->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(e, &release);
    for (const QChar c : keys) {
        // The key code is computed from the digit, so only the characters 0 to 9 may be passed. An
        // empty string leaves just the click.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &key);
    }
}

TEST(edit_masks, a_click_into_an_empty_masked_edit_types_from_its_first_blank) {
    QWidget window;
    auto* e = new QLineEdit(&window);
    e->setGeometry(0, 0, 200, 24);
    set_edit_mask(e, "!9999999;1;_");
    window.show();
    // x = 100 is the middle of a 200 pixel edit, far to the right of the first blank. Without the
    // cursor being moved back the digits would start in the middle of the mask.
    click_and_type(e, 100, "2024001");
    EXPECT_EQ(e->text().toStdString(), "2024001");

    // Half filled: a click past the typed digits continues after them; a click on a typed digit
    // stays where it is.
    set_edit_mask(e, "!99-99-99;1;_");
    e->setText("0102");
    click_and_type(e, 190, "03");
    EXPECT_EQ(e->text().toStdString(), "01-02-03");
    e->setCursorPosition(0);
    // x = 2 lies on the first typed digit, so the cursor stays at 0. No keys are sent, as only the
    // position matters.
    click_and_type(e, 2, "");
    EXPECT_EQ(e->cursorPosition(), 0);
}

// The leading ! and the middle field are dropped, each 9 becomes Qt's optional digit 0, and the
// blank character is kept. A mask without positions becomes an empty string, which for QLineEdit
// means no mask.
TEST(edit_masks, vcl_masks_become_qt_masks) {
    EXPECT_EQ(qt_input_mask("!9999999;1;_"), "0000000;_");
    EXPECT_EQ(qt_input_mask("!99-99;1;_"), "00-00;_");
    EXPECT_EQ(qt_input_mask("!9-9-9;1;_"), "0-0-0;_");
    EXPECT_EQ(qt_input_mask("!;1;_"), "");
}

}  // namespace
