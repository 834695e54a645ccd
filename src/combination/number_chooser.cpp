/*
 * Keeps one chosen flag per value and turns clicks, bulk commands and ticked conditions into
 * changes of those flags. start lays out the range that the other methods read through low() and
 * high(), so it comes before them. Flags are indexed by the value itself, not by its position in
 * the range.
 */
#include "combination/number_chooser.h"

#include <algorithm>

#include "platform/messages.h"
#include "shell/text_numbers.h"

void chooser_conditions::set_remainder_value(int divisor, int remainder, bool on) {
    // Divisors 3, 4 and 5 use slots 0, 1 and 2.
    const auto d = static_cast<std::size_t>(divisor - 3);
    if (remainder < 0 || remainder >= divisor || !classes.remainder.at(d)) return;
    classes.remainders.at(d).at(static_cast<std::size_t>(remainder)) = on;
}

void chooser_conditions::clear() {
    classes.clear();
    set_change(false);
    set_two_mean(false);
    set_range(false);
}

void number_chooser_model::start(const number_choice_request& request) {
    // The bounds are clamped before they are narrowed to a byte: 300 becomes 255, where a bare
    // cast would give 44.
    layout_choice_buttons(layout_, static_cast<uint8_t>(std::clamp(request.low, 0, 255)),
                          static_cast<uint8_t>(std::clamp(request.high, 0, 255)), request.reference);
    preselect_mode_ = request.preselect_mode;
    // Has to run before the preselection below, which it would otherwise wipe out.
    reset();
    if (preselect_mode_ == preselect_fixed || preselect_mode_ == preselect_optional) {
        // Values outside the range are skipped, and a repeated value does no harm because the flag
        // is set, not toggled.
        for (const int32_t v : request.preselected)
            if (in_range(v)) chosen_[static_cast<std::size_t>(v)] = true;
    }
}

number_choice_result number_chooser_model::result() const {
    number_choice_result r;
    for (int32_t v = low(); v <= high(); ++v)
        if (chosen(v)) r.chosen.push_back(v);
    return r;
}

bool number_chooser_model::chosen(int32_t v) const { return in_range(v) && chosen_[static_cast<std::size_t>(v)]; }

void number_chooser_model::toggle(int32_t v) {
    if (in_range(v)) chosen_[static_cast<std::size_t>(v)] = !chosen_[static_cast<std::size_t>(v)];
}

void number_chooser_model::choose_all() {
    for (int32_t v = low(); v <= high(); ++v)
        if (in_range(v)) chosen_[static_cast<std::size_t>(v)] = true;
}

void number_chooser_model::choose_none() { chosen_.fill(false); }

void number_chooser_model::reverse() {
    for (int32_t v = low(); v <= high(); ++v) toggle(v);
}

void number_chooser_model::reset() {
    choose_none();
    conditions_.clear();
}

bool number_chooser_model::select_by_conditions() {
    // Cleared before the bounds are read, so a failed conversion also leaves nothing chosen.
    choose_none();
    const chooser_conditions& c = conditions_;
    int32_t from = 0, to = 0;
    if (c.range) {
        const std::string f = trimmed(c.range_from);
        const std::string t = trimmed(c.range_to);
        if (f.empty() || t.empty()) {
            show_message(std::string(range_bounds_missing_text));
            return false;
        }
        from = text_to_int(f);
        to = text_to_int(t);
    }
    // Both bounds are inclusive: 5 to 8 keeps 5, 6, 7 and 8. Reversed bounds such as 20 to 10
    // choose nothing, yet the result is still true.
    for (int32_t v = low(); v <= high(); ++v) {
        if (!passes_class_tests(c.classes, v)) continue;
        if (c.range && (v < from || v > to)) continue;
        if (in_range(v)) chosen_[static_cast<std::size_t>(v)] = true;
    }
    return true;
}
