#pragma once
// The prediction-formula interpreter: strictly left-to-right integer arithmetic over indicator
// codes, with brackets, back-references such as [-1]z_hz and eleven functions, read character by
// character on the current row of active_work_set(). A malformed text gives false and a Chinese
// message in errmsg; overflow, division, conversion and range errors are raised to the caller.
//
// The cursor of the working set is back on its row after every call that returns (true or
// false); a raised error leaves it where the error happened, so callers that catch put it back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/indicators/indicator_fn.h"

// Saved running values and operator codes of the open brackets: 11 slots, so at most five
// brackets can be open at once. Overfull and empty access raise range_error.
class tmystack {
public:
    static constexpr int capacity = 11;

    void push(int32_t v);
    int32_t pop();
    void clear() { top_ = -1; }
    bool empty() const { return top_ < 0; }

private:
    std::array<int32_t, capacity> slots_{};
    int top_ = -1;
};

class tgs {
public:
    // Evaluates text on the current draw. True with the value; false with the reason in errmsg
    // and, except for an empty text or a bad first character, the running value reached so far.
    // errmsg keeps its old content on success.
    bool calc(std::string_view text, int32_t& value);

    std::string errmsg;

private:
    enum class step : uint8_t {
        first_operand,
        number,
        name,
        operator_char,
        back_reference,
        open_bracket,
        close_bracket,
        function_call,
        finish
    };

    char at() const { return text_[position_]; }
    bool at_end() const { return position_ >= text_.size(); }
    std::string_view token() const;

    step fail(const std::string& message);
    step read_first_operand();
    step read_number();
    step read_name();
    step read_operator();
    step read_back_reference();
    step open_bracket();
    step close_bracket();
    step call_function();
    step finish();

    void apply(int32_t code);
    void return_to_start();
    int32_t indicator_value();

    // Marks a name of the text not looked up yet (no indicator function has this address).
    static int32_t unresolved_name_marker() { return 0; }
    static constexpr indicator_fn unresolved_name = &unresolved_name_marker;

    std::string text_;
    std::size_t token_start_ = 0;  // where the current number or name began (0-based)
    std::size_t position_ = 0;     // the character being read (0-based)
    int32_t start_row_ = 0;        // row the calculation started on; back-references return to it
    int32_t pending_ = 0;          // operator code waiting for its right operand, 0 = none
    int32_t running_ = 0;          // value so far at the current bracket level
    int32_t operand_ = 0;          // value of the last operand read
    bool back_reference_ = false;  // the cursor stands on a back-referenced draw
    bool ok_ = true;
    bool value_reached_ = false;  // false while nothing has been read
    tmystack stack_;
    // For a text calculated again: the fixed indicator of the name that starts at each position
    // (nullptr: not a fixed code), so a repeated formula looks its names up once.
    std::vector<indicator_fn> names_;
};

// The one shared interpreter of the program.
tgs& formula_calc();

// Points formula_value_hook (the indicator library's door to formula text) at a fresh interpreter.
// Part of preparing the evaluation context; nothing installs it lazily.
void install_tgs_formula_hook();
