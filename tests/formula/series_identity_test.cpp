// A series of a code is, draw for draw, what the per-draw door gives (value for value, error for
// error) over the real 双色球, 七乐彩 and 3D histories and over draws made to raise; and the door
// itself gives the same values, errors and cursor whether this thread's omission indexes answer or
// the walk back does, also after the table changed under them.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "formula/codes/indicator_codes.h"
#include "store/indicators/omission_cache.h"
#include "store/draw_tables.h"
#include "formula/draw_values.h"
#include "formula/evaluation_context.h"
#include "support/store/work_set_fixture.h"

namespace {

// Family codes of every family, with parameters that walk far, not at all, backwards, and that
// raise (division, conversion, range).
const char* const family_codes[] = {
    "c_cz_1",
    "c_cz_0",
    "c_hz_34",
    "c_xw_cz_0",
    "c_xw_hz_33",
    "c_ylz_0_0_0",
    "c_ylz_1_0_5",
    "c_ylz_0_3_10",
    "c_ylz_0_0_300",
    "c_gqch_0_0_0",
    "c_gqch_1_1_3",
    "c_gqch_0_5_2",
    "c_gqch_0_-1_2",
    "c_gqch_1_3000_4000",
    "c_twyc_0_0_0",
    "c_twyc_1_4_2",
    "c_fq_0_4_2",
    "c_fq_1_3_3",
    "c_fq_0_4_x",
    "c_ys_0_3_1",
    "c_ys_1_5_0",
    "c_ys_0_0_0",
    "c_lwr_30_2_4",
    "c_lwr_10_0_0",
    "c_lwr_0_0_0",
    "c_lwr_5000_100_200",
    "c_lwr_-3_0_1",
    "c_same_0_10_2",
    "c_same_0_3_1",
    "c_2zbzh_z_num1|z_num2:10",
    "c_3zbzh_z_hz|z_num1|[-1]z_num6:25",
    "c_3zbzh_z_num1|z_num2|z_num3:34",
    "c_zhfx_z_num1|z_num2|z_num3|z_num4:5",
    "c_zhfx_z_hz|[-2]z_hz:27",
    "no_such_code",
};

std::vector<std::string_view> every_code() {
    std::vector<std::string_view> codes;
    for (const fixed_indicator& f : fixed_indicators()) codes.push_back(f.code);
    for (const char* c : family_codes) codes.emplace_back(c);
    return codes;
}

// What one evaluation gave: a value, or the type and message of what it raised.
struct outcome {
    int32_t value = 0;
    std::string error;
    bool operator==(const outcome&) const = default;
};

std::string describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return std::string(typeid(x).name()) + ": " + x.what();
    } catch (...) {
        return "unknown";
    }
}

template <class Evaluate>
outcome evaluate(Evaluate value) {
    try {
        return {value(), {}};
    } catch (...) {
        return {0, describe(std::current_exception())};
    }
}

void PrintTo(const outcome& o, std::ostream* os) { *os << o.value << " " << o.error; }

struct cursor_after {
    outcome result;
    t_s_dm::cursor_state cursor;
    bool operator==(const cursor_after& o) const {
        return result == o.result && cursor.row == o.cursor.row && cursor.eof == o.cursor.eof &&
               cursor.bof == o.cursor.bof && cursor.state == o.cursor.state && cursor.key_field == o.cursor.key_field &&
               cursor.key_value == o.cursor.key_value;
    }
};

void PrintTo(const cursor_after& c, std::ostream* os) {
    *os << c.result.value << " " << c.result.error << " row " << c.cursor.row << " eof " << c.cursor.eof << " bof "
        << c.cursor.bof << " state " << int(c.cursor.state);
}

class series_identity_test : public work_set_fixture {
protected:
    // The door on row r of work_set, from the cursor `start` with r current; the first and the last
    // draw are reached with bof or eof set, as a walk that ran off the table leaves them.
    static cursor_after door(std::string_view code, int32_t r, const t_s_dm::cursor_state& start) {
        work_set.restore_cursor(start);
        work_set.set_rec_no(r);
        if (r == 1) work_set.prior();
        if (r == work_set.record_count()) work_set.next();
        cursor_after a;
        a.result = evaluate([&] { return get_zb_value(code); });
        a.cursor = work_set.save_cursor();
        return a;
    }

    // Every draw's door outcome with the indexes off (the walk back), against the series.
    static void expect_series_is_the_door(std::string_view code) {
        const t_s_dm::cursor_state start = work_set.save_cursor();
        const value_series<int32_t> series = series_of(code, work_set);
        const int32_t rows = work_set.record_count();
        ASSERT_EQ(series.values.size(), static_cast<std::size_t>(rows)) << code;
        std::vector<outcome> from_series(static_cast<std::size_t>(rows));
        for (int32_t r = 1; r <= rows; ++r)
            from_series[static_cast<std::size_t>(r - 1)].value = series.values[static_cast<std::size_t>(r - 1)];
        int32_t last_error_row = 0;
        for (const draw_error& e : series.errors) {
            ASSERT_GT(e.row, last_error_row) << code << ": errors in ascending order";
            last_error_row = e.row;
            from_series[static_cast<std::size_t>(e.row - 1)] = {0, describe(e.error)};
        }
        const omission_indexes_off walk;
        for (int32_t r = 1; r <= rows; ++r) {
            const outcome reference = door(code, r, start).result;
            ASSERT_EQ(from_series[static_cast<std::size_t>(r - 1)], reference) << code << " on draw " << r;
        }
        work_set.restore_cursor(start);
    }

