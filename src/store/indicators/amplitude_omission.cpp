#include "store/indicators/amplitude_omission.h"

#include "store/draw_tables.h"
#include "store/indicators/formula_value_hook.h"
#include "store/indicators/omission_cache.h"
#include "platform/checked_int.h"

namespace {

int32_t absolute_difference(int32_t a, int32_t b) {
    const int32_t d = checked_sub(a, b);
    return d < 0 ? checked_neg(d) : d;
}

// Runs value_of on the previous draw when there is one (moved by one, then one forward again, as
// the amplitude rule says) and on the current draw.
template <typename Eval>
int32_t amplitude_by(Eval value_of) {
    t_s_dm& table = active_work_set();
    int32_t previous = 0;
    if (table.move_by(-1) == -1) {
        previous = value_of();
        table.move_by(1);
    }
    return absolute_difference(value_of(), previous);
}

}  // namespace

int32_t zb_amplitude(indicator_fn f) {
    return amplitude_by([f] { return f(); });
}

int32_t formula_amplitude(std::string_view formula) {
    return amplitude_by([formula] {
        int32_t value = 0;
        evaluate_formula_text(formula, value);
        return value;
    });
}

int32_t indicator_omission(indicator_fn f) {
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    const int32_t value = f();
    omission_lookup cached(table, f);
    if (cached.ready()) {
        if (const std::optional<int32_t> passed = cached.indicator_omission(value)) {
            table.set_rec_no(row);
            return *passed;
        }
    }
    int32_t passed = 0;
    // Backward walk: the walk ends once a step is tried at the first row.
    for (table.prior(); !table.bof(); table.prior()) {
        if (f() == value) break;
        ++passed;
    }
    table.set_rec_no(row);
    cached.walked(passed + 1);
    return passed;
}

int32_t indicator_omission_change(indicator_fn f) {
    t_s_dm& table = active_work_set();
    const int32_t row = table.rec_no();
    int32_t previous = 0;
    if (table.move_by(-1) == -1) {
        previous = indicator_omission(f);
        table.set_rec_no(row);
    }
    return absolute_difference(indicator_omission(f), previous);
}
