/*
 * Ranks numbers by how often they were drawn a given distance after earlier draws that resemble
 * the latest one, turns the ranking into groups and writes a grid of those groups and how they
 * fared. Rows are walked on several workers, each row into its own groups_row_walk; the grid is
 * then filled on the calling thread in row order, so its content and the point of a formula
 * failure don't depend on how the threads ran. The history and column readers at the end take a
 * finished grid apart again, so they rely on the column layout that groups_run writes.
 */
#include "prediction/magic_groups.h"

#include <algorithm>
#include <array>
#include <limits>

#include "formula/codes/digit_codes.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "formula/tnode_cell.h"
#include "platform/errors.h"
#include "store/evaluation_job.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// Last index of the count table: groups_walk_row refuses a larger main_max and groups_ranking a
// larger drawn number, both before indexing with it.
constexpr int32_t groups_count_high = 49;
// Larger than any row-and-scheme position, so the comparison with it while filling the grid stops
// nothing.
constexpr int64_t groups_no_failure = std::numeric_limits<int64_t>::max();

enum class groups_kind { split, fixed };

// One row's walk over all schemes: the groups and the status of every scheme, and the first scheme
// whose split formula failed there.
struct groups_row_walk {
    std::vector<std::vector<std::vector<int32_t>>> groups;  // [scheme][group]
    // For the fixed kind this is the count from magic_group_hits; the forecast row keeps 0.
    std::vector<int32_t> hits;                              // split: 1 when the draw fell into the split
    // 0-based, -1 for none; the walk of the row ends here, so the later schemes have empty groups.
    int32_t failed_scheme = -1;
};

// Starts at field 1 because field 0 holds the issue.
std::vector<int32_t> groups_draw_numbers(const tdm_record& draw) {
    std::vector<int32_t> numbers;
    for (int f = 1; f <= work_main_count && f < tdm_field_count; ++f)
        numbers.push_back(draw.fields[static_cast<std::size_t>(f)]);
    return numbers;
}

// The earlier draws that resemble the draw before `row` (the same counting as count_follow_values
// with one follow row, one row back and no scan limit): the first number in place for 断组, the
// numbers of positions 1 and 6 anywhere for 胆组. Newest first.
std::vector<int32_t> groups_matching_rows(const t_s_dm& t, int32_t row, bool split) {
    std::vector<int32_t> rows;
    // Row 1 has no row before it and serves as its own pattern.
    const int32_t pattern_row = std::max(1, row - 1);
    const int k = std::clamp(work_main_count, 0, tdm_field_count - 1);
    const tdm_record& p = t.row(pattern_row);
    std::vector<int32_t> held;
    // Position 6 takes part only when a draw has at least six numbers; otherwise the fixed kind
    // matches on position 1 alone.
    for (int i : {1, 6})
        if (i <= k && (split ? i == 1 : true)) held.push_back(p.fields[static_cast<std::size_t>(i)]);
    // The pattern row is compared with itself too and matches, so the result starts with it.
    for (int32_t m = pattern_row; m >= 1; --m) {
        const tdm_record& r = t.row(m);
        bool ok = true;
        if (split) {
            // The test of k comes first because held is empty when k is 0.
            ok = k < 1 || r.fields[1] == held.front();
        } else {
            // A position can serve one held number only: if positions 1 and 6 hold the same
            // number, the row must contain it twice.
            std::array<bool, tdm_field_count> used{};
            for (int32_t number : held) {
                int found = 0;
                for (int i = 1; i <= k && found == 0; ++i)
                    if (!used[static_cast<std::size_t>(i)] && r.fields[static_cast<std::size_t>(i)] == number)
                        found = i;
                if (found == 0) {
                    ok = false;
                    break;
                }
                used[static_cast<std::size_t>(found)] = true;
            }
        }
        if (ok) rows.push_back(m);
    }
    return rows;
}

