/*
 * Keeps a list of consecutive integer values with a label and a tick for each, and ticks them by
 * hand or by a set of tests. start() loads a request and builds the list, select_automatically()
 * replaces the ticks with the values that pass the tests in tests_, and result() turns the ticks
 * back into values. Labels and ticks share one index, the value less value_min_, so both are
 * rebuilt together whenever the range changes. Tests on change and on rise or fall also need the
 * formula's value on the current draw of work_set.
 */
#include "combination/value_choice.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "store/indicators/indicators_sums.h"
#include "store/indicators/shape_codes.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/draw_values.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "shell/text_numbers.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"

namespace {

// The pattern and count words of the names, in the order they are tried, with their attribute.
struct pattern_word {
    std::string_view word;
    std::string_view attribute;  // short name in attribute_label_tables
    bool ordered;                // "单选": a pattern; "组选": a count
};
// The two arrays run in parallel: a word's index here gives its short name in attribute_names, so
// both must be edited together.
constexpr std::array<std::string_view, 12> attribute_words{"奇偶",   "质合", "大小", "大中小", "012路",  "复隔中",
                                                           "邻孤传", "阴阳", "升降", "升平降", "上下平", "冷温热"};
constexpr std::array<std::string_view, 12> attribute_names{"jo",  "zh", "dx", "dzx", "012l", "fgz",
                                                           "lgc", "yy", "sj", "spj", "sxp",  "lwr"};

// The label table the name asks for, or nothing.
std::optional<std::span<const std::string_view>> pattern_table(const std::string& name, int main_count) {
    // The word may stand anywhere in the name. Whether a table is found depends on the name alone;
    // main_count only picks the two-number or the three-number version.
    for (const std::string_view head : {std::string_view("单选"), std::string_view("组选")}) {
        for (std::size_t i = 0; i < attribute_words.size(); ++i) {
            const std::string word = std::string(head) + std::string(attribute_words[i]);
            if (name.find(word) == std::string::npos) continue;
            for (const tattribute_labels& t : attribute_label_tables) {
                if (t.short_name != attribute_names[i]) continue;
                const bool ordered = head == "单选";
                if (main_count == 2) return ordered ? t.labels2 : t.counts2;
                return ordered ? t.labels3 : t.counts3;
            }
        }
    }
    return std::nullopt;
}

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The value of the formula on the current draw of work_set; nothing for an empty formula or one
// that does not compile.
std::optional<int32_t> current_value(const std::string& formula) {
    if (formula.empty()) return std::nullopt;
    const tnode_cell tree = formula_compiler.compile(formula);
    if (tree.is_nil()) return std::nullopt;
    return value_at(tree, work_set, work_set.rec_no());
}

// A bound of a test, read once when the first value needs it; nothing when it is blank.
class bound {
public:
    explicit bound(const std::string& text) : text_(trimmed(text)) {}
    bool missing() const { return text_.empty(); }
    int32_t value() {
        // Conversion waits until a value is asked for, so callers can test missing() first and
        // report a blank bound themselves.
        if (!v_) v_ = tmycompiler::to_integer(text_);
        return *v_;
    }

private:
    std::string text_;
    std::optional<int32_t> v_;
};

}  // namespace

void value_tests::set_remainder(int divisor, bool on) {
    // Divisors 3 to 9 sit at indexes 0 to 6. A divisor below 3 wraps to a huge index, which at()
    // rejects with an exception.
    const auto i = static_cast<std::size_t>(divisor - 3);
    remainder.at(i) = on;
    // Switching a divisor off forgets its chosen remainders. Switching it on chooses none, and
    // until one is chosen passes_class_tests() refuses every value.
    if (!on) remainders.at(i).fill(false);
}

void value_tests::set_typed(bool on) {
    typed = on;
    if (!on) typed_text.clear();
}

void value_tests::clear() {
    set_rise_fall(false);
    set_odd_even(false);
    tail = false;
    set_prime_composite(false);
    for (int d = 3; d <= 9; ++d) set_remainder(d, false);
    set_change(false);
    // Only the switch is cleared; the bounds keep the texts that fill_value_list() put there,
    // which is why start() can call this after filling the list.
    range = false;
}

std::vector<int32_t> parse_typed_values(std::string_view text, std::size_t limit) {
    std::string walk = trimmed(std::string(text));
    // The added blank closes a number that ends the text, since a token is stored only when a
    // separator follows it.
    walk += ' ';
    std::vector<std::string> tokens;
    std::string token;
    for (char c : walk) {
        // Any other byte separates, including those of Chinese punctuation: "3,15 -2" gives 3, 15
        // and -2.
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
        if (tokens.size() == limit) break;
    }
    std::vector<int32_t> values;
    values.reserve(tokens.size());
    for (const std::string& t : tokens) values.push_back(tmycompiler::to_integer(t));
    return values;
}

