/*
 * Finds, delimits and evaluates the function calls that the formula interpreter meets in a text.
 * The interpreter looks up the name, asks for the offset of the closing bracket, then passes the
 * text between the brackets for evaluation. Arguments are formulas themselves, so most of them go
 * back through new interpreters, and the two sides recurse into each other until the interpreter's
 * nesting limit raises an error. All of this reads the current row of the shared working set. The
 * functions that look at earlier rows move that cursor and put it back before they return.
 */
#include "formula/tgs_functions.h"

#include <algorithm>
#include <array>
#include <string>

#include "store/indicators/amplitude_omission.h"
#include "store/draw_tables.h"
#include "formula/codes/indicator_codes.h"
#include "formula/cursor_rules.h"
#include "formula/tgs.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

struct named_function {
    std::string_view name;
    tgs_function f;
};

constexpr std::array<named_function, 11> functions{{
    {"max", tgs_function::max},
    {"min", tgs_function::min},
    {"mid", tgs_function::mid},
    {"abs", tgs_function::abs},
    {"getylz", tgs_function::getylz},
    {"getzf", tgs_function::getzf},
    {"getylzzf", tgs_function::getylzzf},
    {"getzb", tgs_function::getzb},
    {"getzfylz", tgs_function::getzfylz},
    {"if", tgs_function::if_},
    {"ref", tgs_function::ref},
}};

// Serves both as the seed of the accumulator and as the fallback for an argument that writes no
// value. As the seed also takes part in the comparison, max never returns less than -1 and min
// never more than 999999: max(-5,-3) is -1.
int32_t start_value(tgs_function f) {
    if (f == tgs_function::max) return -1;
    if (f == tgs_function::min) return 999999;
    return 0;
}

// The value a fresh interpreter writes for text; a text that writes nothing keeps fallback.
int32_t value_of(std::string_view text, int32_t fallback) {
    // A separate object is needed because the calling interpreter is still in the middle of its
    // own text and bracket stack. The success flag is ignored, so a text that fails part-way gives
    // the value reached so far: "1+" yields 1.
    tgs interpreter;
    int32_t v = fallback;
    interpreter.calc(text, v);
    return v;
}

int32_t absolute(int32_t v) { return v < 0 ? checked_neg(v) : v; }

// mid: the first value nearest to the average rounded to one decimal place (halves to even).
// Kept in tenths as exact integers so that no binary fraction decides a tie.
class mid_values {
public:
    void add(int32_t v) {
        if (count_ == capacity) throw range_error("mid函数的参数超过30个");
        values_[static_cast<std::size_t>(count_++)] = v;
        sum_ += v;
    }

    // Needs at least one added value, since the average divides by the count. The strict
    // comparison keeps the earlier value on equal distance: for 1 and 2 the target is 15 tenths,
    // both lie 5 away, and 1 is returned.
    int32_t nearest() const {
        const int64_t target = rounded_average_tenths();
        int32_t best = values_[0];
        int64_t best_distance = distance(best, target);
        for (int i = 1; i < count_; ++i) {
            const int64_t d = distance(values_[static_cast<std::size_t>(i)], target);
            if (d < best_distance) {
                best_distance = d;
                best = values_[static_cast<std::size_t>(i)];
            }
        }
        return best;
    }

private:
    static constexpr int capacity = 30;

    static int64_t distance(int32_t v, int64_t tenths) {
        const int64_t d = int64_t{v} * 10 - tenths;
        return d < 0 ? -d : d;
    }

    int64_t rounded_average_tenths() const {
        const int64_t numerator = sum_ * 10;
        const int64_t n = count_;
        int64_t q = numerator / n;
        int64_t r = numerator % n;
        // Division truncates toward zero, so a negative remainder is shifted to make the tie test
        // below work for both signs. Sum -1 over 4 values: -10/4 gives q -2, r -2, then q -3, r 2;
        // that is a tie with q odd, so the result is -2 tenths.
        if (r < 0) {  // floor division
            --q;
            r += n;
        }
        if (2 * r > n || (2 * r == n && q % 2 != 0)) ++q;
        return q;
    }

    std::array<int32_t, capacity> values_{};
    int count_ = 0;
    int64_t sum_ = 0;
};

// getzf: the formula's amplitude, computed by the indicator library through the formula hook that
// the evaluation context installed.
int32_t amplitude_of_formula(std::string_view text) { return formula_amplitude(text); }

