// Dialog slots: an unprovided slot opens nothing and answers nothing; a provided one is called
// with the request and can be taken away again.
#include <gtest/gtest.h>

#include "shell/dialog_slots.h"
#include "shell/wait_box.h"
#include "support/shell/provided_slot.h"

namespace {

// Each test puts its own handler, or nullptr, into a dialog slot through a provided_slot guard and
// then drives the slot, directly or through show_wait. The slots outlive the guards, so the guards
// stand in blocks: leaving a block gives the slot back its earlier handler before the next check.
TEST(dialog_slots, unprovided_slots_answer_nothing_and_provided_ones_are_called) {
    provided_slot none(formula_input_dialog(), nullptr);
    EXPECT_FALSE(formula_input_dialog().available());
    EXPECT_FALSE(formula_input_dialog().run({}).has_value());

    int calls = 0;
    {
        provided_slot input(formula_input_dialog(), [&](const formula_input_request&) {
            ++calls;
            return std::optional<formula_input_result>(formula_input_result{"z_hz"});
        });
        EXPECT_TRUE(formula_input_dialog().available());
        EXPECT_EQ(formula_input_dialog().run({})->formula, "z_hz");
    }
    // `none` is still alive here, so the handler put back is its nullptr and the slot is
    // unavailable again.
    EXPECT_FALSE(formula_input_dialog().available());  // the guard put back what was there
    EXPECT_EQ(calls, 1);
}

TEST(dialog_slots, show_wait_goes_to_the_wait_box_slot) {
    std::vector<std::string> texts;
    {
        provided_slot box(wait_box_window(), [&](const std::string& t) { texts.push_back(t); });
        show_wait("正保存配置...");
        show_wait("");
    }
    provided_slot none(wait_box_window(), nullptr);
    show_wait("无人接收");
    EXPECT_EQ(texts, (std::vector<std::string>{"正保存配置...", ""}));
}

TEST(dialog_slots, every_slot_is_listed_once_with_its_owner) {
    std::vector<std::string> names;
    for (const dialog_slot_base* s : dialog_slots()) {
        names.push_back(s->name());
        EXPECT_STRNE(s->owner(), "") << s->name();
    }
    // Whole vectors are compared, so the order counts too, and a slot added, dropped or listed
    // twice fails here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"f_fzsr", "f_zbpxz", "f_getchoiceextend_plus", "f_formwait", "f_jgcl", "f_bh",
                                        "f_zntj", "f_searchcond", "f_tjfz", "f_zh", "f_chart_set", "f_fxd"}));
}

}  // namespace