// counts[main_min + k - 1] := the number ranked k-th by how often it was drawn s rows after a
// matching draw and before `row` (most frequent first, ties to the smaller number).
std::vector<int32_t> groups_ranking(const t_s_dm& t, const std::vector<int32_t>& matches, int32_t row, int32_t s) {
    std::vector<int32_t> counts(groups_count_high + 1, 0);
    const int k = std::clamp(work_main_count, 0, tdm_field_count - 1);
    for (int32_t m : matches) {
        const int64_t follow = int64_t{m} + s;
        // Keeps the row's own result and later ones out of its ranking. For row 10 and s = 2, a
        // match at row 7 counts the draw of row 9, while a match at row 9 would point to row 11
        // and is skipped.
        if (follow >= row || follow > t.record_count()) continue;
        const tdm_record& f = t.row(static_cast<int32_t>(follow));
        for (int i = 1; i <= k; ++i) {
            const int32_t number = f.fields[static_cast<std::size_t>(i)];
            if (number < 0 || number > groups_count_high) throw range_error("号码超出计数表范围");
            ++counts[static_cast<std::size_t>(number)];
        }
    }
    std::vector<int32_t> order;
    for (int32_t n = main_min; n <= main_max; ++n) order.push_back(n);
    // order starts ascending and the sort is stable, which gives ties to the smaller number: with
    // 3 drawn four times, 2 and 7 twice and the rest never, digits rank 3, 2, 7, 0, 1, 4, 5, 6, 8,
    // 9.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    // The table is reused for the result, so this must follow the sort, whose comparison reads the
    // counts. Entries outside main_min .. main_max still hold counts, not ranked numbers.
    for (std::size_t r = 0; r < order.size(); ++r) counts[static_cast<std::size_t>(main_min) + r] = order[r];
    return counts;
}

// Compiles and evaluates the formula on the row the caller has set; an empty tree or a formula
// error sets `failed` and gives 0, which the caller must not take for a miss.
int32_t groups_evaluate_split(const std::string& formula, bool& failed) {
    try {
        const tnode_cell tree = formula_compiler.compile(formula);
        if (tree.is_nil()) {
            failed = true;
            return 0;
        }
        return evaluate_cell(tree);
    } catch (const state_error&) {
        // Passed on to the caller instead of being booked as a bad formula, so this handler has to
        // stay ahead of the next one.
        throw;
    } catch (const orvanta_error&) {
        failed = true;
        return 0;
    }
}

// Row `row` of own (the forecast row when it is the last) for every scheme.
void groups_walk_row(t_s_dm& own, groups_kind kind, const magic_group_options& o, int32_t n, int32_t row, bool real,
                     groups_row_walk& out) {
    out.groups.assign(static_cast<std::size_t>(n), {});
    out.hits.assign(static_cast<std::size_t>(n), 0);
    const bool split = kind == groups_kind::split;
    // Checked before any ranking, since groups_ranking indexes its table with every number from
    // main_min to main_max.
    if (main_max > groups_count_high || main_min < 0) throw range_error("号码超出计数表范围");
    const std::vector<int32_t> matches = groups_matching_rows(own, row, split);
    for (int32_t k = 0; k < n; ++k) {
        const std::vector<int32_t> counts = groups_ranking(own, matches, row, o.from + k);
        if (split) {
            // With main_min at 0 the first ten entries are the ten digits in ranked order.
            const auto groups = magic_split_groups(std::vector<int32_t>(counts.begin(), counts.begin() + 10));
            out.groups[static_cast<std::size_t>(k)] = {groups[0], groups[1], groups[2]};
            if (real) {
                // The formula text names only digits, no row, so the cursor has to be on the row
                // before it is evaluated.
                own.set_rec_no(row);
                bool failed = false;
                const int32_t v = groups_evaluate_split(magic_split_formula(groups), failed);
                if (failed) {
                    out.failed_scheme = k;
                    // The schemes after this one stay empty; groups_run stops filling the grid at
                    // the failed scheme and never reads them.
                    return;
                }
                out.hits[static_cast<std::size_t>(k)] = v == 1 ? 1 : 0;
            }
        } else {
            // Ranked numbers start at index main_min; where that is 1, entry 0 is a leftover count
            // and must not get into the group.
            const int32_t begin = o.lotto ? 1 : 0;
            const int32_t size = std::clamp(o.group_size, 1, 5);
            std::vector<int32_t> group;
            for (int32_t j = begin; j < begin + size && j < static_cast<int32_t>(counts.size()); ++j)
                group.push_back(counts[static_cast<std::size_t>(j)]);
            // From here the group is in number order; which member ranked first is no longer
            // visible.
            std::sort(group.begin(), group.end());
            if (real)
                out.hits[static_cast<std::size_t>(k)] =
                    magic_group_hits(group, groups_draw_numbers(own.row(row)), o.count_once);
            out.groups[static_cast<std::size_t>(k)] = {std::move(group)};
        }
    }
}

// Joins without separators, which stays readable because the members are single digits.
std::string groups_digits_text(const std::vector<int32_t>& group) {
    std::string text;
    for (int32_t d : group) text += std::to_string(d);
    return text;
}

std::string groups_numbers_text(const std::vector<int32_t>& group) {
    std::string text;
    for (int32_t n : group) text += format_ball_number(n) + " ";
    if (!text.empty()) text.pop_back();
    return text;
}

