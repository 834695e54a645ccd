// The shared Qt text helpers: Chinese text both ways, and the two kinds of named buttons, which
// differ in whether Enter in a dialog presses them.
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/ui/qt_text.h"

namespace {

TEST(qt_text, utf8_text_goes_to_qt_and_back_unchanged) {
    const std::string text = "投注结果：共3注";
    EXPECT_EQ(q(text).size(), 8);  // characters, not bytes
    EXPECT_EQ(ss(q(text)), text);
    EXPECT_TRUE(q(std::string_view()).isEmpty());
}

TEST(qt_text, buttons_carry_caption_name_and_hint_and_only_named_button_is_auto_default) {
    QDialog dialog;
    QPushButton* plain = button("确定", "b_ok", &dialog, "保存并关闭");
    QPushButton* entered = named_button("取消", "b_cancel", &dialog);
    EXPECT_EQ(plain->text(), "确定");
    EXPECT_EQ(plain->objectName(), "b_ok");
    EXPECT_EQ(plain->toolTip(), "保存并关闭");
    EXPECT_FALSE(plain->autoDefault());
    EXPECT_EQ(entered->objectName(), "b_cancel");
    EXPECT_TRUE(entered->autoDefault());  // Qt's default for a button in a dialog
    EXPECT_EQ(named(new QPushButton(&dialog), QString("b_%1").arg(3))->objectName(), "b_3");
}

}  // namespace
