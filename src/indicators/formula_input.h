#pragma once
// The formula input dialog "辅助输入" (f_fzsr) and the custom-indicator dialog "添加自定义指标"
// (f_addselfzb) without their widgets. The first builds a formula from typed text, clicked
// operators and functions and clicked indicators, and gives it back without blanks and in lower
// case; the second asks for a custom indicator's formula and name.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "indicators/indicator_dialogs.h"
#include "shell/indicator_picker.h"

struct formula_token {
    std::string_view token;
    std::string_view description;
};
inline constexpr std::size_t formula_token_count = 42;
// The lines of "运算符及函数", in order.
extern const std::array<formula_token, formula_token_count> formula_tokens;
// A line of the list: the token padded with blanks to 18 characters, then its description.
std::string formula_token_line(const formula_token& t);
// The token of a line: its text before the first blank.
std::string token_of_line(std::string_view line);

class formula_input_model {
public:
    // On show: the tree of the system indicator sets, an empty formula.
    void start();
    const std::vector<picker_indicator_set>& tree() const { return tree_; }

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    // A clicked line of the list or indicator of the tree: its token or code at the end of the text.
    void append(std::string_view token) { text_ += token; }
    // Selecting a node: an indicator appends its code; a set's own node (no pair) appends nothing.
    void select(std::size_t set, std::optional<std::size_t> pair);
    // "确定": the text without blanks, ASCII letters in lower case.
    std::string accept();

private:
    std::vector<picker_indicator_set> tree_;
    std::string text_;
};

class custom_indicator_model {
public:
    void start(const custom_indicator_request& request);
    const std::string& caption() const { return caption_; }
    const std::string& formula() const { return formula_; }
    const std::string& name() const { return name_; }
    void set_formula(std::string f) { formula_ = std::move(f); }
    void set_name(std::string n) { name_ = std::move(n); }

    // "辅助输入": the formula dialog's formula, trimmed, becomes the formula. False when that dialog
    // is not there or was cancelled.
    bool formula_input();
    // "确定": the formula loses its blanks; it must pass the text check ("自定义公式不能为空",
    // "不能有空格", unmatched brackets) and compile on the current draw, else the user has been told
    // why and nothing is given (the dialog stays open).
    std::optional<custom_indicator_result> accept();

private:
    std::string caption_;
    std::string formula_;
    std::string name_;
};
