#include "combination/candidate_space.h"

#include <limits>

#include "core/store/combo_list.h"
#include "core/store/lottery_types.h"

candidate_space candidate_space::current() {
    candidate_space s;
    s.combination_game = lottery_types[cur_lottery_type].lotto_style == 1;
    s.k = work_main_count;
    s.low = main_min;
    s.high = main_max;
    return s;
}

int64_t candidate_space::count() const {
    const int64_t n = static_cast<int64_t>(high) - low + 1;
    if (k < 0 || n < 0) return 0;
    if (combination_game) return combination_count(n, k);
    if (k == 0) return 0;
    int64_t total = 1;
    for (int p = 0; p < k; ++p) {
        if (n != 0 && total > std::numeric_limits<int64_t>::max() / n) return std::numeric_limits<int64_t>::max();
        total *= n;
    }
    return total;
}
