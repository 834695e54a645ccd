/*
 * Puts chosen draws into the shared work_set and afterwards restores the state found before the
 * test. SetUp copies rows, cursor and globals into members and TearDown writes them back, so a
 * global added to one must be added to the other. In between, use_draws and use_history set the
 * counts and ranges, then refill the table through fill_work_set.
 */
#include "support/store/work_set_fixture.h"

#include "support/platform/test_folder.h"

void fill_work_set(const std::vector<int32_t>& issues, const std::vector<std::vector<int32_t>>& rows) {
    work_set.clear(false);
    // issues needs at least as many entries as rows, since it is indexed by the row number
    // unchecked.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        work_set.append();
        work_set.set_field(0, issues[r]);
        // Field 0 holds the issue, so numbers start at field 1: issue 3 with {5, 9} gives fields
        // 3, 5, 9.
        for (std::size_t i = 0; i < rows[r].size(); ++i) work_set.set_field(static_cast<int>(i) + 1, rows[r][i]);
    }
    work_set.post();
    work_set.last();
}

// Appends to both vectors without clearing them, keeping them parallel.
void read_history_rows(const std::string& name, std::vector<int32_t>& issues, std::vector<std::vector<int32_t>>& rows) {
    for (const parsed_draw& d : read_history_text(name)) {
        issues.push_back(d.issue);
        rows.emplace_back(d.numbers.begin(), d.numbers.end());
    }
}

void write_history_file(const std::string& file, const std::string& name) {
    t_s_dm t;
    t.set_file_name(file);
    for (const parsed_draw& d : read_history_text(name)) {
        t.append();
        t.set_field(0, d.issue);
        for (std::size_t i = 0; i < d.numbers.size(); ++i) t.set_field(static_cast<int>(i) + 1, d.numbers[i]);
    }
    t.post();
}

void work_set_fixture::SetUp() {
    saved_classes_ = std::make_unique<saved_classification>();
    work_set.copy_to(saved_rows_);
    saved_row_ = work_set.rec_no();
    saved_main_ = work_main_count;
    saved_extra_ = work_extra_count;
    saved_min_ = main_min;
    saved_max_ = main_max;
    saved_extra_max_ = type_extra_max;
    saved_type_ = cur_lottery_type;
}

void work_set_fixture::TearDown() {
    saved_rows_.copy_to(work_set);
    work_set.post();
    // The saved record number refers to the saved rows, so it is set only once they are back.
    work_set.set_rec_no(saved_row_);
    work_main_count = saved_main_;
    work_extra_count = saved_extra_;
    main_min = saved_min_;
    main_max = saved_max_;
    type_extra_max = saved_extra_max_;
    cur_lottery_type = saved_type_;
    saved_classes_.reset();
}

void work_set_fixture::set_counts(int main_count, int extra_count, int low, int high, int extra_high) {
    work_main_count = main_count;
    work_extra_count = extra_count;
    main_min = low;
    main_max = high;
    type_extra_max = extra_high;
}

void work_set_fixture::use_draws(int main_count, int extra_count, const std::vector<std::vector<int32_t>>& draws,
                                 int low, int high, int extra_high) {
    std::vector<int32_t> issues;
    for (std::size_t i = 0; i < draws.size(); ++i) issues.push_back(static_cast<int32_t>(i) + 1);
    set_counts(main_count, extra_count, low, high, extra_high);
    fill_work_set(issues, draws);
}

void work_set_fixture::use_history(const std::string& name, int main_count, int extra_count, int low, int high,
                                   int extra_high) {
    std::vector<int32_t> issues;
    std::vector<std::vector<int32_t>> rows;
    read_history_rows(name, issues, rows);
    // On an empty history this returns before the globals or work_set change, but only from this
    // function: the calling test runs on.
    ASSERT_FALSE(rows.empty()) << name;
    set_counts(main_count, extra_count, low, high, extra_high);
    fill_work_set(issues, rows);
}
