/*
 * Turns a grid of drawn numbers into one pattern code per cell and ranks the codes for display.
 * The mark decides the path in patterns_for_mark: 0 and 1 share the combined search, the rest go
 * through kind_of_mark, which gives one shape to search for or 0 for no marking. The combined
 * search runs four passes on a work matrix and merges each into the result; the single search
 * writes its result directly. Codes 1 to 6 mean different things in the two searches, so
 * mark_level needs the same mark that built the matrix.
 */
#include "trend/distribution_patterns.h"

#include <algorithm>

namespace {

using work_matrix = pattern_matrix;

// A position outside the matrix counts as not drawn, and so does row 0, which holds no draw.
bool hit_at(const hit_matrix& h, int32_t r, int32_t n) {
    return r >= 1 && r <= pattern_rows && n >= 0 && n < pattern_numbers &&
           h[static_cast<std::size_t>(r)][static_cast<std::size_t>(n)];
}

// Does no bounds check, unlike hit_at, so the position must already be known to lie in the matrix.
uint8_t& cell_of(pattern_matrix& m, int32_t r, int32_t n) {
    return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(n)];
}

// Marks a pair: `pair` for both, or `run` for both when the first already holds either.
void mark_pair(work_matrix& w, int32_t r1, int32_t n1, int32_t r2, int32_t n2, uint8_t pair, uint8_t run) {
    const uint8_t first = cell_of(w, r1, n1);
    // With 3, 4 and 5 drawn and codes 1 and 4, the pair 3-4 writes 1 to both cells, then the pair
    // 4-5 finds 1 at 4 and writes 4 to both. Cell 3 still reads 1 until spread_runs raises it.
    // Codes of another pattern count as no code and are overwritten.
    const uint8_t code = first == pair || first == run ? run : pair;
    cell_of(w, r1, n1) = code;
    cell_of(w, r2, n2) = code;
}

// M takes `strong` where W holds it, and W's value where M is still 0.
void merge_strong(pattern_matrix& m, const work_matrix& w, uint8_t strong) {
    for (std::size_t r = 1; r <= pattern_rows; ++r)
        for (std::size_t n = 0; n < pattern_numbers; ++n) {
            // A mere pair never displaces an earlier code: a cell with 1 in M stays 1 against a 2
            // in W, but becomes 5 against a 5.
            if (w[r][n] == strong)
                m[r][n] = strong;
            else if (m[r][n] == 0)
                m[r][n] = w[r][n];
        }
}

// A cell holding `pair` whose neighbour (dr, dn) away holds `run` gets `run`, from the last row up
// (and from the highest number down) so that whole runs read `run`.
void spread_runs(work_matrix& w, int32_t dr, int32_t dn, uint8_t pair, uint8_t run, int32_t low, int32_t high) {
    // This order visits the neighbour before the cell itself, so a raised code travels along a
    // whole run in one pass.
    for (int32_t r = pattern_rows; r >= 1; --r)
        for (int32_t n = high; n >= low; --n) {
            const int32_t r2 = r + dr, n2 = n + dn;
            if (r2 < 1 || r2 > pattern_rows || n2 < low || n2 > high) continue;
            if (cell_of(w, r, n) == pair && cell_of(w, r2, n2) == run) cell_of(w, r, n) = run;
        }
}

int32_t clamp_low(int32_t low) { return std::max(low, 0); }
int32_t clamp_high(int32_t high) { return std::min(high, pattern_numbers - 1); }

}  // namespace

pattern_matrix combined_patterns(const hit_matrix& hits, int32_t low, int32_t high) {
    // A range that is empty after clamping skips the loops and returns all zeros.
    low = clamp_low(low);
    high = clamp_high(high);
    pattern_matrix m{};
    work_matrix w{};
    // Runs of consecutive numbers in one draw.
    for (int32_t r = 1; r <= pattern_rows - 1; ++r)
        for (int32_t n = low; n < high; ++n)
            if (hit_at(hits, r, n) && hit_at(hits, r, n + 1)) mark_pair(w, r, n, r, n + 1, 1, 4);
    spread_runs(w, 0, 1, 1, 4, low, high);
    // M is still empty here, so a plain copy does. W keeps its codes for the next pass, which
    // tests only for 2 and 5.
    m = w;
    // Repeats in following draws.
    for (int32_t r = 1; r <= pattern_rows - 2; ++r)
        for (int32_t n = low; n <= high; ++n)
            if (hit_at(hits, r, n) && hit_at(hits, r + 1, n)) mark_pair(w, r, n, r + 1, n, 2, 5);
    spread_runs(w, 1, 0, 2, 5, low, high);
    merge_strong(m, w, 5);
    // Down-left diagonals.
    for (int32_t r = 1; r <= pattern_rows - 2; ++r)
        for (int32_t n = low + 1; n <= high; ++n)
            if (hit_at(hits, r, n) && hit_at(hits, r + 1, n - 1)) mark_pair(w, r, n, r + 1, n - 1, 3, 6);
    spread_runs(w, 1, -1, 3, 6, low, high);
    // Merging last makes a diagonal run outrank a repeat run, which in turn outranks a run of
    // consecutive numbers.
    merge_strong(m, w, 6);
    // Down-right diagonals, on a cleared work matrix.
    w = {};
    // Both diagonal directions use codes 3 and 6, hence the clearing. With hits at (1,5), (2,4)
    // and (3,5), a 3 left at (2,4) by the down-left pass would turn this down-right pair into a
    // false run.
    for (int32_t r = 1; r <= pattern_rows - 2; ++r)
        for (int32_t n = low; n < high; ++n)
            if (hit_at(hits, r, n) && hit_at(hits, r + 1, n + 1)) mark_pair(w, r, n, r + 1, n + 1, 3, 6);
    spread_runs(w, 1, 1, 3, 6, low, high);
    merge_strong(m, w, 6);
    return m;
}

