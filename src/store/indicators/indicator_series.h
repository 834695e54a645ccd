#pragma once
// An indicator's values on every draw of a table in one forward pass, for the indicators whose
// per-draw function walks back over earlier draws (omissions, their changes, amplitudes, the
// cold/warm/hot counts): what each draw would look up again is carried from one draw to the next.
//
// A pass settles the draws whose value it knows to be the per-draw function's, and leaves the
// others to the per-draw door: every draw where the door raises (its error must be the door's)
// and any case the pass does not cover. A pass that does not apply to the table at all (an error
// on every draw, a number outside its counters) answers false and leaves every draw to the door.
#include <cstdint>
#include <vector>

#include "store/indicators/indicator_fn.h"
#include "store/t_s_dm.h"

struct series_fill {
    explicit series_fill(int32_t rows)
        : values(static_cast<std::size_t>(rows > 0 ? rows : 0)), by_door(values.size()) {}

    int32_t rows() const { return static_cast<int32_t>(values.size()); }
    void set(int32_t row, int32_t v) { values[static_cast<std::size_t>(row - 1)] = v; }
    int32_t at(int32_t row) const { return values[static_cast<std::size_t>(row - 1)]; }
    void leave_to_door(int32_t row) { by_door[static_cast<std::size_t>(row - 1)] = 1; }
    bool settled(int32_t row) const { return by_door[static_cast<std::size_t>(row - 1)] == 0; }

    std::vector<int32_t> values;   // draw r at r - 1
    std::vector<uint8_t> by_door;  // 1 at r - 1: draw r is left to the per-draw door
};

// The pass of one indicator over the table, which is this thread's working set while it runs; it
// may move the cursor (the caller puts it back).
using indicator_series_fn = bool (*)(t_s_dm& table, series_fill& out);

// An indicator as the registry holds it: its per-draw function and, where one applies, its pass.
struct indicator_impl {
    indicator_fn fn = nullptr;
    indicator_series_fn series = nullptr;

    constexpr indicator_impl() = default;
    constexpr indicator_impl(indicator_fn f) : fn(f) {}  // NOLINT: a plain function converts
    constexpr indicator_impl(indicator_fn f, indicator_series_fn s) : fn(f), series(s) {}
};

// f on every draw; the draws where it raises are left to the door.
void fill_by_function(indicator_fn f, t_s_dm& table, series_fill& out);
// |x(r) - x(r - 1)| with x(0) = 0, as the amplitude and the omission change take it; a draw that
// needs an unsettled one, or whose difference overflows, is left to the door.
void fill_amplitude(const series_fill& x, series_fill& out);
// Draws back to the latest earlier draw with the same value of x (all earlier draws when none);
// left to the door when x is unsettled on the draw itself or on a draw the walk reaches first.
void fill_omission(const series_fill& x, series_fill& out);

// Whether the fields 1..k of every row lie in low..high.
bool main_numbers_within(const t_s_dm& table, int k, int32_t low, int32_t high);

// Counters over the `window` draws before each draw, moved along in ascending row order: after
// before(r) they hold what add(counters, fields, +1) put in for the rows max(1, r - window) .. r - 1.
template <typename Counters, typename Add>
class sliding_window {
public:
    sliding_window(const t_s_dm& table, int32_t window, Add add) : table_(table), window_(window), add_(add) {}
    void before(int32_t r) {
        if (window_ < 1) return;
        if (r - 1 >= 1) add_(counters, table_.row(r - 1).fields.data(), 1);
        if (static_cast<int64_t>(r) - 1 - window_ >= 1) add_(counters, table_.row(r - 1 - window_).fields.data(), -1);
    }
    Counters counters{};

private:
    const t_s_dm& table_;
    int32_t window_;
    Add add_;
};