// Length of the longest unbroken stretch of filled (or, with `filled` false, empty) cells in
// column c over rows 1 .. walked. For filled, filled, empty, filled it gives 2 and 1.
int32_t groups_longest_run(const plan_grid& g, int32_t walked, int32_t c, bool filled) {
    int32_t best = 0;
    int32_t run = 0;
    for (int32_t r = 1; r <= walked; ++r) {
        run = g.text(r, c).empty() != filled ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

magic_group_result groups_run(const history_snapshot& history, groups_kind kind, const magic_group_options& o,
                              job_control* control) {
    magic_group_result out;
    // The split needs draws of exactly three numbers; otherwise the result counts as run but
    // carries only the refusal and a bare grid.
    if (kind == groups_kind::split && work_main_count != 3) {
        out.ran = true;
        out.grid.resize(1, 3);
        out.message = magic_split_refusal;
        return out;
    }
    if (history.count() == 0) return out;
    int32_t start_row = history.row_of_issue(o.start_issue);
    // Row 0 means the issue gave no row, so the walk covers the whole history.
    if (start_row == 0) start_row = 1;
    const int32_t walked = history.count() - start_row + 1;
    const int32_t n = magic_scheme_count(o.from, o.to);
    // Columns per scheme, after three leading ones. Split: gap, status, three groups; fixed: gap,
    // status, group, hit count. The history readers pass the same 5 and 4, and the column reader
    // divides by 4, so a change here must be made there too.
    const int32_t width = kind == groups_kind::split ? 5 : 4;
    out.walked = walked;
    out.schemes = n;

    plan_grid& g = out.grid;
    // One heading row, the walked draws, the forecast row at walked + 1 and three summary rows at
    // walked + 2 to walked + 4.
    g.resize(walked + 5, width * n + 3);
    g.set(0, 0, "序号");
    g.set(0, 1, "期号");
    g.set(0, 2, "开奖号");
    g.widths[0] = {" 1000 ", 1, 5, 0};
    g.widths[1] = {" 201001235 ", 1, 5, 0};
    g.widths[2] = kind == groups_kind::split ? plan_column_width{" 1234567 ", 1, 5, 0}
                                             : plan_column_width{" 01 02 03 04 05 06 07 ", 1, 0, 0};
    const int32_t size = std::clamp(o.group_size, 1, 5);
    for (int32_t i = 1; i <= n; ++i) {
        // First column of the block, its gap: for the fixed kind, scheme i = 2 has b = 7, status
        // in 8, group in 9 and hit count in 10.
        const int32_t b = width * (i - 1) + 3;
        const int32_t s = o.from + i - 1;
        g.widths[static_cast<std::size_t>(b)] = {"", 1, 0, 2};
        g.set(0, b + 1, "方案" + std::to_string(s));
        if (kind == groups_kind::split) {
            g.widths[static_cast<std::size_t>(b + 1)] = {" 断组成功 ", 1, 5, 0};
            for (int32_t k = 1; k <= 3; ++k) {
                g.set(0, b + 1 + k, "断组" + std::to_string(k));
                g.widths[static_cast<std::size_t>(b + 1 + k)] = {" 01234 ", 1, 10, 0};
            }
        } else {
            g.widths[static_cast<std::size_t>(b + 1)] = {" 正确 ", 1, 5, 0};
            g.set(0, b + 2, std::to_string(size) + "码胆组");
            g.widths[static_cast<std::size_t>(b + 2)] = {" 01 ", size, 20, 0};
            g.set(0, b + 3, "命中个数");
            g.widths[static_cast<std::size_t>(b + 3)] = {" 命中个数 ", 1, 0, 0};
        }
    }
    label_magic_summary_rows(g, walked);

    const t_s_dm table = history.with_forecast_row().table(start_row);

    // One more than the walked draws. With 100 draws and start row 91, walked is 10 and i runs
    // from 0 to 10; i = 10 is row 101, the forecast row, which gets groups but no check.
    const int32_t rows = walked + 1;
    // Sized before the workers start, so each can write its own rows' elements without a lock.
    std::vector<groups_row_walk> walks(static_cast<std::size_t>(rows));
    if (control) control->set_total(rows);
    const int threads = o.threads > 0 ? o.threads : default_job_threads();
    const bool completed = run_job_ranges(
        table, rows, threads,
        [&](t_s_dm& own, int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i) {
                if (control && control->cancelled()) return;
                groups_walk_row(own, kind, o, n, start_row + i, i < walked, walks[static_cast<std::size_t>(i)]);
                if (control) control->advance(1);
            }
        },
        control);
    // After a cancel some walks may be empty, and reading their groups by scheme would go out of
    // range, so no draw rows are filled.
    if (!completed || (control && control->cancelled())) {
        out.cancelled = true;
        return out;
    }
    out.ran = true;

    // The first failure in walk order: rows, then schemes within a row.
    int64_t first = groups_no_failure;
    // Numbers the cells row by row: with n = 4, a failure in scheme k = 1 of row i = 2 is position
    // 9, and positions 0 to 8 are still written.
    for (int32_t i = 0; i < rows && first == groups_no_failure; ++i) {
        const int32_t k = walks[static_cast<std::size_t>(i)].failed_scheme;
        if (k >= 0) first = static_cast<int64_t>(i) * n + k;
    }

    std::vector<int32_t> right(static_cast<std::size_t>(n), 0);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t r = i + 1;
        const bool real = i < walked;
        const tdm_record& draw = table.row(start_row + i);
        if (real) {
            std::string numbers;
            for (int32_t v : groups_draw_numbers(draw))
                numbers += kind == groups_kind::split ? std::to_string(v) : format_ball_number(v) + " ";
            g.set(r, 0, std::to_string(r));
            g.set(r, 1, std::to_string(draw.fields[0]));
            g.set(r, 2, numbers);
        }
        for (int32_t k = 0; k < n; ++k) {
            const groups_row_walk& w = walks[static_cast<std::size_t>(i)];
            const int32_t b = width * k + 3;
            // Ends with the cells before the failure in place, but without summary figures or
            // forecast_groups.
            if (static_cast<int64_t>(i) * n + k >= first) {
                out.message = magic_split_formula_error;
                return out;
            }
            const auto& groups = w.groups[static_cast<std::size_t>(k)];
            const int32_t hits = w.hits[static_cast<std::size_t>(k)];
            if (kind == groups_kind::split) {
                for (std::size_t m = 0; m < groups.size(); ++m)
                    g.set(r, b + 2 + static_cast<int32_t>(m), groups_digits_text(groups[m]));
                // An empty status cell is what marks a miss: the longest runs and the history
                // readers test only whether the cell is filled, not its text.
                if (real && hits == 1) g.set(r, b + 1, "断组成功");
            } else {
                g.set(r, b + 2, groups_numbers_text(groups.front()));
                if (real) {
                    g.set(r, b + 3, std::to_string(hits));
                    if (hits > 0) g.set(r, b + 1, "正确");
                }
            }
            if (real && hits > 0) ++right[static_cast<std::size_t>(k)];
            // The forecast row comes last, so this collects one entry per scheme, in scheme order.
            if (!real) out.forecast_groups.push_back(groups);
        }
    }

    for (int32_t k = 0; k < n; ++k) {
        // The status column of scheme k. Both runs below stop at row `walked`, so the forecast
        // row, whose status is empty, doesn't lengthen a run of misses.
        const int32_t c = width * k + 4;
        g.set(walked + 2, c, accuracy_text(right[static_cast<std::size_t>(k)], walked) + "%");
        g.set(walked + 3, c, std::to_string(groups_longest_run(g, walked, c, true)));
        g.set(walked + 4, c, std::to_string(groups_longest_run(g, walked, c, false)));
    }
    g.selected_row = g.rows - 1;
    g.selected_col = 1;
    return out;
}

