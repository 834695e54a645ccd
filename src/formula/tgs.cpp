#include "formula/tgs.h"

#include <array>
#include <limits>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/indicators/formula_value_hook.h"
#include "formula/codes/indicator_codes.h"
#include "formula/tgs_functions.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

tgs& formula_calc() {
    static tgs value;
    return value;
}

namespace {

const std::string msg_empty = "你还未输入公式";
const std::string msg_first = "公式开头只能是指标或数据或括号";
const std::string msg_number = "数值型数据不能是字符，或者指标名开头不能是数字";
const std::string msg_open = "\"(\"后应接数据或指标";
const std::string msg_operator = "运算符号后只能接指标或数据或括号";
const std::string msg_close = "括号不匹配或位置不当";
const std::string msg_back_reference = "＂[＂没有＂]＂匹配";
const std::string msg_after_back_reference = "＂]＂后应接指标";
const std::string msg_no_function = "函数不存在";
const std::string msg_function_body = "函数体不正确,括号不匹配";
const std::string msg_after_function = "函数体后只能接运算符或括号";

// Function arguments and omission counts nest interpreters on the machine stack; a text built to
// nest them without end gets a range error rather than a stack overflow.
constexpr int max_nesting = 200;
thread_local int nesting = 0;

class nesting_guard {
public:
    nesting_guard() {
        if (nesting >= max_nesting) throw range_error("公式嵌套层数过多");
        ++nesting;
    }
    ~nesting_guard() { --nesting; }
    nesting_guard(const nesting_guard&) = delete;
    nesting_guard& operator=(const nesting_guard&) = delete;
};

constexpr std::string_view operator_chars = "+-*/%!&#><=";

// Operator codes as the bracket stack keeps them: none 0, then the operators in this order; 0 for
// any other character. A table, since the reader asks for every character of a name.
constexpr std::array<uint8_t, 256> operator_codes = [] {
    std::array<uint8_t, 256> codes{};
    for (std::size_t i = 0; i < operator_chars.size(); ++i)
        codes[static_cast<uint8_t>(operator_chars[i])] = static_cast<uint8_t>(i + 1);
    return codes;
}();

int32_t operator_code(char c) { return operator_codes[static_cast<uint8_t>(c)]; }

bool is_operator_char(char c) { return operator_codes[static_cast<uint8_t>(c)] != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A decimal integer with at most one leading sign, as the number and back-reference texts are
// converted; anything else, or a value beyond 32 bits, is a conversion error.
int32_t to_int32(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw conversion_error("'" + std::string(text) + "' 不是有效的整数");
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) throw conversion_error("'" + std::string(text) + "' 不是有效的整数");
        v = v * 10 + (text[i] - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            throw conversion_error("'" + std::string(text) + "' 不是有效的整数");
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) throw conversion_error("'" + std::string(text) + "' 不是有效的整数");
    return static_cast<int32_t>(v);
}

// "!" reduces R by P while P < R. For P > 0 that lands R in 1..P in one step. A right operand 0
// would loop for ever on a positive R: refused like a division by zero. A negative P below R grows
// R until it overflows, so that is raised at once.
int32_t tgs_cyclic_reduce(int32_t r, int32_t p) {
    if (p >= r) return r;  // the loop does not run
    if (p == 0) throw division_error("除数为零");
    if (p > 0) return (r - 1) % p + 1;
    throw overflow_error("整数溢出");
}

}  // namespace

void tmystack::push(int32_t v) {
    if (top_ + 1 >= capacity) throw range_error("括号嵌套超出范围");
    slots_[static_cast<std::size_t>(++top_)] = v;
}

int32_t tmystack::pop() {
    if (top_ < 0) throw range_error("括号栈为空");
    return slots_[static_cast<std::size_t>(top_--)];
}

