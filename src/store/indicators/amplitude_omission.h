#pragma once
// Indicators derived from another indicator: its amplitude (change since the previous draw), its
// omission (draws since it last had the same value) and the change of that omission. Each moves
// the cursor of active_work_set() and puts it back; an error raised on the way leaves the cursor
// where it happened.
#include <cstdint>
#include <string_view>

#include "store/indicators/indicator_fn.h"
#include "store/indicators/indicator_series.h"

// |f on the current draw - f on the previous draw|; the previous value is 0 on the first draw.
int32_t zb_amplitude(indicator_fn f);

// The same for a prediction formula, evaluated by the formula hook; both values start at 0 and
// take what the interpreter writes, whatever its success flag says.
int32_t formula_amplitude(std::string_view formula);

// Draws passed, walking back from the previous draw, before the latest draw on which f had its
// current value; all earlier draws when none had it; 0 on the first draw.
int32_t indicator_omission(indicator_fn f);

// |indicator_omission on the current draw - on the previous draw|; the previous one is 0 on the
// first draw.
int32_t indicator_omission_change(indicator_fn f);

// The same three of a fixed base, each with its pass over a whole table, for the registry.
template <indicator_fn F>
int32_t amplitude_value() {
    return zb_amplitude(F);
}
template <indicator_fn F>
int32_t omission_value() {
    return indicator_omission(F);
}
template <indicator_fn F>
int32_t omission_change_value() {
    return indicator_omission_change(F);
}

// F over the whole table, then `derive` from that series into out.
template <indicator_fn F, void (*Derive)(const series_fill&, series_fill&)>
bool derived_series(t_s_dm& table, series_fill& out) {
    series_fill base(out.rows());
    fill_by_function(F, table, base);
    Derive(base, out);
    return true;
}
template <indicator_fn F>
bool amplitude_series(t_s_dm& table, series_fill& out) {
    return derived_series<F, fill_amplitude>(table, out);
}
template <indicator_fn F>
bool omission_series(t_s_dm& table, series_fill& out) {
    return derived_series<F, fill_omission>(table, out);
}
template <indicator_fn F>
bool omission_change_series(t_s_dm& table, series_fill& out) {
    series_fill omissions(out.rows());
    omission_series<F>(table, omissions);
    fill_amplitude(omissions, out);
    return true;
}

template <indicator_fn F>
inline constexpr indicator_impl amplitude_of{amplitude_value<F>, amplitude_series<F>};
template <indicator_fn F>
inline constexpr indicator_impl omission_of{omission_value<F>, omission_series<F>};
template <indicator_fn F>
inline constexpr indicator_impl omission_change_of{omission_change_value<F>, omission_change_series<F>};
