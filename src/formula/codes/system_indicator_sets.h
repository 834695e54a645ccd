#pragma once
// The system indicator sets the program folder ships, one file per play-way shape
// ("database/syszbcollect_p" + main count + extra count + ".zbc"), made from the catalogue: only
// the indicators a draw of that shape has (no seventh position in a shape of six main numbers, no
// second zone where it has no numbers). The extra-zone set, where there is one, comes last, as the
// indicator picker's main and extra modes expect.
#include <string_view>
#include <vector>

#include "store/indicator_sets.h"

// The shapes the play-way and lottery-type editors can reach: 1..7 main and 0..7 extra numbers.
inline constexpr int shape_max_main = 7;
inline constexpr int shape_max_extra = 7;

// Whether a draw of `main_count` main and `extra_count` extra numbers has the indicator of this
// fixed code: its positions exist there, and a second-zone indicator needs extra numbers.
bool indicator_fits_shape(std::string_view code, int main_count, int extra_count);

// The sets of one shape, in file order; sets that would stay empty are left out.
std::vector<tzbcollect_node> system_indicator_sets(int main_count, int extra_count);