// All the tests switched on must pass; one that is off lets every value through.
bool passes_class_tests(const value_tests& t, int32_t v) {
    if (t.odd_even && (t.odd ? v % 2 == 0 : v % 2 == 1)) return false;
    if (t.prime_composite && is_prime(v) != t.prime) return false;
    // The last digit is looked up as a character: 27 passes when tail_digits contains "7".
    if (t.tail && t.tail_digits.find(std::to_string(v % 10)) == std::string::npos) return false;
    for (int d = 3; d <= 9; ++d) {
        const auto i = static_cast<std::size_t>(d - 3);
        if (!t.remainder[i]) continue;
        const int32_t r = v % d;
        // With divisor 3, the value 14 leaves 2 and passes only if remainders[0][2] is set. A
        // negative value can leave a negative remainder, which is refused before it could serve as
        // an index.
        if (r < 0 || !t.remainders[i][static_cast<std::size_t>(r)]) return false;
    }
    return true;
}

value_choice_model::value_choice_model() {
    // Until start() gives a range, the list holds the plain numbers from 0 to value_choice_widest.
    for (int32_t v = 0; v <= value_choice_widest; ++v) labels_.push_back(std::to_string(v));
    ticks_.assign(labels_.size(), false);
}

void value_choice_model::start(const value_choice_request& request) {
    formula_ = request.formula;
    name_ = request.name;
    caption_ = request.caption;
    // The name must already be set, because it decides the labels. The ticks must come later,
    // because filling the list clears them and sets the range that tick_value() checks; requested
    // values outside it are dropped.
    fill_value_list(request.value_min, request.value_max);
    tolerance_shown_ = request.tolerance_shown;
    series_options_ = request.series_options;
    tolerance_ = request.tolerance;
    for (int32_t v : request.ticked) tick_value(v, true);
    tests_.clear();
}

value_choice_result value_choice_model::result() const {
    value_choice_result r;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        // An index turns back into a value by adding the minimum: with value_min_ 5, index 2 is 7.
        // The values come out in ascending order.
        if (ticks_[i]) r.values.push_back(value_min_ + static_cast<int32_t>(i));
    }
    r.value_min = value_min_;
    r.value_max = value_max_;
    r.tolerance = tolerance_;
    r.name = name_;
    return r;
}

void value_choice_model::fill_value_list(int32_t min, int32_t max) {
    // The difference is taken in 64 bits so that extreme bounds cannot overflow. It is one less
    // than the number of values, so a list may hold at most value_choice_limit of them.
    const int64_t w = int64_t{max} - min;
    if (w >= value_choice_limit) throw range_error("取值范围过大");
    value_min_ = min;
    value_max_ = max;
    // Longer lists get smaller type: ten values (w = 9) get 20, eleven get 18, and a w from 150 to
    // 999 falls through to 12.
    font_size_ = w < 10 ? 20 : w < 50 ? 18 : w < 100 ? 16 : w < 150 ? 14 : w >= 1000 ? 8 : 12;

    // The first match wins: the two exact names, then the ending, then a pattern word anywhere in
    // the name.
    if (name_ == "单选号码" || name_ == "组选号码")
        label_kind_ = value_label_kind::padded;
    else if (ends_with(name_, "二码"))
        label_kind_ = value_label_kind::two_digit;
    else if (pattern_table(name_, work_main_count))
        label_kind_ = value_label_kind::pattern;
    else
        label_kind_ = value_label_kind::plain;
    if (label_kind_ == value_label_kind::pattern) {
        // Pattern labels carry text after the number, so they get a fixed size and fewer columns
        // than the numeric lists.
        font_size_ = 12;
        columns_ = name_.find("组选") != std::string::npos ? 1 : 2;
    } else {
        columns_ = 5;
    }

    labels_.clear();
    // The 64-bit counter lets the loop end even when max is the largest int32_t.
    for (int64_t v = min; v <= max; ++v) labels_.push_back(value_label(static_cast<int32_t>(v)));
    ticks_.assign(labels_.size(), false);
    // The range test starts out covering the whole list, so switching it on excludes nothing until
    // a bound is edited.
    tests_.range_from = std::to_string(min);
    tests_.range_to = std::to_string(max);
}

