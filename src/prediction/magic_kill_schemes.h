#pragma once
// Operations on the magic-kill scheme sets (mlszh_schemes()) and on one set's plans: what the
// scheme-set list and the scheme editor do to their data, apart from their widgets. Also the file
// of the four prediction-method formulas and the random formula builder of the editor.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "prediction/predict_xml.h"

// app_dir + "save/usinggs.mug".
std::string predict_method_formula_file();
// Fills predict_method_formulas from the file, line k + 1 for method k (missing lines empty); a
// missing file is first written with four "z_hz" lines.
void load_predict_method_formulas();
// Writes the four formulas to the file (atomically).
void save_predict_method_formulas(const std::array<std::string, 4>& formulas);

// Six terms "(" + R + "*ref(z_hw," + i + "))" joined by "+", R a random 0..999.
std::string random_simple_formula(std::mt19937_64& random);
// 3..8 terms R + "*(" + line + ")" from the pool joined by "+", wrapped as "ref(" + terms + ",1)".
std::string random_long_formula(std::mt19937_64& random, const std::vector<std::string>& pool);
// "[q](" + simple formula + ")%" + (high - low + 1) + "+" + low.
std::string random_plan_formula_for_range(std::mt19937_64& random, int32_t low, int32_t high);

// ---- A set's plans (the editor's working copy) ----

// False (nothing changed) when the set already holds mlszh_max_plans plans.
bool append_magic_plan(tmlszh_fa& scheme, const tmlszh_fa_data& plan);
// Removes the plans at the given 0-based indexes, the others keep their order.
void remove_magic_plans(tmlszh_fa& scheme, const std::vector<int32_t>& indexes);
// Swaps plan `index` with its neighbour (delta -1 or +1); the plan's new index, or -1 when it
// stands at that end already.
int32_t move_magic_plan(tmlszh_fa& scheme, int32_t index, int32_t delta);

// ---- The scheme-set list ----

class magic_kill_scheme_list {
public:
    int32_t current() const { return current_; }
    bool has_current() const { return current_ >= 0 && current_ < count(); }
    int32_t count() const { return static_cast<int32_t>(mlszh_schemes().size()); }
    const tmlszh_fa* current_scheme() const {
        return has_current() ? &mlszh_schemes()[static_cast<std::size_t>(current_)] : nullptr;
    }
    tmlszh_fa* current_scheme() {
        return has_current() ? &mlszh_schemes()[static_cast<std::size_t>(current_)] : nullptr;
    }

    // After the sets were replaced (a lottery-type change): the first set, or none.
    void reset() { current_ = mlszh_schemes().empty() ? -1 : 0; }
    void pick(int32_t index) { current_ = index >= 0 && index < count() ? index : -1; }
    // False at the ends of the list.
    bool move_up();
    bool move_down();
    // Removes the picked set; the one after it is picked, or the new last when it was the last.
    bool remove_current();
    void clear();
    // Appends a copy of the picked set and picks it; false without a picked set.
    bool add_clone();
    // The editor's accepted copy as a new last set (picked), or in place of the picked set.
    void add(const tmlszh_fa& scheme);
    bool replace_current(const tmlszh_fa& scheme);
    // Ticks of the picked set's plans.
    void set_ticks(const std::vector<bool>& ticks);

private:
    int32_t current_ = -1;
};

// ---- The editor's checks over work_set ----

enum class magic_formula_check {
    fits,                // the formula's values over work_set are exactly low..high
    other_range,         // usable, but its range differs (the editor says so and keeps it)
    interpreter_failed,  // a "[q]" formula the interpreter refuses: "简易公式有误！"
    not_compiled,        // a condition formula that does not compile
};
magic_formula_check check_magic_formula(const std::string& formula, int32_t low, int32_t high);
// The smallest and largest value of an indicator code over work_set; none when it does not compile.
std::optional<std::pair<int32_t, int32_t>> magic_indicator_range(const std::string& code);
