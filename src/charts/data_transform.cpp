/*
 * Replaces the main numbers of work_set by their places in a map built from the draws themselves.
 * apply_transform rebuilds work_set, transform_draws permutes each draw by a formula value and
 * completes the map, and write_transformed_view reads draw r through map row r - 1. The lookup
 * functions translate between values and drawn numbers with the same map. work_set,
 * transform_map_set and data_transform_index are shared state: the index must keep describing the
 * old map until apply_transform has noted the forecast row, and change_transform updates it
 * afterwards.
 */
#include "charts/data_transform.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "charts/transform_map.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/messages.h"
#include "shell/startup_objects.h"
#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "shell/work_set_view.h"

namespace {

// The value of the formula on every working draw; nothing when it does not compile or cannot be
// evaluated. A draw the formula raised on counts as 0 (the shuffle then takes the count).
std::optional<std::vector<int32_t>> formula_values(const std::string& text) {
    try {
        const tnode_cell tree = formula_compiler.compile(text);
        if (tree.is_nil()) return std::nullopt;
        return series_of(tree, work_set).values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const tdm_record* last_map_row() {
    const int32_t count = transform_map_set.record_count();
    return count == 0 ? nullptr : &std::as_const(transform_map_set).row(count);
}

// The drawn number a value stands for in a map row; 0 outside the row.
int32_t number_in_map_row(const tdm_record& row, int32_t value) {
    // The result 0 doubles as "no number", which works because the map deals with numbers from 1
    // up.
    return value >= 1 && value <= main_max && value < tdm_field_count ? row.fields[static_cast<std::size_t>(value)] : 0;
}

// Where the map row holds the number (1..main_max); 0 when it does not.
int32_t place_in_map_row(const tdm_record& row, int32_t number) {
    for (int32_t p = 1; p <= main_max && p < tdm_field_count; ++p)
        if (row.fields[static_cast<std::size_t>(p)] == number) return p;
    return 0;
}

// The forecast row as drawn numbers, ascending: its values taken back through the map row that
// served it while a transform is in force.
std::optional<tdm_record> noted_forecast_row() {
    const int32_t count = work_set.record_count();
    if (count == 0 || std::as_const(work_set).row(count).fields[0] != forecast_issue) return std::nullopt;
    tdm_record noted = std::as_const(work_set).row(count);
    // Map row k serves the period of row k + 1, whether the map was built with the forecast row
    // (it is then the second-to-last map row) or the row was written into the view afterwards (the
    // last map row).
    const int32_t serving = count - 1;
    // With 100 rows the forecast is row 100 and its values go back through map row 99. The old map
    // and the old index must still be in place here. A value without a map entry becomes 0, and
    // the sort below moves it to the front.
    if (data_transform_index != 0) {
        const tdm_record* served = serving >= 1 && serving <= transform_map_set.record_count()
                                       ? &std::as_const(transform_map_set).row(serving)
                                       : nullptr;
        for (int i = 1; i <= work_main_count; ++i) {
            int32_t& v = noted.fields[static_cast<std::size_t>(i)];
            v = served != nullptr ? number_in_map_row(*served, v) : 0;
        }
    }
    // Sorts the main numbers alone; the issue in field 0 and the fields after the mains stay put.
    std::sort(noted.fields.begin() + 1, noted.fields.begin() + 1 + work_main_count);
    return noted;
}

// The second shuffle of "变换2" and up, laid over every map row.
void shuffle_map_rows(int style) {
    // Wraps the style into 1..main_max: with main_max 33, style 2 gives 1, style 34 gives 33 and
    // style 35 gives 1 again.
    const int32_t index = ((style - 2) % main_max) + 1;
    for (int32_t r = 1; r <= transform_map_set.record_count(); ++r) {
        tdm_record& row = transform_map_set.row(r);
        permute_slots slots{};
        // Slot 0 carries the length to permute: here the full map row, in transform_draws just the
        // drawn numbers.
        slots[0] = main_max;
        for (int32_t p = 1; p <= main_max; ++p)
            slots[static_cast<std::size_t>(p)] = row.fields[static_cast<std::size_t>(p)];
        permute_numbers(slots, index);
        for (int32_t p = 1; p <= main_max; ++p)
            row.fields[static_cast<std::size_t>(p)] = slots[static_cast<std::size_t>(p)];
    }
}

// Row r of the view: the places of its numbers in map row r - 1, kept ascending as they are put
// in (a number the map row does not hold stays 0 where it stood).
void transform_row(const tdm_record& drawn, const tdm_record& map_row, tdm_record& out) {
    // An insertion sort done while translating: places found as 7, 3, 5 leave out as 7, then 3 7,
    // then 3 5 7.
    for (int i = 1; i <= work_main_count; ++i) {
        const int32_t v = place_in_map_row(map_row, drawn.fields[static_cast<std::size_t>(i)]);
        int at = i;
        if (v != 0) {
            for (int j = 1; j < i; ++j) {
                if (out.fields[static_cast<std::size_t>(j)] > v) {
                    at = j;
                    break;
                }
            }
            // Shifts from the right end, so each value is copied on before its slot is
            // overwritten.
            for (int j = i; j > at; --j)
                out.fields[static_cast<std::size_t>(j)] = out.fields[static_cast<std::size_t>(j - 1)];
        }
        out.fields[static_cast<std::size_t>(at)] = v;
    }
}

void write_transformed_view() {
    const int32_t count = work_set.record_count();
    transform_work_set.set_record_count(0);
    // Expects a map row for every draw but the last. With 120 draws, rows 2..120 use map rows
    // 1..119, and map row 120 is left for the period to come.
    for (int32_t r = 1; r <= count; ++r) {
        transform_work_set.append();
        tdm_record& out = transform_work_set.row(r);
        out = tdm_record{};
        const tdm_record& drawn = std::as_const(work_set).row(r);
        // The first draw has no map row before it, so it keeps its drawn numbers.
        if (r == 1) {
            for (int i = 1; i <= work_main_count; ++i)
                out.fields[static_cast<std::size_t>(i)] = drawn.fields[static_cast<std::size_t>(i)];
        } else {
            transform_row(drawn, std::as_const(transform_map_set).row(r - 1), out);
        }
    }
    transform_work_set.restore_cursor({});
    // Copies back the main numbers alone, so issues and extra numbers in work_set survive the
    // transform.
    for (int32_t r = 1; r <= count; ++r) {
        tdm_record& row = work_set.row(r);
        const tdm_record& out = std::as_const(transform_work_set).row(r);
        for (int i = 1; i <= work_main_count; ++i)
            row.fields[static_cast<std::size_t>(i)] = out.fields[static_cast<std::size_t>(i)];
    }
}

void put_work_cursor_back(const t_s_dm::cursor_state& cursor) {
    t_s_dm::cursor_state back = cursor;
    // The rebuilt view may have fewer rows than when the cursor was saved, so the row is held to
    // the present count.
    back.row = std::min(cursor.row, work_set.record_count());
    work_set.restore_cursor(back);
}

}  // namespace

std::vector<std::string> transform_style_items() {
    std::vector<std::string> items{transform_original_item};
    for (int i = 1; i <= 50; ++i) items.push_back("变换" + std::to_string(i));
    return items;
}

std::string transform_formula_failed_text(const std::string& formula) {
    return "变换公式“" + formula + "”有误，无法计算，开奖数据保持为原始数据。";
}

// The lower limit of 1 matters because 0 means "not found" in the map lookups, and at least one
// main number is needed because transform_draws takes a remainder by that count.
bool transform_fits_zone() { return main_min >= 1 && main_max >= main_min && main_max <= 50 && work_main_count >= 1; }

std::string transform_formula_text(int32_t parameter) {
    if (parameter <= work_main_count) return std::to_string(parameter);
    // From here wanted is a 1-based position counted down set by set, system sets first. With 6
    // main numbers and sets of 4 and 5 codes, parameter 12 starts as 6, drops to 2 after the first
    // set and picks the second code of the next.
    int32_t wanted = parameter - work_main_count;
    for (const auto* part : {&indicator_sets.system_sets, &indicator_sets.own_sets}) {
        const int32_t sets =
            part == &indicator_sets.system_sets ? indicator_sets.system_count : indicator_sets.own_count;
        for (const tzbcollect_node& set : live_sets(*part, sets)) {
            if (wanted <= set.entry_count) return set.entries[static_cast<std::size_t>(wanted - 1)].code;
            wanted -= set.entry_count;
        }
    }
    return "1";
}

bool transform_draws(int32_t parameter) {
    // Emptied before the formula is tried, so a failure cannot leave the rows of an earlier map
    // behind.
    transform_map_set.set_record_count(0);
    const int n = work_main_count;
    const int32_t count = work_set.record_count();
    std::vector<int32_t> values;
    if (parameter <= n) {
        values.assign(static_cast<std::size_t>(count), parameter);  // a constant formula
    } else {
        std::optional<std::vector<int32_t>> v = formula_values(transform_formula_text(parameter));
        if (!v) return false;
        values = std::move(*v);
    }
    for (int32_t r = 1; r <= count; ++r) {
        const tdm_record& drawn = std::as_const(work_set).row(r);
        permute_slots slots{};
        slots[0] = n;
        for (int i = 1; i <= n; ++i) slots[static_cast<std::size_t>(i)] = drawn.fields[static_cast<std::size_t>(i)];
        int32_t v = values[static_cast<std::size_t>(r - 1)];
        // Maps the formula value into 1..n. With n = 6, values 1..6 stay, 7 becomes 1, 14 becomes
        // 2, and 0 or a negative value becomes 6.
        if (v < 1) v = n;
        permute_numbers(slots, ((v - 1) % n) + 1);
        transform_map_set.append();
        tdm_record& row = transform_map_set.row(r);
        row = tdm_record{};
        for (int i = 1; i <= n; ++i) row.fields[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i)];
    }
    // Up to here a map row holds just its n shuffled numbers, while the lookups go through the
    // places up to main_max, so this pass has to come before any lookup.
    order_transform_map(transform_map_set, n, main_min, main_max);
    transform_map_set.restore_cursor({});
    return true;
}

bool apply_transform(int style, int32_t parameter) {
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    // Must come before the rebuild, which replaces the rows of work_set, and before
    // transform_draws, which clears the map needed to take the values back.
    const std::optional<tdm_record> forecast = noted_forecast_row();
    rebuild_view_and_context();
    // The forecast goes back in as the last row, so the map and the view treat it like any other
    // draw.
    if (forecast) {
        work_set.append();
        tdm_record& row = work_set.row(work_set.rec_no());
        row = *forecast;
    }
    // On failure the view has not been written yet, so work_set still holds drawn numbers,
    // forecast row included.
    if (!transform_draws(parameter)) {
        put_work_cursor_back(cursor);
        show_message(transform_formula_failed_text(transform_formula_text(parameter)));
        return false;
    }
    // The second shuffle changes the map, so it has to precede the writing of the view. Style 1
    // uses the map as built, and style 0 builds it without touching the draws.
    if (style >= 2) shuffle_map_rows(style);
    if (style >= 1) write_transformed_view();
    put_work_cursor_back(cursor);
    return true;
}

int32_t drawn_number_of_value(int32_t value) {
    if (data_transform_index == 0) return value;
    const tdm_record* row = last_map_row();
    return row == nullptr ? 0 : number_in_map_row(*row, value);
}

// Searches the same last map row that drawn_number_of_value indexes, so the two undo each other
// wherever the row holds the number.
int32_t value_of_drawn_number(int32_t number) {
    if (data_transform_index == 0) return number;
    const tdm_record* row = last_map_row();
    return row == nullptr ? 0 : place_in_map_row(*row, number);
}

bool change_transform(int style, int32_t parameter, std::vector<int32_t>& selected_values) {
    std::vector<int32_t> drawn;
    // Runs before apply_transform because the selected values refer to the map it is about to
    // replace. Values with no drawn number are dropped.
    for (const int32_t v : selected_values)
        if (const int32_t d = drawn_number_of_value(v); d != 0) drawn.push_back(d);
    const bool done = apply_transform(style, parameter);
    // A failed formula leaves the original draws: the index says so too.
    data_transform_index = static_cast<uint8_t>(done ? style : 0);
    selected_values.clear();
    // value_of_drawn_number reads data_transform_index and the new map, so both must be set by
    // now. Places need not follow number order: drawn 5 and 9 at places 12 and 3 are selected as 3
    // and 12, hence the sort.
    for (const int32_t d : drawn)
        if (const int32_t v = value_of_drawn_number(d); v != 0) selected_values.push_back(v);
    std::sort(selected_values.begin(), selected_values.end());
    return done;
}

std::vector<std::string> transform_value_periods() {
    std::vector<std::string> items;
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        items.push_back(std::to_string(std::as_const(work_set).row(r).fields[0]));
    items.push_back(transform_next_period_item);
    return items;
}

std::vector<std::string> transform_value_lines(int item_index, const std::string& item_text) {
    const int32_t map_rows = transform_map_set.record_count();
    // The list index counts from 0 and map rows from 1, so the index is already the row before the
    // period: item 5 is the issue of row 6, served by map row 5. Item 0, the next-period item and
    // an index past the map use the last map row.
    const int32_t used =
        item_text != transform_next_period_item && item_index > 0 && item_index <= map_rows ? item_index : map_rows;
    std::string values = "变值：";
    std::string numbers = "原值：";
    for (int32_t p = 1; p <= main_max; ++p) {
        values += format_ball_number(p) + "  ";
        // With an empty map, used is 0 and the second line stays as its bare label.
        if (used >= 1)
            numbers += format_ball_number(number_in_map_row(std::as_const(transform_map_set).row(used), p)) + "  ";
    }
    return {values, numbers};
}