bool tgs::calc(std::string_view text, int32_t& value) {
    require_evaluation_context();
    nesting_guard guard;
    stack_.clear();
    if (text == text_) {
        // The same text again: its indicator names are looked up once and kept by position.
        if (names_.size() != text_.size()) names_.assign(text_.size(), unresolved_name);
    } else {
        text_.assign(text);
        names_.clear();
    }
    if (text_.empty()) {
        errmsg = msg_empty;
        return false;
    }
    token_start_ = 0;
    position_ = 0;
    running_ = 0;
    operand_ = 0;
    pending_ = 0;
    back_reference_ = false;
    ok_ = true;
    value_reached_ = true;
    start_row_ = active_work_set().rec_no();

    step s = step::first_operand;
    while (s != step::finish) {
        switch (s) {
        case step::first_operand: s = read_first_operand(); break;
        case step::number: s = read_number(); break;
        case step::name: s = read_name(); break;
        case step::operator_char: s = read_operator(); break;
        case step::back_reference: s = read_back_reference(); break;
        case step::open_bracket: s = open_bracket(); break;
        case step::close_bracket: s = close_bracket(); break;
        case step::function_call: s = call_function(); break;
        case step::finish: break;
        }
    }
    // A failure between a back-reference and its indicator leaves the cursor moved.
    if (back_reference_) return_to_start();
    if (value_reached_) value = running_;
    return ok_;
}

std::string_view tgs::token() const {
    const std::string_view all(text_);
    const std::size_t start = token_start_ < all.size() ? token_start_ : all.size();
    return all.substr(start, position_ - start);
}

tgs::step tgs::fail(const std::string& message) {
    ok_ = false;
    errmsg = message;
    return step::finish;
}

tgs::step tgs::finish() {
    // A text that ends inside a bracket is incomplete, not a success with the inner value.
    if (!stack_.empty()) return fail(msg_close);
    return step::finish;
}

tgs::step tgs::read_first_operand() {
    const char c = at();
    token_start_ = 0;
    if (is_digit(c)) return step::number;
    if (c == '(') return step::open_bracket;
    if (c == '[') return step::back_reference;
    if (is_letter(c)) return step::name;
    value_reached_ = false;
    return fail(msg_first);
}

tgs::step tgs::read_number() {
    for (;;) {
        ++position_;
        if (at_end()) {
            operand_ = to_int32(token());
            apply(pending_);
            return finish();
        }
        const char c = at();
        if (is_digit(c)) continue;
        if (is_operator_char(c) || c == ')' || c == ' ') {
            operand_ = to_int32(token());
            apply(pending_);
            if (c == ')') return step::close_bracket;
            return c == ' ' ? finish() : step::operator_char;
        }
        return fail(msg_number);
    }
}

tgs::step tgs::read_name() {
    // The first character was checked by the caller (or, after "]", taken as it is).
    for (;;) {
        ++position_;
        const bool end = at_end();
        const char c = end ? '\0' : at();
        if (c == '(') return step::function_call;
        if (end || is_operator_char(c) || c == ')' || c == ' ') {
            operand_ = indicator_value();
            if (back_reference_) return_to_start();
            apply(pending_);
            if (end || c == ' ') return finish();
            return c == ')' ? step::close_bracket : step::operator_char;
        }
    }
}

tgs::step tgs::read_operator() {
    pending_ = operator_code(at());
    ++position_;
    if (at_end()) return fail(msg_operator);
    const char c = at();
    token_start_ = position_;
    if (is_digit(c)) return step::number;
    if (c == '(') return step::open_bracket;
    if (is_letter(c)) return step::name;
    if (c == '[') return step::back_reference;
    return fail(msg_operator);
}

tgs::step tgs::read_back_reference() {
    const std::size_t first = position_ + 1;
    for (;;) {
        ++position_;
        if (at_end()) return fail(msg_back_reference);
        const char c = at();
        if (is_digit(c) || c == '+' || c == '-') continue;
        if (c != ']') return fail(msg_back_reference);
        const int32_t n = to_int32(std::string_view(text_).substr(first, position_ - first));
        // The character after "]" starts the name read on the moved draw; a text that ends at the
        // "]" has no name there, and reading one would run past the text.
        if (position_ + 1 >= text_.size()) return fail(msg_after_back_reference);
        active_work_set().move_by(n);
        back_reference_ = true;
        ++position_;
        token_start_ = position_;
        return step::name;
    }
}