std::string value_choice_model::value_label(int32_t v) const {
    const std::string number = std::to_string(v);
    switch (label_kind_) {
    case value_label_kind::padded:
        if (name_ == "组选号码") {
            // An unordered group is shown only in its ascending form: 112 keeps its number, while
            // 121 repeats the same digits and becomes "X". With two main numbers a is 0, so just
            // the last two digits matter.
            const int32_t a = v / 100, b = (v / 10) % 10, c = v % 10;
            if (b < a || c < b) return "X";
        }
        return pad_text(number, "0", work_main_count, false);
    case value_label_kind::two_digit: return format_ball_number(v);
    case value_label_kind::pattern: {
        // The table is certain to exist, since this kind is set only after pattern_table() found
        // one for the same name.
        const auto table = pattern_table(name_, work_main_count);
        // Beyond its table (a widened list) a value keeps its plain number.
        if (v < 0 || static_cast<std::size_t>(v) >= table->size()) return number;
        return number + "=  " + std::string((*table)[static_cast<std::size_t>(v)]);
    }
    case value_label_kind::plain: break;
    }
    return number;
}

void value_choice_model::tick_value(int32_t v, bool on) {
    // Values outside the list are ignored, so callers need not check the range first.
    if (v < value_min_ || v > value_max_) return;
    ticks_.at(static_cast<std::size_t>(v - value_min_)) = on;
}

void value_choice_model::invert() { ticks_.flip(); }

void value_choice_model::reset() {
    untick_all();
    tolerance_ = false;
    tests_.clear();
}

// Returns false after showing a message when the formula has no value or a needed bound is blank.
// With no test on, every value is ticked.
bool value_choice_model::select_automatically() {
    const value_tests& t = tests_;
    std::vector<int32_t> typed;
    if (t.typed) typed = parse_typed_values(t.typed_text);
    int32_t cur = 0;
    // The formula is evaluated only for the tests that compare with the current value. A failure
    // here returns before untick_all(), so the existing ticks survive.
    if (t.change || t.rise_fall) {
        const std::optional<int32_t> v = current_value(formula_);
        if (!v) {
            show_message(std::string(value_formula_error_text));
            return false;
        }
        cur = *v;
    }
    untick_all();
    const bool any = t.typed || t.odd_even || t.prime_composite || t.tail ||
                     std::any_of(t.remainder.begin(), t.remainder.end(), [](bool on) { return on; }) || t.change ||
                     t.rise_fall || t.range;
    if (!any) {
        tick_all();
        return true;
    }
    bound change_from(t.change_from), change_to(t.change_to);
    bound range_from(t.range_from), range_to(t.range_to);
    for (int64_t wide = value_min_; wide <= value_max_; ++wide) {
        const auto v = static_cast<int32_t>(wide);
        if (t.typed && std::find(typed.begin(), typed.end(), v) == typed.end()) continue;
        if (!passes_class_tests(t, v)) continue;
        if (t.change) {
            // Blank bounds are noticed when the first value gets this far. Nothing has been ticked
            // by then, so the list is left wholly unticked.
            if (change_from.missing() || change_to.missing()) {
                show_message(std::string(change_bounds_missing_text));
                return false;
            }
            // The distance counts in both directions, bounds included: with a current value of 12
            // and bounds 2 to 5, 9 is 3 away and passes, while 11 is 1 away and fails.
            const int64_t d = std::llabs(int64_t{v} - cur);
            if (d < change_from.value() || d > change_to.value()) continue;
        }
        // A value equal to the current one counts as a fall, so rise and fall together cover the
        // list without overlap.
        if (t.rise_fall && (t.rise ? !(v > cur) : !(v <= cur))) continue;
        if (t.range) {
            if (range_from.missing() || range_to.missing()) {
                show_message(std::string(range_bounds_missing_text));
                return false;
            }
            if (v < range_from.value() || v > range_to.value()) continue;
        }
        tick_value(v, true);
    }
    return true;
}

void value_choice_model::load_typed_list() {
    const auto file = messages().choose_open_file(std::string(typed_list_open_title), std::string(typed_list_filter),
                                                  working_folder());
    if (!file) return;
    std::string text;
    // The blank keeps the last number of one line apart from the first of the next when
    // parse_typed_values() splits the text. Cancelling the file choice leaves the previous text in
    // place.
    for (const std::string& line : read_gbk_lines(*file, line_breaks::any)) text += line + " ";
    tests_.typed_text = text;
}

void value_choice_model::save_typed_list() const {
    const auto file = messages().choose_save_file(std::string(typed_list_save_title), std::string(typed_list_filter),
                                                  working_folder());
    if (!file) return;
    // The list is stored in GBK, the encoding load_typed_list() reads back.
    write_file_atomic(with_extension(*file, ".txt"), utf8_to_gbk(tests_.typed_text) + "\r\n");
}

series_analysis_request value_choice_model::filter_assistant_request() const {
    // The name serves twice, as the series code and, with a suffix, as the caption; caption_ is
    // not used here.
    return {.formula = formula_, .caption = name_ + "(过滤助手)", .series_code = name_};
}
