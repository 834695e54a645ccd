// Dialogs asked for by request type: one nobody provided opens nothing and answers nothing; a
// provided one is called with the request and can be taken away again; every request type used
// is known by its name, provided or not.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/dialog_requests.h"
#include "shell/wait_box.h"
#include "support/platform/provided_request.h"

namespace {

bool known_as(const std::string& name, bool provided) {
    const auto known = program_requests().known();
    return std::any_of(known.begin(), known.end(),
                       [&](const request_hub::known_request& k) { return k.name == name && k.provided == provided; });
}

TEST(dialog_requests, unprovided_requests_answer_nothing_and_provided_ones_are_called) {
    provided_request<formula_input_request> none(nullptr);
    EXPECT_FALSE(is_provided<formula_input_request>());
    EXPECT_FALSE(ask(formula_input_request{}).has_value());
    EXPECT_TRUE(known_as("formula_input", false));

    int calls = 0;
    {
        provided_request<formula_input_request> input([&](const formula_input_request&) {
            ++calls;
            return std::optional<formula_input_result>(formula_input_result{"z_hz"});
        });
        EXPECT_TRUE(is_provided<formula_input_request>());
        EXPECT_EQ(ask(formula_input_request{})->formula, "z_hz");
        EXPECT_TRUE(known_as("formula_input", true));
    }
    EXPECT_FALSE(is_provided<formula_input_request>());  // the guard put back what was there
    EXPECT_EQ(calls, 1);
}

TEST(dialog_requests, an_unprovided_request_answers_the_empty_answer_of_its_type) {
    provided_request<condition_group_request> none(nullptr);
    EXPECT_FALSE(ask(condition_group_request{.caption = "条件分组", .lines = {"a"}}));
    provided_request<series_analysis_request> no_window(nullptr);
    ask(series_analysis_request{.formula = "z_hz"});  // nothing opens, nothing throws
}

TEST(dialog_requests, show_wait_goes_to_the_wait_box) {
    std::vector<std::string> texts;
    {
        provided_request<wait_box_request> box([&](const wait_box_request& r) { texts.push_back(r.text); });
        show_wait("正保存配置...");
        show_wait("");
    }
    provided_request<wait_box_request> none(nullptr);
    show_wait("无人接收");
    EXPECT_EQ(texts, (std::vector<std::string>{"正保存配置...", ""}));
}

TEST(dialog_requests, every_request_type_used_is_known_once_by_its_name) {
    std::vector<std::string> names;
    for (const auto& k : program_requests().known()) names.push_back(k.name);
    for (const char* name : {"formula_input", "series_analysis", "wait_box", "interval_view", "transform",
                             "recommendation", "condition_search"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

}  // namespace
