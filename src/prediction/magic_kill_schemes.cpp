/*
 * Edits magic-kill scheme sets and supplies and checks their formulas. A set keeps its plans in
 * the first i_count slots of a fixed array, and the plan functions keep those slots free of gaps.
 * The scheme list owns no sets: it holds an index into the shared mlszh_schemes() and adjusts it
 * with each change, so a replacement made elsewhere has to be followed by reset() or pick(). The
 * random builders only produce text. The checks scan work_set to find a formula's range and put
 * its record position back after the scan.
 */
#include "prediction/magic_kill_schemes.h"

#include <algorithm>
#include <filesystem>

#include "formula/codes/digit_codes.h"
#include "formula/compile_or_nil.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "formula/tgs.h"
#include "formula/tmycompiler.h"
#include "formula/tnode_cell.h"
#include "stats/stats_formula_text.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"

std::string predict_method_formula_file() { return app_dir() + "save/usinggs.mug"; }

// The formulas are UTF-8 in memory and GBK on disk, one per line, in the order of the methods.
void save_predict_method_formulas(const std::array<std::string, 4>& formulas) {
    std::string text;
    for (const std::string& f : formulas) text += f + "\r\n";
    write_file_atomic(predict_method_formula_file(), utf8_to_gbk(text));
}

void load_predict_method_formulas() {
    const std::string file = predict_method_formula_file();
    // The default file is written first and then read like any other, so both cases take the same
    // path. Lines after the fourth are ignored.
    if (!std::filesystem::exists(file)) save_predict_method_formulas({"z_hz", "z_hz", "z_hz", "z_hz"});
    const std::vector<std::string> lines = read_gbk_lines(file, line_breaks::lf);
    for (std::size_t i = 0; i < predict_method_formulas.size(); ++i)
        predict_method_formulas[i] = i < lines.size() ? lines[i] : std::string();
}

namespace {
// Both ends are included, and low must not be above high.
int32_t magic_random(std::mt19937_64& random, int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}
}  // namespace

// The sum has no brackets around it, so a caller that appends a remainder must add them, as
// random_plan_formula_for_range does.
std::string random_simple_formula(std::mt19937_64& random) {
    std::string text;
    for (int i = 1; i <= 6; ++i) {
        if (i > 1) text += "+";
        text += "(" + std::to_string(magic_random(random, 0, 999)) + "*ref(z_hw," + std::to_string(i) + "))";
    }
    return text;
}

std::string random_long_formula(std::mt19937_64& random, const std::vector<std::string>& pool) {
    const int32_t terms = magic_random(random, 3, 8);
    std::string text;
    for (int32_t i = 0; i < terms; ++i) {
        if (i > 0) text += "+";
        // The empty pool is handled first because the index range 0..size-1 would otherwise end at
        // -1. A line may be picked more than once.
        const std::string line =
            pool.empty()
                ? "z_hz"
                : pool[static_cast<std::size_t>(magic_random(random, 0, static_cast<int32_t>(pool.size()) - 1))];
        // The brackets make the factor apply to the whole line: 7*(z_hz%3), not 7*z_hz%3.
        text += std::to_string(magic_random(random, 0, 999)) + "*(" + line + ")";
    }
    return "ref(" + text + ",1)";
}

// The divisor is the number of values with both ends included: low 0 and high 9 give
// "[q](...)%10+0". The "[q]" in front makes check_magic_formula use the interpreter.
std::string random_plan_formula_for_range(std::mt19937_64& random, int32_t low, int32_t high) {
    return "[q](" + random_simple_formula(random) + ")%" + std::to_string(high - low + 1) + "+" + std::to_string(low);
}

bool append_magic_plan(tmlszh_fa& scheme, const tmlszh_fa_data& plan) {
    // A negative count is treated as an empty set; otherwise the cast below would turn it into a
    // huge index.
    if (scheme.i_count < 0) scheme.i_count = 0;
    if (scheme.i_count >= mlszh_max_plans) return false;
    scheme.data[static_cast<std::size_t>(scheme.i_count)] = plan;
    ++scheme.i_count;
    return true;
}

// Closes the gaps in one pass: with 5 plans and indexes 1 and 3, plans 0, 2 and 4 move to slots 0,
// 1 and 2. The indexes mean positions before the call, so plans to be removed together belong in
// one call. Duplicate or out-of-range indexes have no effect.
void remove_magic_plans(tmlszh_fa& scheme, const std::vector<int32_t>& indexes) {
    int32_t kept = 0;
    const int32_t count = std::clamp(scheme.i_count, 0, mlszh_max_plans);
    for (int32_t j = 0; j < count; ++j) {
        if (std::find(indexes.begin(), indexes.end(), j) != indexes.end()) continue;
        if (kept != j) scheme.data[static_cast<std::size_t>(kept)] = scheme.data[static_cast<std::size_t>(j)];
        ++kept;
    }
    // The freed slots go back to default values, so no removed plan's data stays behind i_count.
    for (int32_t j = kept; j < count; ++j) scheme.data[static_cast<std::size_t>(j)] = tmlszh_fa_data{};
    scheme.i_count = kept;
}

