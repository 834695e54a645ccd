#include "formula/tmycompiler.h"

#include <utility>
#include <vector>

#include "core/store/draw_tables.h"
#include "formula/function_registry.h"
#include "formula/identifier_table.h"
#include "formula/operator_nodes.h"
#include "formula/operator_priorities.h"
#include "platform/errors.h"

tmycompiler formula_compiler;

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Blanks and control characters only (what a trim would remove).
bool is_blank(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

std::size_t find_folded(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty() || what.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < what.size() && fold(text[i + k]) == fold(what[k])) ++k;
        if (k == what.size()) return i;
    }
    return std::string_view::npos;
}

// Replaces the first (or every, left to right, never inside an inserted text) occurrence of what,
// ignoring letter case. False when the result would exceed the size limit.
bool replace_folded(std::string& text, std::string_view what, std::string_view with, bool all) {
    std::size_t at = find_folded(text, what, 0);
    if (at == std::string_view::npos) return true;
    std::string out;
    std::size_t done = 0;
    while (at != std::string_view::npos) {
        out.append(text, done, at - done);
        out.append(with);
        done = at + what.size();
        if (out.size() + (text.size() - done) > tmycompiler::max_expanded_length) return false;
        if (!all) break;
        at = find_folded(text, what, done);
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
    return true;
}

// The cursor as a caller sees it: row and begin/end flags. Some indicators leave a flag set (a
// relation at the first draw steps back and stays there); the identifier probe must not, since
// later walks read the flags.
class cursor_snapshot {
public:
    explicit cursor_snapshot(t_s_dm& t) : t_(t), row_(t.rec_no()), bof_(t.bof()), eof_(t.eof()), state_(t.state()) {}
    void restore() const {
        if (t_.rec_no() != row_ || t_.bof() != bof_ || t_.eof() != eof_) {
            t_.set_rec_no(row_);
            if (bof_ && row_ == 1) t_.prior();                       // sets the flag without moving
            if (eof_ && row_ == t_.record_count()) t_.next();
        }
        if (t_.state() != state_) {
            if (state_ == t_s_dm::state_edit) t_.edit();
            if (state_ == t_s_dm::state_set_key) t_.set_key();
        }
    }

private:
    t_s_dm& t_;
    int32_t row_;
    bool bof_;
    bool eof_;
    t_s_dm::state_t state_;
};

}  // namespace

tnode_cell tmycompiler::compile(std::string_view text) const { return compile_nested(std::string(text), 0); }

tnode_cell tmycompiler::compile_nested(std::string text, int depth) const {
    if (depth > max_nesting) return {};
    if (!expand_braces(text)) return {};
    strip_brackets(text);
    if (is_blank(text)) return {};
    // No trimming beyond the test above: a blank inside the text makes it fail.
    if (is_number(text)) return create_constant(to_integer(text));
    if (tnode_cell call = resolve_function_nested(text, depth)) return call;
    if (tnode_cell leaf = resolve_indicator(text)) return leaf;

    const std::size_t at = split_position(text);
    if (at == std::string_view::npos) return {};
    // Both sides are compiled before either is judged, so an error in the right side still surfaces.
    tnode_cell left = compile_nested(text.substr(0, at), depth + 1);
    tnode_cell right = compile_nested(text.substr(at + 1), depth + 1);
    if (!left || !right) return {};
    return make_operator_node(text[at], std::move(left), std::move(right));
}

bool tmycompiler::expand_braces(std::string& text) const {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::size_t close = text.find('}');
        if (close == std::string::npos || close < open || open < 2) return false;
        // The name runs from the nearest quote at least two characters before the "{" up to the "{".
        std::size_t quote = open - 2;
        while (text[quote] != '\'') {
            if (quote == 0) return false;
            --quote;
        }
        const std::string name = text.substr(quote, open - quote);
        const std::string definition = text.substr(quote, close - quote + 1);
        const std::string body = "(" + text.substr(open + 1, close - open - 1) + ")";
        // Each round removes one "}" (bodies hold none), so the loop ends.
        if (!replace_folded(text, definition, body, false)) return false;
        if (!replace_folded(text, name, body, true)) return false;
    }
    return true;
}

