#pragma once
// A program folder with lottery slot 0 set up as 双色球 (6 of 1..33 + 1 of 1..16) and an empty
// base_set on its history file; messages are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/files.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

class draw_history_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        set_type("双色球", 6, 1, 33, 1, 1, 16, 1);
        base_set.clear(false);
        base_set.set_file_name(history_file_name(0));
    }
    void TearDown() override {
        base_set.clear(false);
        base_set.set_file_name("");
        reset_lottery_types();
        cur_lottery_type = 0;
        apply_cur_lottery_type();
        cpdatainfo = tcpdatainfo{};
        program_folder_test::TearDown();
    }
    static void set_type(const char* name, int main_count, int main_lo, int main_hi, int extra_count, int extra_lo,
                         int extra_hi, int lotto) {
        tcpstyle& t = lottery_types[0];
        t.name = name;
        t.main_count = static_cast<uint8_t>(main_count);
        t.main_min = static_cast<uint8_t>(main_lo);
        t.main_max = static_cast<uint8_t>(main_hi);
        t.extra_count = static_cast<uint8_t>(extra_count);
        t.extra_min = static_cast<uint8_t>(extra_lo);
        t.extra_max = static_cast<uint8_t>(extra_hi);
        t.has_extra = extra_count > 0 ? 1 : 0;
        t.lotto_style = static_cast<uint8_t>(lotto);
        cur_lottery_type = 0;
        set_zone_labels();
        apply_cur_lottery_type();
    }
    // Appends a draw to base_set without the window's checks.
    static void put(int32_t issue, std::vector<int32_t> numbers) {
        base_set.append();
        base_set.set_field(0, issue);
        for (std::size_t k = 0; k < numbers.size(); ++k) base_set.set_field(static_cast<int>(k) + 1, numbers[k]);
    }
    static std::vector<int32_t> issues() {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= base_set.record_count(); ++r) out.push_back(base_set.row(r).fields[0]);
        return out;
    }
    // The real ssq.txt copied into this test's folder.
    std::string copy_of_ssq() {
        const std::string p = path("ssq.txt");
        write_file_atomic(p, read_file_bytes(test_data_path("ssq.txt")));
        return p;
    }
    recording_messages rec;
};