// This is a swap, not a shift: only the two plans change places, and the returned index lets the
// caller follow the moved one.
int32_t move_magic_plan(tmlszh_fa& scheme, int32_t index, int32_t delta) {
    const int32_t to = index + delta;
    if (index < 0 || index >= scheme.i_count || to < 0 || to >= scheme.i_count) return -1;
    std::swap(scheme.data[static_cast<std::size_t>(index)], scheme.data[static_cast<std::size_t>(to)]);
    return to;
}

bool magic_kill_scheme_list::move_up() {
    if (!has_current() || current_ == 0) return false;
    std::swap(mlszh_schemes()[static_cast<std::size_t>(current_)],
              mlszh_schemes()[static_cast<std::size_t>(current_ - 1)]);
    // The index follows the set, so the same set stays picked after the swap.
    --current_;
    return true;
}

bool magic_kill_scheme_list::move_down() {
    if (!has_current() || current_ + 1 >= count()) return false;
    std::swap(mlszh_schemes()[static_cast<std::size_t>(current_)],
              mlszh_schemes()[static_cast<std::size_t>(current_ + 1)]);
    ++current_;
    return true;
}

bool magic_kill_scheme_list::remove_current() {
    if (!has_current()) return false;
    mlszh_schemes().erase(mlszh_schemes().begin() + current_);
    // After the erase the same index already means the following set. Only when the last one was
    // removed does it step back, and removing the sole set gives 0 - 1 = -1, which means none
    // picked.
    if (current_ >= count()) current_ = count() - 1;
    return true;
}

void magic_kill_scheme_list::clear() {
    mlszh_schemes().clear();
    current_ = -1;
}

bool magic_kill_scheme_list::add_clone() {
    if (!has_current()) return false;
    const tmlszh_fa copy = mlszh_schemes()[static_cast<std::size_t>(current_)];
    mlszh_schemes().push_back(copy);
    current_ = count() - 1;
    return true;
}

void magic_kill_scheme_list::add(const tmlszh_fa& scheme) {
    mlszh_schemes().push_back(scheme);
    current_ = count() - 1;
}

bool magic_kill_scheme_list::replace_current(const tmlszh_fa& scheme) {
    if (!has_current()) return false;
    mlszh_schemes()[static_cast<std::size_t>(current_)] = scheme;
    return true;
}

void magic_kill_scheme_list::set_ticks(const std::vector<bool>& ticks) {
    tmlszh_fa* s = current_scheme();
    if (!s) return;
    // Stops at the shorter of the two lists; plans without a tick value keep the one they have.
    for (int32_t j = 0; j < s->i_count && j < static_cast<int32_t>(ticks.size()); ++j)
        s->data[static_cast<std::size_t>(j)].bln_check = ticks[static_cast<std::size_t>(j)];
}

// Measures the smallest and largest value over records 1..rows and compares them with the wanted
// ends. Only an exact match fits: values 0..8 against a wanted 0..9 give other_range.
magic_formula_check check_magic_formula(const std::string& formula, int32_t low, int32_t high) {
    int32_t min = range_start_min;
    int32_t max = range_start_max;
    const int32_t rows = work_set.record_count();
    const int32_t noted = work_set.rec_no();
    if (formula.find("[q]") != std::string::npos) {
        tgs interpreter;
        int32_t v = 0;
        bool ok = false;
        try {
            // A trial calculation whose value is not used; the scan runs only if it succeeds. The
            // first three characters are cut off as the marker, so "[q]" has to stand at the very
            // start.
            ok = interpreter.calc(formula.size() > 3 ? formula.substr(3) : std::string(), v);
            if (ok) tgs_range_min_max(formula, 1, rows, min, max);
        } catch (const state_error&) {
            // Passed on instead of becoming a check result; this handler comes first so that the
            // general one below cannot take it.
            throw;
        } catch (const orvanta_error&) {
            ok = false;
        }
        work_set.set_rec_no(noted);
        if (!ok) return magic_formula_check::interpreter_failed;
    } else {
        const tnode_cell tree = compile_or_nil(formula);
        if (tree.is_nil()) return magic_formula_check::not_compiled;
        try {
            formula_range_min_max(tree, 1, rows, min, max);
        } catch (const state_error&) {
            throw;
        } catch (const orvanta_error&) {
            // The formula did compile, so an error during the scan counts as a differing range,
            // while the "[q]" branch reports such an error as interpreter_failed.
            work_set.set_rec_no(noted);
            return magic_formula_check::other_range;
        }
        work_set.set_rec_no(noted);
    }
    return min == low && max == high ? magic_formula_check::fits : magic_formula_check::other_range;
}

// Runs the same scan as the compiled branch of check_magic_formula but hands back the ends
// themselves. An error while evaluating gives no range, just like a code that does not compile.
std::optional<std::pair<int32_t, int32_t>> magic_indicator_range(const std::string& code) {
    const int32_t noted = work_set.rec_no();
    const tnode_cell tree = compile_or_nil(code);
    if (tree.is_nil()) return std::nullopt;
    int32_t min = range_start_min;
    int32_t max = range_start_max;
    try {
        formula_range_min_max(tree, 1, work_set.record_count(), min, max);
    } catch (const state_error&) {
        throw;
    } catch (const orvanta_error&) {
        work_set.set_rec_no(noted);
        return std::nullopt;
    }
    work_set.set_rec_no(noted);
    return std::make_pair(min, max);
}
