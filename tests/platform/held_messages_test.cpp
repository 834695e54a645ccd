// The sink for the times no box may open: it keeps the boxes for later, answers every question as
// Enter or Esc would, and hands the kept boxes on in their order.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/held_messages.h"
#include "support/platform/recording_messages.h"

namespace {

using box = held_messages::box;

TEST(held_messages, keeps_the_boxes_answers_with_the_default_and_shows_them_later_in_order) {
    recording_messages shown;
    std::vector<box> kept;
    {
        held_messages held;
        const scoped_message_sink quiet(&held);
        show_message("缺少高级条件的相关文件。");
        EXPECT_TRUE(ask_yes_no("继续吗？", "提示", answer::yes));
        EXPECT_FALSE(ask_yes_no("覆盖吗？"));
        EXPECT_EQ(ask_yes_no_cancel("保存吗？"), answer::cancel);
        EXPECT_EQ(messages().choose_open_file("打开文件", "文本文件(*.txt)|*.txt", "/"), std::nullopt);
        EXPECT_EQ(messages().choose_save_file("保存文件", "文本文件(*.txt)|*.txt", "/"), std::nullopt);
        show_message("vava中缺少常用指标的相关文件。", "说明");
        kept = held.take();
        EXPECT_TRUE(held.boxes().empty());
    }
    EXPECT_TRUE(shown.log.empty());  // nothing reached the sink installed before
    EXPECT_EQ(&messages(), &shown);  // which is back after the scope
    EXPECT_EQ(kept,
              (std::vector<box>{{"缺少高级条件的相关文件。", "提示"}, {"vava中缺少常用指标的相关文件。", "说明"}}));

    show_messages(kept);
    ASSERT_EQ(shown.log.size(), 2u);
    EXPECT_EQ(shown.texts(), (std::vector<std::string>{"缺少高级条件的相关文件。", "vava中缺少常用指标的相关文件。"}));
    EXPECT_EQ(shown.log[1].caption, "说明");
}

TEST(held_messages, each_box_is_written_to_the_log_as_it_comes) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    held_messages held(log);
    held.show_message("缺少自定义指标集的相关文件。", "提示");
    held.ask_yes_no("是否退出本软件？", "关闭软件确认", answer::no);  // a question is answered, not logged
    std::rewind(log);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    EXPECT_EQ(std::string(line), "message not shown: 缺少自定义指标集的相关文件。\n");
    EXPECT_EQ(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);
}

}  // namespace
