// The common-combination list, its entry dialog and 指标加工, driven as the user drives them;
// saved lists reach the style file. With ORVANTA_SCREENSHOTS set they leave pictures there.
#include "trend/ui/tf_regularzbzhset.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "trend/combination_dialogs.h"
#include "trend/trend_page_files.h"

namespace {

// Exercises the list dialog, its entry dialog, the indicator wrapping dialog and the style file
// helpers through their own widgets. The dialogs are shared instances, so the steps are handed to
// when_open before the call that shows a dialog, because that call returns only after the dialog
// has closed. The result of a dialog's run is then compared with what the steps typed or moved.
// Messages go to a recorder, whose log is checked as a whole at the end.
Tf_regularzbzh* entry_dialog() { return shared_instance<Tf_regularzbzh>(); }

}  // namespace

TEST(combination_dialogs_ui, list_edits_need_a_selection_and_moves_stop_at_the_ends) {
    recording_messages rec;
    Tf_regularzbzhset* d = shared_instance<Tf_regularzbzhset>();
    auto* list = child<QListWidget>(d, "lb_zbzhfx_style");
    when_open(d, [&] {
        // Clearing the selection alone can leave a current row, so the current item is dropped as
        // well.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        child<QPushButton>(d, "b_zbzhfx_modify")->click();
        child<QPushButton>(d, "b_zbzhfx_delete")->click();
        child<QPushButton>(d, "Button3")->click();
        child<QPushButton>(d, "Button4")->click();
        // 上移 on the first line does nothing.
        list->setCurrentRow(0);
        child<QPushButton>(d, "Button3")->click();
        EXPECT_EQ(list->item(0)->text(), "前三        z_num1 z_num2 z_num3");
        // The current row travels with the moved line, so the same text is expected at row 1 and
        // 后三 is now on top.
        child<QPushButton>(d, "Button4")->click();
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(list->item(1)->text(), "前三        z_num1 z_num2 z_num3");
        // 添加 through the entry dialog.
        Tf_regularzbzh* e = entry_dialog();
        // The steps for the entry dialog are set up before 添加 is clicked, because the click does
        // not return until that dialog closes.
        when_open(e, [e] {
            EXPECT_EQ(e->windowTitle(), "添加常用指标组合");
            child<QLineEdit>(e, "Edit1")->setText(" 和值 ");
            child<QLineEdit>(e, "Edit2")->setText("z_hz  z_kd ");
            save_with_dialog(*e, nullptr, "f_regularzbzh.png");
            child<QPushButton>(e, "b_ok")->click();
        });
        child<QPushButton>(d, "b_zbzhfx_add")->click();
        // 修改 shows the selected line's name and codes.
        list->setCurrentRow(0);
        when_open(e, [e] {
            EXPECT_EQ(e->windowTitle(), "修改常用指标组合");
            EXPECT_EQ(child<QLineEdit>(e, "Edit1")->text(), "后三");
            EXPECT_EQ(child<QLineEdit>(e, "Edit2")->text(), "z_num4 z_num5");
            child<QLineEdit>(e, "Edit1")->setText("后二");
            child<QPushButton>(e, "b_ok")->click();
        });
        child<QPushButton>(d, "b_zbzhfx_modify")->click();
        save_with_dialog(*d, nullptr, "f_regularzbzhset.png");
        child<QPushButton>(d, "Button1")->click();
    });
    // The two starting lines use different gaps between name and codes; the untouched gap of 后三
    // has only three spaces.
    const auto lines = Tf_regularzbzhset::run({"前三        z_num1 z_num2 z_num3", "后三   z_num4 z_num5"});
    ASSERT_TRUE(lines);
    // The order follows from the move down and the addition at the end. The name " 和值 " loses its
    // outer blanks and is followed by eight spaces, while the codes lose only the trailing blank
    // and keep the double one inside.
    EXPECT_EQ(*lines, (std::vector<std::string>{"后二        z_num4 z_num5", "前三        z_num1 z_num2 z_num3",
                                                "和值        z_hz  z_kd"}));
    // Four texts in click order, one for each button pressed without a selection. The later 上移 on
    // the first line adds none, or this exact comparison would fail.
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{
                               common_combination_modify_unselected_text, common_combination_delete_unselected_text,
                               common_combination_up_unselected_text, common_combination_down_unselected_text}));

    // Cancel gives nothing back.
    when_open(d, [d] { child<QPushButton>(d, "Button2")->click(); });
    EXPECT_FALSE(Tf_regularzbzhset::run({"x  y"}));
}

TEST(combination_dialogs_ui, indicator_wrapping_by_the_chosen_item) {
    Tf_zbcook* d = shared_instance<Tf_zbcook>();
    const std::vector<std::pair<QString, std::string>> cases{
        {"除10余数（尾数）", "(z_hz)%10"}, {"遗漏的尾", "ylz(z_hz)%10"}, {"随便写的", "z_hz"}};
    // The third text has no wrapping of its own, so the formula comes back bare, yet the text is
    // still returned as the second value.
    for (const auto& [item, wrapped] : cases) {
        when_open(d, [d, item] {
            child<QComboBox>(d, "cb_style")->setCurrentText(item);
            save_with_dialog(*d, nullptr, "f_zbcook.png");
            child<QPushButton>(d, "b_ok")->click();
        });
        const auto r = Tf_zbcook::run("z_hz");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->first, wrapped);
        EXPECT_EQ(r->second, item.toStdString());
    }
}

TEST(combination_dialogs_ui, style_lines_are_written_whole_or_not_at_all) {
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/zbzhxt_3.txt";
    save_style_lines(file, {"前三        z_num1 z_num2 z_num3", "后三        z_num4"});
    // The file holds GBK bytes, and the last line ends in CR LF too.
    EXPECT_EQ(read_file_bytes(file), utf8_to_gbk("前三        z_num1 z_num2 z_num3\r\n后三        z_num4\r\n"));
    // The closing line break does not count as a third, empty line.
    EXPECT_EQ(load_style_lines(file).size(), 2u);
    // A folder that is not there: the error names the file and nothing is written.
    EXPECT_ANY_THROW(save_style_lines(folder.path().toStdString() + "/none/zbzhxt_3.txt", {"x"}));
}
