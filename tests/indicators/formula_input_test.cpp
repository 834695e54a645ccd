// "辅助输入" and "添加自定义指标" without a display: the operator list, building a formula by
// clicks, what OK gives back, and the checks of the custom-indicator dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/indicator_sets.h"
#include "formula/evaluation_context.h"
#include "indicators/formula_input.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"

namespace {

// The token takes 18 places before its description: "+" is followed by 17 blanks, and "ylz_limit"
// with its 9 letters by 9.
TEST(formula_tokens, forty_two_lines_each_token_padded_to_eighteen) {
    ASSERT_EQ(formula_tokens.size(), 42u);
    EXPECT_EQ(formula_token_line(formula_tokens.front()), "+                 加");
    EXPECT_EQ(formula_token_line(formula_tokens[27]), "ylz_limit         取某指标的限制型遗漏值");
    EXPECT_EQ(formula_tokens.back().token, "jgf");
    // A list line must give back its own token, since a click on the list only has the line's text
    // to go by.
    for (const formula_token& t : formula_tokens) EXPECT_EQ(token_of_line(formula_token_line(t)), t.token);
}

// Replaces the global indicator sets by two small system sets, so the tree has known nodes, and
// provides two draws so that formulas can be evaluated.
class formula_input : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_sets_ = indicator_sets;
        indicator_sets = {};
        indicator_sets.add_system_set("常用").add("z_hz", "和值");
        indicator_sets.add_system_set("蓝号").add("f_num1", "蓝号一");
        use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}});
        // Comes after use_draws, because the context is prepared from the draws.
        prepare_evaluation_context();
    }
    // The sets are global, so the saved copy goes back before the base fixture is taken down.
    void TearDown() override {
        indicator_sets = saved_sets_;
        work_set_fixture::TearDown();
    }
    recording_messages rec;

private:
    tzbcollect saved_sets_;
};

// Appending adds no separator, and accept does the only cleaning: lower case and no blanks.
TEST_F(formula_input, clicks_append_tokens_and_codes_and_ok_gives_lower_case_without_blanks) {
    formula_input_model m;
    m.set_text("stale");
    // Starting the dialog drops the text left over from earlier use.
    m.start();
    EXPECT_EQ(m.text(), "");
    ASSERT_EQ(m.tree().size(), 2u);
    EXPECT_EQ(m.tree()[1].pairs[0].code, "f_num1");
    m.append(token_of_line(formula_token_line(formula_tokens[12])));  // "if"
    // The first index is the set and the second the pair within it; the pair's code is appended,
    // so "if" becomes "ifz_hz".
    m.select(0, 0);
    EXPECT_EQ(m.text(), "ifz_hz");
    // Without a pair index the click is on a set, which has no code, and the text stays as it is.
    m.select(1, std::nullopt);  // a set's own node
    EXPECT_EQ(m.text(), "ifz_hz");
    m.set_text("Z_HZ + Max(Z_NUM1, 3)");
    EXPECT_EQ(m.accept(), "z_hz+max(z_num1,3)");
}

TEST_F(formula_input, the_custom_indicator_dialog_refuses_what_it_cannot_store) {
    custom_indicator_model m;
    m.start({.caption = "修改自定义指标", .formula = "z_hz", .name = "和值"});
    EXPECT_EQ(m.caption(), "修改自定义指标");
    struct row {
        const char* formula;
        const char* message;
    };
    // Blanks alone count as empty. A null message means that one message is expected but its
    // wording is left open, as for the missing bracket.
    for (const row& r : {row{"", "自定义公式不能为空"}, row{"  ", "自定义公式不能为空"}, row{"(z_hz", nullptr},
                         row{"z_hz+", "无权限使用该指标，或指标有误"}}) {
        // Each row expects exactly one message, so the recorder is emptied first.
        rec.clear();
        m.set_formula(r.formula);
        EXPECT_FALSE(m.accept()) << r.formula;
        ASSERT_EQ(rec.texts().size(), 1u) << r.formula;
        if (r.message) {
            EXPECT_EQ(rec.texts()[0], r.message);
        }
    }
    rec.clear();
    // The accepted formula loses its inner blanks as well as the outer ones, while the name is
    // still the one given to start.
    m.set_formula(" z_hz % 3 ");
    const auto ok = m.accept();
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->formula, "z_hz%3");
    EXPECT_EQ(ok->name, "和值");
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(formula_input, the_formula_dialog_fills_the_custom_indicator_formula) {
    custom_indicator_model m;
    m.start({.formula = "z_hz", .name = "和值"});
    {
        // The block ends the cancelling answer before the next one is put in place. A cancel
        // returns false and leaves the formula as it was.
        provided_request<formula_input_request> cancelled([](const formula_input_request&) { return std::nullopt; });
        EXPECT_FALSE(m.formula_input());
        EXPECT_EQ(m.formula(), "z_hz");
    }
    // The typed text arrives with blanks around it and is stored without them.
    provided_request<formula_input_request> typed([](const formula_input_request&) {
        return std::optional<formula_input_result>(formula_input_result{" z_kd "});
    });
    EXPECT_TRUE(m.formula_input());
    EXPECT_EQ(m.formula(), "z_kd");
}

}  // namespace