    // The door on every draw in the given order, with the indexes and without.
    static void expect_door_same_with_indexes(std::string_view code, const std::vector<int32_t>& order) {
        const t_s_dm::cursor_state start = work_set.save_cursor();
        std::vector<cursor_after> walked;
        {
            const omission_indexes_off walk;
            for (int32_t r : order) walked.push_back(door(code, r, start));
        }
        for (std::size_t i = 0; i < order.size(); ++i)
            ASSERT_EQ(door(code, order[i], start), walked[i]) << code << " on draw " << order[i];
        work_set.restore_cursor(start);
    }

    static std::vector<int32_t> rows_up_and_down() {
        std::vector<int32_t> order;
        const int32_t rows = work_set.record_count();
        for (int32_t r = 1; r <= rows; ++r) order.push_back(r);
        for (int32_t r = rows; r >= 1; r -= 7) order.push_back(r);
        return order;
    }
};

struct history_case {
    const char* file;
    int main_count, extra_count, low, high, extra_high;
};

class series_over_history_test : public series_identity_test, public ::testing::WithParamInterface<history_case> {
protected:
    void SetUp() override {
        series_identity_test::SetUp();
        const history_case& h = GetParam();
        use_history(h.file, h.main_count, h.extra_count, h.low, h.high, h.extra_high);
        prepare_evaluation_context();
        // A cursor that no walk leaves: the first row with bof set, a key pending.
        work_set.first();
        work_set.prior();
        work_set.set_key();
        work_set.set_field(0, 7);
    }
};

TEST_P(series_over_history_test, every_series_is_the_door_draw_by_draw) {
    for (std::string_view code : every_code()) expect_series_is_the_door(code);
}

TEST_P(series_over_history_test, the_door_answers_alike_with_its_indexes) {
    const uint64_t built = omission_indexes_built();
    const std::vector<int32_t> order = rows_up_and_down();
    for (std::string_view code : every_code()) expect_door_same_with_indexes(code, order);
    EXPECT_GT(omission_indexes_built(), built) << "the walks were never replaced";
}

INSTANTIATE_TEST_SUITE_P(real_histories, series_over_history_test,
                         ::testing::Values(history_case{"ssq.txt", 6, 1, 1, 33, 16},
                                           history_case{"qlc.txt", 7, 1, 1, 30, 30},
                                           history_case{"fc3d.txt", 3, 0, 0, 9, 0}),
                         [](const auto& info) {
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

// Draws that make the indicators raise: numbers of 50 and more (cold/hot counters), above 255
// (byte copies), negative (tails), far apart (overflow); eight main numbers (the seven-slot copies).
TEST_F(series_identity_test, draws_that_raise_raise_alike) {
    const std::vector<std::vector<int32_t>> draws = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {3, 9, 12, 20, 31, 33, 40, 41, 2},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {60, 9, 12, 20, 31, 33, 40, 41, 2},
        {3, 9, 12, 20, 300, 33, 40, 41, 2},
        {3, -9, 12, 20, 31, 33, 40, 41, 2},
        {2000000000, -2000000000, 1, 2, 3, 4, 5, 6, 7},
        {3, 9, 12, 20, 31, 33, 40, 41, 2},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {5, 5, 5, 5, 5, 5, 5, 5, 5},
        {3, 9, 12, 20, 31, 33, 40, 41, 2},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    for (int k : {8, 6}) {
        use_draws(k, 9 - k, draws, 1, 33, 16);
        prepare_evaluation_context();
        for (std::string_view code : every_code()) {
            expect_series_is_the_door(code);
            expect_door_same_with_indexes(code, rows_up_and_down());
        }
    }
}

// Indexes built over work_set, then the rows change in each way a table changes; the door still
// answers as the walk does on every draw.
TEST_F(series_identity_test, changed_rows_are_seen_by_the_door) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    const char* const codes[] = {"z_num1yl_toall", "z_ylhz", "z_hzyl", "z_num2ylzf", "f_num1yl", "c_ylz_0_0_3"};
    const auto check_all = [&](const char* step) {
        SCOPED_TRACE(step);
        std::vector<int32_t> order;
        for (int32_t r = 1; r <= work_set.record_count(); r += 3) order.push_back(r);
        for (const char* code : codes) expect_door_same_with_indexes(code, order);
    };
    check_all("first use");
    const int32_t rows = work_set.record_count();
    const auto put = [&](int32_t row, int field, int32_t v) {
        work_set.set_rec_no(row);
        work_set.edit();
        work_set.set_field(field, v);
    };
    put(rows / 2, 1, 32);
    check_all("a field written in the edit state");
    put(rows / 3, 10, 777);
    check_all("a field that no omission reads");
    work_set.row(rows / 4).fields[7] = 15;
    work_set.row(rows / 4).fields[2] = 33;
    check_all("a row written in place");
    work_set.append();
    work_set.set_field(0, forecast_issue);
    for (int f = 1; f <= 7; ++f) work_set.set_field(f, f * 4);
    check_all("a row appended");
    work_set.set_rec_no(10);
    work_set.delete_row(false);
    check_all("a row deleted");
    work_set.set_rec_no(20);
    work_set.edit();
    work_set.set_field(0, 1);  // the row sorts first
    work_set.post();
    check_all("the rows sorted anew");
    t_s_dm copy = work_set;
    copy.row(5).fields[1] = 2;
    copy.copy_rows_to(work_set);
    check_all("the rows replaced by a copy");
    work_main_count = 5;
    work_extra_count = 2;
    prepare_evaluation_context();
    check_all("other working counts");
}

}  // namespace
