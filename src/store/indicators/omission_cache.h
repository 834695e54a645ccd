#pragma once
// This thread's indexes of the rows of the tables it evaluates on, so that the omission indicators
// answer at the current row by a search instead of a walk back over the earlier draws.
//
// An index belongs to one table (its address and content stamp), to the working counts it was
// built for, and to this thread: jobs evaluate on their own table copies on several threads. It
// answers at row r while the rows below r still hold, in the fields it read, what they held when it
// was built (t_s_dm's content stamp tells). It is built once the walks it would have saved on the
// table add up to the table's rows, so a single look at a table costs no more than the walk.
#include <cstdint>
#include <optional>

#include "store/indicators/indicator_fn.h"
#include "store/indicators/occurrence_index.h"
#include "store/t_s_dm.h"

class omission_lookup {
public:
    // This thread's index for the table at its current row, over the domain or over the values of
    // f; not ready when there is none that holds (yet): the caller walks as always and reports the
    // rows it went through with walked().
    omission_lookup(t_s_dm& table, omission_domain domain);
    omission_lookup(t_s_dm& table, indicator_fn f);

    bool ready() const { return index_ != nullptr; }

    // The omission of the value at the current row (a domain lookup that is ready).
    int32_t omission(int32_t value) const;
    // The omission of f's value at the current row (an indicator lookup that is ready); nothing
    // when f raises on a draw that the walk back would reach first: the walk then raises it.
    std::optional<int32_t> indicator_omission(int32_t value) const;

    // A walk over that many rows took the place of the lookup.
    void walked(int32_t rows);

private:
    t_s_dm& table_;
    int32_t row_;
    const occurrence_index* index_ = nullptr;
    const int32_t* raised_rows_ = nullptr;  // ascending rows on which f raised
    std::size_t raised_count_ = 0;
    int slot_ = -1;
};

// While one lives, this thread's omission indicators walk as they would without any index (to
// compare both ways).
class omission_indexes_off {
public:
    omission_indexes_off();
    ~omission_indexes_off();
    omission_indexes_off(const omission_indexes_off&) = delete;
    omission_indexes_off& operator=(const omission_indexes_off&) = delete;

private:
    bool was_off_;
};

// How many indexes this thread has built so far (to see that a walk was replaced).
uint64_t omission_indexes_built();