// Issue and numbers of grid row r; false when column 1 holds no issue.
bool groups_read_row(const plan_grid& grid, int32_t r, bool digits, magic_kill_history_row& row) {
    try {
        row.issue = std::stoi(grid.text(r, 1));
    } catch (const std::exception&) {
        return false;
    }
    const std::string& text = grid.text(r, 2);
    if (digits) {
        // Each digit character is a number of its own; other characters are passed over.
        for (char ch : text)
            if (ch >= '0' && ch <= '9') row.numbers.push_back(ch - '0');
        return true;
    }
    // Numbers are two characters and a blank, hence steps of 3; the blank after the last number is
    // harmless.
    for (std::size_t at = 0; at + 2 <= text.size(); at += 3) {
        const std::string piece = text.substr(at, 2);
        // Skips a piece that isn't two digits, which also keeps std::stoi from throwing outside
        // the try block.
        if (piece[0] < '0' || piece[0] > '9' || piece[1] < '0' || piece[1] > '9') continue;
        row.numbers.push_back(std::stoi(piece));
    }
    return true;
}

// Gives each row its draw and, in `errors`, the number of schemes that missed it. `from`, `to` and
// `width` must fit the run that filled the grid: for 3 to 5 with width 5 it looks at columns 4, 9
// and 14.
std::vector<magic_kill_history_row> groups_history(const plan_grid& grid, int32_t walked, int32_t from, int32_t to,
                                                   int32_t width, bool digits) {
    std::vector<magic_kill_history_row> rows;
    for (int32_t r = 1; r <= walked && r < grid.rows; ++r) {
        magic_kill_history_row row;
        if (!groups_read_row(grid, r, digits, row)) continue;
        for (int32_t s = from; s <= to; ++s) {
            const int32_t c = width * (s - from) + 4;
            if (c < grid.cols && grid.text(r, c).empty()) ++row.errors;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Both ends count, so 3 to 7 gives 5.
int32_t magic_scheme_count(int32_t from, int32_t to) { return (to > from ? to - from : from - to) + 1; }

// Ranks 1 to 3, 4 to 6 and 7 to 10 form the groups, each then sorted: 3, 2, 7, 0, 1, 4, 5, 6, 8, 9
// becomes 2 3 7, 0 1 4 and 5 6 8 9.
std::array<std::vector<int32_t>, 3> magic_split_groups(const std::vector<int32_t>& ranking) {
    std::array<std::vector<int32_t>, 3> groups;
    for (std::size_t k = 0; k < ranking.size() && k < 10; ++k)
        groups[k < 3 ? 0 : (k < 6 ? 1 : 2)].push_back(ranking[k]);
    for (auto& g : groups) std::sort(g.begin(), g.end());
    return groups;
}

// Those groups give fw_ljfs(2,3,7,jgf,0,1,4,jgf,5,6,8,9); every digit brings its own comma, and
// the last one is dropped.
std::string magic_split_formula(const std::array<std::vector<int32_t>, 3>& groups) {
    std::string text;
    for (std::size_t m = 0; m < groups.size(); ++m) {
        if (m > 0) text += "jgf,";
        for (int32_t d : groups[m]) text += std::to_string(d) + ",";
    }
    if (!text.empty()) text.pop_back();
    return "fw_ljfs(" + text + ")";
}

// For group 1, 4, 7 and draw 4, 4, 9 the result is 2, or 1 with count_once, where a repeated
// number counts a single time.
int32_t magic_group_hits(const std::vector<int32_t>& group, const std::vector<int32_t>& draw, bool count_once) {
    int32_t hits = 0;
    for (int32_t n : group) {
        const auto times = static_cast<int32_t>(std::count(draw.begin(), draw.end(), n));
        hits += count_once ? std::min(times, 1) : times;
    }
    return hits;
}

magic_group_result run_magic_split_analysis(const history_snapshot& history, const magic_group_options& options,
                                            job_control* control) {
    return groups_run(history, groups_kind::split, options, control);
}

magic_group_result run_magic_fixed_analysis(const history_snapshot& history, const magic_group_options& options,
                                            job_control* control) {
    return groups_run(history, groups_kind::fixed, options, control);
}

std::vector<magic_kill_history_row> magic_split_history_rows(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t to) {
    return groups_history(grid, walked, from, to, 5, true);
}

std::vector<magic_kill_history_row> magic_fixed_history_rows(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t to) {
    return groups_history(grid, walked, from, to, 4, false);
}

// Only the status and hit-count columns give a series. With from = 5, column 10 has kind 3 in
// block 2, the hit counts of scheme 6; gaps, group columns and the three leading columns give
// nullopt.
std::optional<magic_column_series> magic_fixed_column_series(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t schemes, int32_t c) {
    const int32_t kind = (c - 3) % 4;
    const int32_t block = (c - 3) / 4 + 1;
    if (block < 1 || block > schemes || (kind != 1 && kind != 3) || c >= grid.cols) return std::nullopt;
    magic_column_series out;
    out.scheme = from + block - 1;
    out.status = kind == 1;
    for (int32_t r = 1; r <= walked && r < grid.rows; ++r) {
        magic_kill_history_row row;
        if (!groups_read_row(grid, r, false, row)) continue;
        const std::string& cell = grid.text(r, c);
        if (out.status) {
            // `errors` carries the value of the series here: 1 for a row the scheme got right, the
            // reverse of what groups_history counts.
            row.errors = cell.empty() ? 0 : 1;
        } else {
            try {
                row.errors = cell.empty() ? 0 : std::stoi(cell);
            } catch (const std::exception&) {
                // An unreadable count becomes 0, so the row keeps its place in the series.
                row.errors = 0;
            }
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}
