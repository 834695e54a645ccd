/*
 * Holds a dialog's choices as tick lists in which the position stands for the value: a number
 * counted from main_min, a tail digit, or a hit count. start, or at least reset, has to run before
 * ticks are set, because it sizes the lists from the current type's globals. accept then checks
 * the ticks and result turns them back into values. The filter assistant takes another path: it
 * packs the ticked numbers into a tgroup_cond and counts the hits of each working draw with
 * group_hits.
 */
#include "combination/group_choice.h"

#include <algorithm>
#include <array>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/messages.h"

namespace {
const std::string number_caption = "出号设置";
const std::string tail_caption = "尾号设置";
constexpr int digit_count = 10;
}  // namespace

int32_t number_of_item(int item) { return main_min + item; }

int item_of_number(int32_t number) {
    return number >= main_min && number <= main_max ? static_cast<int>(number - main_min) : -1;
}

const std::string& group_choice_model::caption() const {
    return kind_ == group_kind::number_group ? number_caption : tail_caption;
}

int32_t group_choice_model::value_of_item(std::size_t item) const {
    return kind_ == group_kind::number_group ? number_of_item(static_cast<int>(item)) : static_cast<int32_t>(item);
}

// A tail group's tolerance and same_digit_once for both kinds are left alone, so they keep their
// last setting unless start is given new ones.
void group_choice_model::reset() {
    number_labels_.clear();
    if (kind_ == group_kind::number_group) {
        for (int32_t n = main_min; n <= main_max; ++n) number_labels_.push_back(format_ball_number(n));
        tolerance = false;
    } else {
        for (int d = 0; d < digit_count; ++d) number_labels_.push_back(std::to_string(d));
    }
    numbers_.assign(number_labels_.size(), false);
    hit_labels_.clear();
    // Runs up to and including work_main_count, so the list has one item more than that and an
    // item's index is its hit count.
    for (int h = 0; h <= work_main_count; ++h) hit_labels_.push_back(std::to_string(h));
    hit_counts_.assign(hit_labels_.size(), false);
}

void group_choice_model::start(const group_choice_request& r) {
    // Must come first: the ticks below are written into lists of the size made here, and ticks of
    // an earlier use are gone.
    reset();
    for (const int32_t n : r.numbers) {
        // A digit is its own index, while a number is shifted by main_min; -1 marks a value that
        // has no item and is skipped.
        const int item = kind_ == group_kind::number_group ? item_of_number(n) : (n >= 0 && n < digit_count ? n : -1);
        if (item >= 0) numbers_[static_cast<std::size_t>(item)] = true;
    }
    for (const int32_t h : r.hit_counts)
        if (h >= 0 && static_cast<std::size_t>(h) < hit_counts_.size()) hit_counts_[static_cast<std::size_t>(h)] = true;
    if (r.tolerance) tolerance = *r.tolerance;
    if (r.same_digit_once) same_digit_once = *r.same_digit_once;
}

// Stops at the first failed check, so one message is shown at a time.
bool group_choice_model::accept() const {
    const std::size_t chosen = static_cast<std::size_t>(std::count(numbers_.begin(), numbers_.end(), true));
    if (chosen == 0) {
        show_message(kind_ == group_kind::number_group ? no_number_text : no_digit_text);
        return false;
    }
    if (std::find(hit_counts_.begin(), hit_counts_.end(), true) == hit_counts_.end()) {
        show_message(no_hit_count_text);
        return false;
    }
    // result lists the ticked numbers without a cap, and entry_of copies them one by one into a
    // tgroup_cond, so the limit has to hold before the choice is accepted.
    if (chosen > static_cast<std::size_t>(tgroup_cond::max_numbers)) {
        show_message("号码组最多" + std::to_string(tgroup_cond::max_numbers) + "个号码");
        return false;
    }
    return true;
}

// Numbers and hit counts come out in ascending order, whatever order they were ticked in.
group_choice group_choice_model::result() const {
    group_choice c;
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        if (numbers_[i]) c.numbers.push_back(value_of_item(i));
    for (std::size_t h = 0; h < hit_counts_.size(); ++h)
        if (hit_counts_[h]) c.hit_counts.push_back(static_cast<int32_t>(h));
    c.tolerance = tolerance;
    c.same_digit_once = kind_ == group_kind::tail_group && same_digit_once;
    return c;
}

void group_choice_model::select_all() { numbers_.assign(numbers_.size(), true); }
void group_choice_model::select_none() { numbers_.assign(numbers_.size(), false); }
void group_choice_model::reverse() { numbers_.flip(); }

// The assistant does not go through accept, so the loop keeps to max_numbers itself. Hit counts
// and tolerance stay at their defaults. Numbers are stored from index 1.
tgroup_cond group_choice_model::ticked_group() const {
    tgroup_cond g;
    for (std::size_t i = 0; i < numbers_.size() && g.number_count < tgroup_cond::max_numbers; ++i)
        if (numbers_[i]) g.number(++g.number_count) = static_cast<uint8_t>(value_of_item(i));
    g.same_digit_once = kind_ == group_kind::tail_group && same_digit_once ? 1 : 0;
    return g;
}

// Yields one value per working draw, in the order of the rows. Each number in the caption is
// followed by a comma, so tails 3 and 7 begin it with "号码组：3,7, 的出现个数".
series_analysis_request group_choice_model::filter_assistant_request() const {
    std::string caption = "号码组：";
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (!numbers_[i]) continue;
        const int32_t v = value_of_item(i);
        caption += (kind_ == group_kind::number_group ? format_ball_number(v) : std::to_string(v)) + ",";
    }
    if (kind_ == group_kind::number_group) {
        caption += " 的出现奖号个数走势图（过滤助手）";
    } else {
        caption += " 的出现个数走势图（过滤助手）";
        if (same_digit_once) caption += "(相同号仅计算一次)";
    }
    const tgroup_cond g = ticked_group();
    // The array below has 8 places and place 0 stays unused, so at most 7 positions fit.
    const int k = std::min(work_main_count, 7);
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(work_set.record_count()));
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        std::array<uint8_t, 8> numbers{};
        for (int p = 1; p <= k; ++p)
            numbers[static_cast<std::size_t>(p)] =
                static_cast<uint8_t>(work_set.row(r).fields[static_cast<std::size_t>(p)]);
        values.push_back(group_hits(g, kind_, numbers, k));
    }
    return {.values = std::move(values),
            .caption = caption,
            .series_code = caption,
            .range = series_range{0, work_main_count}};
}

void group_choice_model::filter_assistant() const { ask<series_analysis_request>(filter_assistant_request()); }