// The distance is evaluated before the move, so it is read on the starting row, while the kept
// formula is read on the target row.
int32_t ref_value(std::string_view kept, std::string_view steps_text) {
    const int32_t steps = value_of(steps_text, 0);
    const int32_t row = current_row();
    move_back(steps);
    const int32_t v = value_of(kept, 0);
    restore_row(row);
    return v;
}

}  // namespace

std::optional<tgs_function> find_tgs_function(std::string_view name) {
    for (const named_function& n : functions)
        if (n.name == name) return n.f;
    return std::nullopt;
}

// Expects the text after the call's own opening bracket, so the first unmatched ")" ends the call.
// In "max(1,2),3)+4" the depth goes to -1, back to 0, and reaches 1 at offset 10.
std::size_t find_call_end(std::string_view rest) {
    int depth = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '(') --depth;
        if (rest[i] == ')' && ++depth == 1) return i;
    }
    return std::string_view::npos;
}

int32_t evaluate_tgs_function(tgs_function f, std::string_view body) {
    const int32_t start = start_value(f);
    int32_t accumulator = start;
    mid_values mid;
    bool condition = false;
    std::string_view kept;  // ref's formula, evaluated only once the distance is known

    // Every argument but the last.
    int index = 0;
    for (std::size_t comma = body.find(','); comma != std::string_view::npos; comma = body.find(',')) {
        const std::string_view arg = body.substr(0, comma);
        body.remove_prefix(comma + 1);
        ++index;
        switch (f) {
        case tgs_function::max: accumulator = std::max(accumulator, value_of(arg, start)); break;
        case tgs_function::min: accumulator = std::min(accumulator, value_of(arg, start)); break;
        case tgs_function::mid: mid.add(value_of(arg, start)); break;
        // Both branches are evaluated whatever the condition, so an error in the unchosen one is
        // still raised. if(1,5,9) keeps 5 in the accumulator; if(0,5,9) returns the last argument,
        // 9.
        case tgs_function::if_: {
            const int32_t v = value_of(arg, start);
            if (index == 1) condition = v != 0;
            if (index == 2) accumulator = v;
            break;
        }
        case tgs_function::ref:
            if (index == 1) kept = arg;
            break;
        default:
            // abs and the get functions use only their last argument, but every earlier one is
            // still run, so its errors are raised as for the other functions.
            value_of(arg, start);
            break;
        }
    }

    const std::string_view last = body;
    switch (f) {
    case tgs_function::max: return std::max(accumulator, value_of(last, start));
    case tgs_function::min: return std::min(accumulator, value_of(last, start));
    case tgs_function::mid: mid.add(value_of(last, start)); return mid.nearest();
    case tgs_function::abs: return absolute(value_of(last, start));
    case tgs_function::if_: {
        const int32_t v = value_of(last, start);
        return condition ? accumulator : v;
    }
    case tgs_function::ref: return ref_value(kept, last);
    case tgs_function::getylz: return formula_omission(last);
    case tgs_function::getzf: return amplitude_of_formula(last);
    case tgs_function::getylzzf: return formula_omission_change(last);
    // The text goes straight to the indicator lookup as a name, without being interpreted as a
    // formula.
    case tgs_function::getzb: return get_zb_value(last);
    case tgs_function::getzfylz: return formula_amplitude_omission(last);
    }
    return accumulator;
}

int32_t formula_omission(std::string_view formula) {
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    // One interpreter serves the whole walk, because it remembers the names it has looked up as
    // long as the text stays the same.
    tgs interpreter;
    const auto value_here = [&interpreter, formula] {
        int32_t v = 0;
        interpreter.calc(formula, v);
        return v;
    };
    const int32_t value = value_here();
    // Counts the rows between this one and the latest earlier row with the same value. With 4, 7,
    // 2, 3, 7 ending on the current row, the result is 2; without a match it is the number of
    // earlier rows.
    int32_t passed = 0;
    // Backward walk from the previous draw: it ends once a step is tried at the first row.
    for (table.prior(); !table.bof(); table.prior()) {
        if (value_here() == value) break;
        ++passed;
    }
    table.set_rec_no(row);
    return passed;
}

int32_t formula_omission_change(std::string_view formula) {
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    int32_t previous = 0;
    // The previous count stays 0 when there is no row to step back to. Otherwise the cursor must
    // return before the second count, which starts from the current row.
    if (table.move_by(-1) == -1) {
        previous = formula_omission(formula);
        table.set_rec_no(row);
    }
    return absolute(checked_sub(formula_omission(formula), previous));
}

int32_t formula_amplitude_omission(std::string_view code) {
    std::string text = "getzf(";
    text.append(code);
    text += ')';
    return formula_omission(text);
}
