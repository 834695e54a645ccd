// This thread's omission indexes over the real 双色球 history: looked up where the walk back would
// have run, kept while the newest row is rewritten before every look (as a candidate run does), and
// giving way to the walk after a write below the row asked about.
#include <gtest/gtest.h>

#include <cstdint>

#include "store/indicators/amplitude_omission.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/omission_cache.h"
#include "store/draw_tables.h"
#include "support/store/work_set_fixture.h"

namespace {

class omission_cache_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
    }

    // Two kinds of omission on the current row: over the main numbers, and of an indicator's value.
    static std::pair<int32_t, int32_t> omissions() { return {zb_z_num1yl_toall(), indicator_omission(zb_z_hz)}; }

    static std::pair<int32_t, int32_t> walked_omissions() {
        const omission_indexes_off walk;
        return omissions();
    }
};

TEST_F(omission_cache_test, a_rewritten_newest_row_keeps_the_indexes_of_the_rows_below) {
    work_set.append();
    work_set.set_field(0, forecast_issue);
    const int32_t newest = work_set.rec_no();
    const uint64_t built_before = omission_indexes_built();
    for (int32_t candidate = 0; candidate < 2000; ++candidate) {
        int32_t* numbers = work_set.row(newest).fields.data();
        for (int i = 1; i <= 6; ++i) numbers[i] = 1 + (candidate * 7 + i * 5) % 33;
        work_set.set_rec_no(newest);
        const auto expected = walked_omissions();
        ASSERT_EQ(omissions(), expected) << "candidate " << candidate;
    }
    // One index of each kind, built once the walks had paid for it, then kept.
    EXPECT_EQ(omission_indexes_built() - built_before, 2u);
}

TEST_F(omission_cache_test, a_write_below_the_row_gives_way_to_the_walk_until_it_pays_again) {
    const int32_t rows = work_set.record_count();
    for (int32_t r = rows - 200; r <= rows; ++r) {
        work_set.set_rec_no(r);
        omissions();
    }
    const uint64_t built = omission_indexes_built();
    work_set.set_rec_no(rows - 100);
    work_set.edit();
    work_set.set_field(1, 33);
    for (int32_t r = rows - 99; r <= rows; ++r) {
        work_set.set_rec_no(r);
        const auto expected = walked_omissions();
        ASSERT_EQ(omissions(), expected) << "row " << r;
    }
    // The walks after the write were far shorter than the table: no index was built again.
    EXPECT_EQ(omission_indexes_built(), built);
}

}  // namespace