tgs::step tgs::open_bracket() {
    stack_.push(running_);
    stack_.push(pending_);
    running_ = 0;
    operand_ = 0;
    pending_ = 0;
    ++position_;
    if (at_end()) return fail(msg_open);
    const char c = at();
    token_start_ = position_;
    if (is_digit(c)) return step::number;
    if (c == '[') return step::back_reference;
    if (is_letter(c)) return step::name;
    if (c == '(') return step::open_bracket;
    return fail(msg_open);
}

tgs::step tgs::close_bracket() {
    ++position_;
    if (stack_.empty()) return fail(msg_close);
    operand_ = running_;
    const int32_t code = stack_.pop();
    running_ = stack_.pop();
    apply(code);
    if (at_end()) return finish();
    const char c = at();
    if (is_operator_char(c)) return step::operator_char;
    if (c == ')') return step::close_bracket;
    return finish();
}

tgs::step tgs::call_function() {
    const std::string_view name = token();
    const std::optional<tgs_function> f = find_tgs_function(name);
    if (!f) return fail(std::string(name) + msg_no_function);
    const std::string_view rest = std::string_view(text_).substr(position_ + 1);
    const std::size_t end = find_call_end(rest);
    if (end == std::string_view::npos) return fail(msg_function_body);
    operand_ = evaluate_tgs_function(*f, rest.substr(0, end));
    position_ += end + 2;
    // A call read on a back-referenced draw returns to the starting draw, as an indicator does.
    if (back_reference_) return_to_start();
    if (at_end() || at() == ' ') {
        apply(pending_);
        return finish();
    }
    const char c = at();
    if (is_operator_char(c) || c == ')') {
        apply(pending_);
        return c == ')' ? step::close_bracket : step::operator_char;
    }
    return fail(msg_after_function);
}

void tgs::apply(int32_t code) {
    const int32_t r = running_;
    const int32_t p = operand_;
    switch (code) {
    case 0: running_ = p; break;
    case 1: running_ = checked_add(r, p); break;
    case 2: running_ = checked_sub(r, p); break;
    case 3: running_ = checked_mul(r, p); break;
    case 4: running_ = checked_div(r, p); break;
    case 5: running_ = checked_mod(r, p); break;
    case 6: running_ = tgs_cyclic_reduce(r, p); break;
    case 7: running_ = (r != 0 && p != 0) ? 1 : 0; break;
    case 8: running_ = (r != 0 || p != 0) ? 1 : 0; break;
    case 9: running_ = r > p ? 1 : 0; break;
    case 10: running_ = r < p ? 1 : 0; break;
    case 11: running_ = r == p ? 1 : 0; break;
    default: throw range_error("运算符代码超出范围");
    }
    token_start_ = position_ + 1;
}

int32_t tgs::indicator_value() {
    const std::string_view name = token();
    if (names_.empty()) return get_zb_value(name);
    indicator_fn& fn = names_[token_start_];
    if (fn == unresolved_name) fn = find_fixed_indicator(name);
    // The context was checked when the calculation began; a fixed code is its function.
    return fn != nullptr ? fn() : get_zb_value(name);
}

void tgs::return_to_start() {
    // By row rather than by issue: two rows may share an issue, and a key search would leave the
    // table in its key state for the caller.
    active_work_set().set_rec_no(start_row_);
    back_reference_ = false;
}

namespace {

bool evaluate_with_fresh_interpreter(std::string_view formula, int32_t& value) {
    tgs interpreter;
    return interpreter.calc(formula, value);
}

}  // namespace

void install_tgs_formula_hook() { formula_value_hook = &evaluate_with_fresh_interpreter; }
