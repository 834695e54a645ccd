#pragma once
// Puts a table's cursor back on the remembered row when the scope ends, also when a walk raised.
// For the walkers whose own rules restore the row on every exit.
#include <cstdint>

#include "store/t_s_dm.h"

class row_restore {
public:
    explicit row_restore(t_s_dm& t) : t_(t), row_(t.rec_no()) {}
    ~row_restore() { t_.set_rec_no(row_); }
    row_restore(const row_restore&) = delete;
    row_restore& operator=(const row_restore&) = delete;

private:
    t_s_dm& t_;
    int32_t row_;
};
