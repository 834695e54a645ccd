/*
 * Renders the main numbers of the current draw as text: consecutive runs, neighbours of the
 * previous draw's numbers, groups with the same last digit, or numbers of one kind. The routines
 * work on a draw_copy, and only the neighbour text moves the cursor, one record back and then
 * forward again. Runs and tail groups are joined with run_separator, whose final copy is cut off
 * at the end.
 */
#include "stats/stats_texts.h"

#include <array>
#include <cstdint>

#include "store/draw_tables.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

constexpr int max_copied_numbers = 7;
const std::string run_separator = " | ";

// Slot 0 stays unused so that an index equals the field number it was read from.
struct draw_copy {
    std::array<uint8_t, max_copied_numbers + 1> n{};  // n[1..k]
    int k = 0;
};

// The main numbers of the current record as bytes.
draw_copy copy_current_draw() {
    draw_copy d;
    d.k = work_main_count < 0 ? 0 : work_main_count;
    // Refused before the loop could write past the end of n; a negative count has already become
    // an empty copy.
    if (d.k > max_copied_numbers) throw range_error("号码个数超出范围");
    const t_s_dm& t = active_work_set();
    for (int i = 1; i <= d.k; ++i) d.n[static_cast<std::size_t>(i)] = checked_byte(t.get_field(i));
    return d;
}

void drop_final_separator(std::string& text) {
    // The text is empty when no group was found, and then stays as it is.
    if (text.size() >= run_separator.size() &&
        text.compare(text.size() - run_separator.size(), run_separator.size(), run_separator) == 0)
        text.resize(text.size() - run_separator.size());
}

}  // namespace

std::string text_consecutive_runs() {
    const draw_copy d = copy_current_draw();
    if (d.k < 1) return {};
    std::string result;
    std::string run = format_ball_number(d.n[1]);
    int run_length = 1;
    const auto close_run = [&] {
        // A number standing alone is no run and is dropped: 3, 4, 5, 9, 12, 13 gives the runs
        // 3,4,5 and 12,13.
        if (run_length > 1) result += run + run_separator;
    };
    for (int i = 2; i <= d.k; ++i) {
        const int32_t number = d.n[static_cast<std::size_t>(i)];
        // Only adjacent slots are compared, so a run is found only where its numbers stand in
        // ascending order.
        if (number == d.n[static_cast<std::size_t>(i - 1)] + 1) {
            run += "," + format_ball_number(number);
            ++run_length;
        } else {
            close_run();
            run = format_ball_number(number);
            run_length = 1;
        }
    }
    close_run();
    drop_final_separator(result);
    return result;
}

std::string text_neighbour_numbers() {
    const draw_copy current = copy_current_draw();
    t_s_dm& t = active_work_set();
    const int32_t moved = t.move_by(-1);
    const draw_copy previous = copy_current_draw();
    // Undoes the distance move_by reported rather than a fixed step. If no step was made, the draw
    // has been compared with itself.
    t.move_by(-moved);
    std::array<bool, 256> flagged{};
    for (int i = 1; i <= current.k; ++i) {
        const int32_t n = current.n[static_cast<std::size_t>(i)];
        for (int j = 1; j <= previous.k; ++j) {
            const int32_t d = n - previous.n[static_cast<std::size_t>(j)];
            // The flag goes to the current draw's number: 8 now and 7 or 9 before flags 8.
            if (d == 1 || d == -1) flagged[static_cast<std::size_t>(n)] = true;
        }
    }
    std::string result;
    // Reading the flags gives ascending order and each number once. The limits keep the index
    // inside the 256 flags, and a comma follows the last number too.
    for (int32_t n = std::max(main_min, 0); n <= main_max && n <= 255; ++n)
        if (flagged[static_cast<std::size_t>(n)]) result += format_ball_number(n) + ",";
    return result;
}

std::string text_same_tail_groups() {
    const draw_copy d = copy_current_draw();
    std::array<bool, max_copied_numbers + 1> taken{};
    std::string result;
    for (int i = 1; i <= d.k - 1; ++i) {
        // Already listed in an earlier group: 3, 13, 15, 23, 25 gives 3,13,23 and then 15,25.
        if (taken[static_cast<std::size_t>(i)]) continue;
        const int32_t tail = d.n[static_cast<std::size_t>(i)] % 10;
        std::string group = format_ball_number(d.n[static_cast<std::size_t>(i)]);
        int members = 1;
        for (int j = i + 1; j <= d.k; ++j) {
            if (taken[static_cast<std::size_t>(j)] || d.n[static_cast<std::size_t>(j)] % 10 != tail) continue;
            taken[static_cast<std::size_t>(j)] = true;
            group += "," + format_ball_number(d.n[static_cast<std::size_t>(j)]);
            ++members;
        }
        if (members > 1) result += group + run_separator;
    }
    drop_final_separator(result);
    return result;
}

std::string current_numbers_by_kind(const std::string& kind) {
    bool (*chosen)(int32_t) = nullptr;
    if (kind == "js") {
        chosen = [](int32_t n) { return n % 2 != 0; };
    } else if (kind == "zs") {
        chosen = [](int32_t n) { return is_prime(n); };
    } else if (kind == "ds") {
        // Integer half of the span's width: for numbers 1..33 the limit is 16, so 17 and above are
        // chosen.
        chosen = [](int32_t n) { return n > (main_max - main_min) / 2; };
    } else {
        // An unknown kind returns before the draw is read, so it cannot raise the copy's range
        // error.
        return {};
    }
    const draw_copy d = copy_current_draw();
    std::string result;
    for (int i = 1; i <= d.k; ++i) {
        const int32_t n = d.n[static_cast<std::size_t>(i)];
        if (!chosen(n)) continue;
        if (!result.empty()) result += ",";
        // Plain digits here, without format_ball_number as used by the other texts.
        result += std::to_string(n);
    }
    return result;
}
