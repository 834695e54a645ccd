// The optional and fixed numbers of the combination window and the total-tolerance switch.
#include <algorithm>

#include "combination/zh_model.h"
#include "store/lottery_types.h"
#include "platform/messages.h"

namespace {

// Ties one zh_numbers value to the model's own flag array and memo, so writing through the
// pointers changes the window's state directly. It is built afresh for each call and must not
// outlive the model.
struct number_set {
    std::array<int32_t, 50>* flags;
    std::string* memo;
    int32_t low;
    int32_t high;
    int32_t preselect_mode;
    int32_t most = 0;  // more chosen numbers are refused; 0: no limit
    const char* too_many_text = nullptr;
};

// The limits come from the current type's globals at the moment of the call, so a set obtained
// before a type change would carry stale ranges and counts.
number_set set_of(zh_model& m, zh_numbers which) {
    zh_controls& c = m.controls();
    // Every number of the zone from its first one: a digit game's 0 can be excluded or fixed too.
    const auto [main_low, main_high] = main_number_range();
    const auto [extra_low, extra_high] = extra_number_range();
    switch (which) {
    case zh_numbers::main_optional:
        return {&m.main_optional_flags(), &c.m_zqkxhm, main_low, main_high, preselect_optional};
    case zh_numbers::main_fixed:
        // The text names six for every type; the check uses the type's count.
        return {&m.main_fixed_flags(),    &c.m_zqdm, main_low, main_high, preselect_fixed, work_main_count,
                "选择红号胆码不能大于6个"};
    case zh_numbers::extra_optional:
        return {&m.extra_optional_flags(), &c.m_fqkxhm, extra_low, extra_high, preselect_optional};
    case zh_numbers::extra_fixed:
        return {&m.extra_fixed_flags(),   &c.m_fqdm, extra_low, extra_high, preselect_fixed, work_extra_count,
                "选择副区胆码不能大于2个"};
    }
    throw std::logic_error("unknown number set");
}

}  // namespace

// The clamps keep both ends usable as indexes into the 50-entry flag arrays. The upper end may
// become -1 while the lower stays at 0 or more, so a zone without numbers gives an empty range and
// loops from low to high do not run.
zh_number_range main_number_range() { return {std::clamp(main_min, 0, 49), std::clamp(main_max, -1, 49)}; }
zh_number_range extra_number_range() { return {std::clamp(type_extra_min, 0, 49), std::clamp(type_extra_max, -1, 49)}; }

number_choice_request zh_model::number_choice(zh_numbers which) const {
    // set_of needs a mutable model because set_numbers writes through the result; here the flags
    // are only read.
    const number_set s = set_of(const_cast<zh_model&>(*this), which);
    number_choice_request r;
    r.low = s.low;
    r.high = s.high;
    r.preselect_mode = s.preselect_mode;
    for (int32_t n = s.low; n <= s.high; ++n)
        if ((*s.flags)[static_cast<std::size_t>(n)] != 0) r.preselected.push_back(n);
    return r;
}

// Walks the zone's numbers rather than the chosen ones, so the memo comes out ascending, a
// duplicate counts once and a number outside the zone is ignored.
void zh_model::set_numbers(zh_numbers which, const number_choice_result& chosen) {
    const number_set s = set_of(*this, which);
    s.memo->clear();
    int32_t count = 0;
    for (int32_t n = s.low; n <= s.high; ++n) {
        const bool on = std::find(chosen.chosen.begin(), chosen.chosen.end(), n) != chosen.chosen.end();
        (*s.flags)[static_cast<std::size_t>(n)] = on ? -1 : 0;
        if (!on) continue;
        ++count;
        *s.memo += format_ball_number(n) + " ";
    }
    // The presence of the text, not the value of most, switches the limit on: with a limit of 0, a
    // single fixed number is already refused. The flags and memo are filled by now, so a refusal
    // empties both, and the previous choice is not restored.
    if (s.too_many_text != nullptr && count > s.most) {
        show_message(s.too_many_text);
        s.flags->fill(0);
        s.memo->clear();
    }
    notify(zh_changed::controls);
}

void zh_model::reset_extra_numbers() {
    // Clearing the whole array also drops flags outside the present range, which the loop below
    // would not reach.
    extra_optional_flags_.fill(0);
    extra_fixed_flags_.fill(0);
    controls_.m_fqkxhm.clear();
    controls_.m_fqdm.clear();
    const auto [low, high] = extra_number_range();
    for (int32_t n = low; n <= high; ++n) {
        extra_optional_flags_[static_cast<std::size_t>(n)] = -1;
        controls_.m_fqkxhm += format_ball_number(n) + " ";
    }
    notify(zh_changed::controls);
}

void zh_model::cb_rcnumlimitClick(bool ticked) {
    controls_.cb_rcnumlimit = ticked;
    controls_.rcnum_enabled = ticked;
    notify(zh_changed::controls);
}
