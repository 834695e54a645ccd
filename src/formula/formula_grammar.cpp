/*
 * Splits formula texts into the pieces a compiler builds from, by scanning characters and counting
 * brackets. expand_braces rewrites its string and runs first. The other steps work on views into
 * the caller's text, so that text must outlive what they return. The bracket scans share one
 * convention, a running depth that rises at "(" and falls at ")", and none of them reports
 * unbalanced brackets. accepted_identifier is the one step that touches table data: it runs the
 * indicator once and puts the cursor back.
 */
#include "formula/formula_grammar.h"

#include <utility>

#include "store/draw_tables.h"
#include "formula/identifier_table.h"
#include "formula/operator_priorities.h"
#include "platform/errors.h"

namespace formula_grammar {

namespace {

// Plain ASCII ranges, independent of the locale; a byte of a multi-byte character is neither
// letter nor digit.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty what is never found. replace_folded relies on this: an empty match would not advance
// its position, and replacing all would loop forever.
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
        // Offsets refer to the old text, which stays unchanged until the final move, so a false
        // return leaves the caller's string as it was.
        out.append(text, done, at - done);
        out.append(with);
        done = at + what.size();
        // Counts the tail still to be copied, so growth is stopped before the whole result is
        // built.
        if (out.size() + (text.size() - done) > max_expanded_length) return false;
        if (!all) break;
        at = find_folded(text, what, done);
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
    return true;
}

// The cursor as a caller sees it: row and begin/end flags. Some indicators leave a flag set (a
// relation at the first draw steps back and stays there); the identifier check must not, since
// later walks read the flags.
class cursor_snapshot {
public:
    explicit cursor_snapshot(t_s_dm& t) : t_(t), row_(t.rec_no()), bof_(t.bof()), eof_(t.eof()), state_(t.state()) {}
    void restore() const {
        if (t_.rec_no() != row_ || t_.bof() != bof_ || t_.eof() != eof_) {
            t_.set_rec_no(row_);
            if (bof_ && row_ == 1) t_.prior();  // sets the flag without moving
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

bool is_blank(std::string_view text) {
    // The unsigned cast keeps UTF-8 bytes from 0x80 up out of the blanks; as signed chars they
    // would be negative and pass for control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// Tests the characters, not the shape: "10-3" and "1.2.3" pass too. The parser asks this before it
// splits, so "10-3" goes to Language::number and is not split at the "-".
bool is_number(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!is_digit(c) && c != '.' && c != '-') return false;
    return true;
}

bool is_identifier(std::string_view text) {
    if (text.empty() || !is_letter(text[0])) return false;
    for (char c : text.substr(1))
        if (!is_letter(c) && !is_digit(c) && c != '_') return false;
    return true;
}

bool expand_braces(std::string& text) {
    // Example: 'ab'{x+1}*'ab' has its "{" at 4 and "}" at 8. The search for the quote starts at 2,
    // which skips the closing quote at 3, and stops at 0. The result is (x+1)*(x+1).
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::size_t close = text.find('}');
        // The test open < 2 also keeps open - 2 below from wrapping around.
        if (close == std::string::npos || close < open || open < 2) return false;
        // The name runs from the nearest quote at least two characters before the "{" up to the "{".
        std::size_t quote = open - 2;
        while (text[quote] != '\'') {
            if (quote == 0) return false;
            --quote;
        }
        const std::string name = text.substr(quote, open - quote);
        const std::string definition = text.substr(quote, close - quote + 1);
        // The added brackets keep the body one operand: 'ab'{x+1}*2 becomes (x+1)*2, not x+1*2.
        const std::string body = "(" + text.substr(open + 1, close - open - 1) + ")";
        // Each round removes one "}" (bodies hold none), so the loop ends.
        if (!replace_folded(text, definition, body, false)) return false;
        // Must follow the replacement of the definition; done first, it would also replace the
        // name before the "{" and leave the braces behind.
        if (!replace_folded(text, name, body, true)) return false;
    }
    return true;
}

std::string_view strip_brackets(std::string_view text) {
    // The group count protects texts such as (a)+(b), which start and end with brackets that do
    // not belong together. "()" becomes an empty text.
    while (!text.empty() && text.front() == '(' && text.back() == ')' && count_groups(text) == 1)
        text = text.substr(1, text.size() - 2);
    return text;
}

// ((a)) gives 1 and (a)+(b) gives 2. An unclosed "((a)" gives 0, since its depth never returns to
// 0.
int32_t count_groups(std::string_view text) {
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

std::size_t split_position(std::string_view text) {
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
            // Depth decides before priority, so (a+b)*c splits at "*" whatever the priorities are.
            // The <= moves a tie to the right: a-b-c splits at the second "-" and groups as
            // (a-b)-c. An operator inside brackets is taken only when none stands further out:
            // f(a+b) gives 3.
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

bool parse_call(std::string_view text, call_text& call) {
    // One group alone is not enough: a+f(b) also ends in its only group, but "a+f" before the
    // bracket is no identifier.
    if (text.empty() || text.back() != ')' || count_groups(text) != 1) return false;
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !is_identifier(text.substr(0, open))) return false;
    call.name = text.substr(0, open);
    call.inside = text.substr(open + 1, text.size() - open - 2);
    // Counted before any argument is compiled, so the limit holds however the arguments read.
    int32_t level = 0;
    // Commas plus one: ref(a,max(b,c)) counts 2, because the second comma lies at level 1.
    call.argc = 1;
    for (char c : call.inside) {
        if (c == '(') {
            ++level;
        } else if (c == ')') {
            --level;
        } else if (c == ',' && level == 0) {
            if (call.argc == max_call_args) throw range_error("函数参数过多（最多2005个）");
            ++call.argc;
        }
    }
    return true;
}

// Must split at the same commas parse_call counts, and be called at most argc times. For "a,b",
// from goes 0, 2, 4; a third call would make substr throw std::out_of_range, as 4 lies past the
// size 3.
std::string_view next_argument(std::string_view inside, std::size_t& from) {
    int32_t level = 0;
    std::size_t i = from;
    for (; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '(') {
            ++level;
        } else if (c == ')') {
            --level;
        } else if (c == ',' && level == 0) {
            break;
        }
    }
    const std::string_view argument = inside.substr(from, i - from);
    from = i + 1;
    return argument;
}

indicator_fn accepted_identifier(std::string_view text) {
    if (!is_identifier(text)) return nullptr;
    const indicator_fn fn = find_formula_identifier(text);
    if (fn == nullptr) return nullptr;  // its stand-in never has a value
    // Taken before the indicator runs, since the indicator may move the cursor. Acceptance depends
    // on the current row, so the same text can compile on one row and not on another.
    const cursor_snapshot cursor(active_work_set());
    const int32_t probe = fn();
    cursor.restore();
    return probe == indicator_no_value ? nullptr : fn;
}

}  // namespace formula_grammar
