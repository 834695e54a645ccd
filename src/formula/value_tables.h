#pragma once
// Working tables of one evaluation of a function node: a counter and a flag for every formula value
// 0..2000. Each evaluation takes a fresh frame from a stack kept per thread, so an argument that
// needs tables of its own gets another frame, threads never share one, and once a thread has reached
// its deepest nesting nothing more is allocated. Counters and flags read as zero at the start of
// every evaluation without clearing the whole table: each entry carries the stamp of the evaluation
// that last touched it. Room for argument values is scratch_values (eval_scratch.h).
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/errors.h"

// v itself when it lies in 0..2000, else range_error: the check of every value that indexes a
// per-value table, also where no table is kept.
inline int32_t checked_table_value(int32_t v) {
    if (v < 0 || v > 2000) throw range_error("数值超出范围");
    return v;
}

class value_tables {
public:
    static constexpr int32_t max_value = 2000;

    value_tables();
    ~value_tables();
    value_tables(const value_tables&) = delete;
    value_tables& operator=(const value_tables&) = delete;

    // The counter of value v; range_error outside 0..2000.
    int32_t& counter(int32_t v) { return f_->counters[f_->touch(v)]; }
    bool flag(int32_t v) { return f_->flags[f_->touch(v)] != 0; }
    void set_flag(int32_t v, bool on) { f_->flags[f_->touch(v)] = on ? 1 : 0; }

    struct frame {
        static constexpr std::size_t entries = static_cast<std::size_t>(max_value) + 1;

        uint32_t stamp_now = 0;
        std::array<uint32_t, entries> stamps{};
        std::array<int32_t, entries> counters{};
        std::array<uint8_t, entries> flags{};

        // Entry v as this evaluation sees it: zeroed on its first touch.
        std::size_t touch(int32_t v) {
            const auto i = static_cast<std::size_t>(checked_table_value(v));
            if (stamps[i] != stamp_now) {
                stamps[i] = stamp_now;
                counters[i] = 0;
                flags[i] = 0;
            }
            return i;
        }
    };

private:
    frame* f_;
};