void tmycompiler::strip_brackets(std::string& text) const {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == '(' && rest.back() == ')' && count_groups(rest) == 1)
        rest = rest.substr(1, rest.size() - 2);
    if (rest.size() != text.size()) text = std::string(rest);
}

bool tmycompiler::is_number(std::string_view text) const {
    if (text.empty()) return false;
    for (char c : text)
        if (!is_digit(c) && c != '.' && c != '-') return false;
    return true;
}

bool tmycompiler::is_identifier(std::string_view text) const {
    if (text.empty() || !is_letter(text[0])) return false;
    for (char c : text.substr(1))
        if (!is_letter(c) && !is_digit(c) && c != '_') return false;
    return true;
}

tnode_cell tmycompiler::resolve_function(std::string_view text) const { return resolve_function_nested(text, 0); }

tnode_cell tmycompiler::resolve_function_nested(std::string_view text, int depth) const {
    if (count_groups(text) != 1 || text.empty() || text.back() != ')') return {};
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !is_identifier(text.substr(0, open))) return {};
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);

    // Split at the commas outside brackets; an empty text is one empty argument.
    std::vector<std::string_view> pieces;
    int32_t level = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        if (i == inside.size() || (inside[i] == ',' && level == 0)) {
            if (pieces.size() == static_cast<std::size_t>(tbtreenode::max_args))
                throw range_error("函数参数过多（最多2005个）");
            pieces.push_back(inside.substr(start, i - start));
            start = i + 1;
        } else if (inside[i] == '(') {
            ++level;
        } else if (inside[i] == ')') {
            --level;
        }
    }

    std::vector<tnode_cell> args;
    args.reserve(pieces.size());
    bool all_compiled = true;
    for (std::string_view piece : pieces) {
        args.push_back(compile_nested(std::string(piece), depth + 1));
        if (!args.back()) all_compiled = false;
    }
    if (!all_compiled) return {};

    const formula_function* function = find_formula_function(text.substr(0, open));
    if (function == nullptr || static_cast<int32_t>(args.size()) < function->min_args) return {};
    return function->factory(std::move(args));
}

tnode_cell tmycompiler::resolve_indicator(std::string_view text) const {
    if (!is_identifier(text)) return {};
    const indicator_fn fn = find_formula_identifier(text);
    if (fn == nullptr) return {};  // its stand-in never has a value
    // The probe must leave the caller's cursor as it was.
    const cursor_snapshot cursor(active_work_set());
    const int32_t probe = fn();
    cursor.restore();
    if (probe == indicator_no_value) return {};
    return create_indicator(fn);
}

int32_t tmycompiler::count_groups(std::string_view text) {
    int32_t depth = 0;
    int32_t groups = 0;
    for (char c : text) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
            if (depth == 0) ++groups;
        }
    }
    return groups;
}

std::size_t tmycompiler::split_position(std::string_view text) {
    std::size_t best = std::string_view::npos;
    int32_t best_depth = 0;
    int32_t best_priority = 0;
    int32_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        int32_t priority = 0;
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (operator_priority(c, priority)) {
            if (best == std::string_view::npos || depth < best_depth ||
                (depth == best_depth && priority <= best_priority)) {
                best = i;
                best_depth = depth;
                best_priority = priority;
            }
        }
    }
    return best;
}

int32_t tmycompiler::to_integer(std::string_view text) {
    const auto fail = [&] { return conversion_error("'" + std::string(text) + "' 不是有效的整数"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw fail();
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) throw fail();
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > int64_t{2147483648}) throw fail();
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > int64_t{2147483647}) throw fail();
    return static_cast<int32_t>(value);
}