pattern_matrix single_pattern(const hit_matrix& hits, int32_t kind, int32_t low, int32_t high) {
    low = clamp_low(low);
    high = clamp_high(high);
    pattern_matrix m{};
    const auto code = static_cast<uint8_t>(kind);
    // All or nothing: one undrawn cell leaves the matrix untouched. Overlapping shapes write the
    // same code, so their order does not matter.
    const auto mark_all = [&](std::initializer_list<std::pair<int32_t, int32_t>> cells) {
        for (const auto& [r, n] : cells)
            if (!hit_at(hits, r, n)) return;
        for (const auto& [r, n] : cells) cell_of(m, r, n) = code;
    };
    for (int32_t r = 1; r <= pattern_rows - 1; ++r) {
        for (int32_t n = low; n <= high; ++n) {
            // These guards keep a shape inside low..high; hit_at alone would accept drawn numbers
            // beyond that range.
            const bool right = n<high, left = n> low;
            switch (kind) {
            case 1:
                if (right) mark_all({{r, n}, {r, n + 1}});
                break;
            case 2:
                if (r <= pattern_rows - 2) mark_all({{r, n}, {r + 1, n}});
                break;
            case 3:
                if (left) mark_all({{r, n}, {r + 1, n - 1}});
                break;
            case 4:
                if (right) mark_all({{r, n}, {r + 1, n + 1}});
                break;
            case 5:
                if (left) mark_all({{r, n}, {r + 1, n - 1}});
                if (right) mark_all({{r, n}, {r + 1, n + 1}});
                break;
            case 6:
                if (right) mark_all({{r, n}, {r + 1, n}, {r, n + 1}});
                break;
            case 7:
                if (right) mark_all({{r, n}, {r, n + 1}, {r + 1, n + 1}});
                break;
            case 8:
                if (right) mark_all({{r, n}, {r + 1, n}, {r + 1, n + 1}});
                break;
            case 9:
                if (left) mark_all({{r, n}, {r + 1, n - 1}, {r + 1, n}});
                break;
            case 10: {
                if (!right) break;
                const std::pair<int32_t, int32_t> block[] = {{r, n}, {r, n + 1}, {r + 1, n}, {r + 1, n + 1}};
                int drawn = 0;
                for (const auto& [br, bn] : block) drawn += hit_at(hits, br, bn) ? 1 : 0;
                // Three drawn cells of the 2x2 block are enough in any arrangement, and a full
                // block gets all four marked.
                if (drawn >= 3)
                    for (const auto& [br, bn] : block)
                        if (hit_at(hits, br, bn)) cell_of(m, br, bn) = code;
                break;
            }
            default: break;
            }
        }
    }
    return m;
}

int32_t kind_of_mark(int mark) {
    // Indexed by mark: 2 gives kind 3, 5 gives kind 1, 11 gives kind 10. The order must follow
    // distribution_marks.
    static constexpr int32_t kinds[] = {0, 0, 3, 4, 5, 1, 2, 6, 7, 8, 9, 10, 0};
    return mark >= 0 && mark < 13 ? kinds[mark] : 0;
}

pattern_matrix patterns_for_mark(const hit_matrix& hits, int mark, int32_t low, int32_t high) {
    if (mark == 0 || mark == 1) return combined_patterns(hits, low, high);
    const int32_t kind = kind_of_mark(mark);
    return kind == 0 ? pattern_matrix{} : single_pattern(hits, kind, low, high);
}

int32_t mark_level(int mark, uint8_t code) {
    const bool run = code == 4 || code == 5 || code == 6;
    // Marks 0 and 1 get the same matrix and differ only here: pairs rank 1 under mark 0 but stay
    // plain under mark 1.
    if (mark == 0) return run ? 0 : (code == 1 || code == 2 || code == 3) ? 1 : 2;
    if (mark == 1) return run ? 0 : 2;
    const int32_t kind = kind_of_mark(mark);
    // Without the test for 0, an unmarked cell (code 0) would match kind 0 and rank strongest when
    // marking is off.
    return kind != 0 && code == kind ? 0 : 2;
}
