#pragma once
// A real history as the stored draws of type slot 0, rebuilt into work_set as the program has it
// (the one rebuild registered as the formula layer installs it), with every global the data views
// change put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formula/install.h"
#include "shell/startup_objects.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/work_set_rebuild.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

inline tcpstyle ssq_type() { return tcpstyle{"双色球", 6, 1, 33, 1, 1, 16, 1, 1, "红号", "蓝号"}; }
inline tcpstyle fc3d_type() { return tcpstyle{"福彩3D", 3, 0, 9, 0, 0, 0, 0, 2, "", ""}; }

class draw_view_fixture : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        install_formula();
        data_transform_index = 0;
    }
    void TearDown() override {
        data_transform_index = saved_index_;
        program_folder_test::TearDown();
    }

    // Slot 0 becomes the type with the history as its stored draws; work_set is rebuilt from them.
    void use_history(const std::string& name, const tcpstyle& type) {
        lottery_types[0] = type;
        cur_lottery_type = 0;
        apply_cur_lottery_type();
        cpdatainfo.types[0] = tcpdatainfotype{};
        adopt_original_playway_if_unset();
        base_set.clear(false);
        for (const parsed_draw& d : read_history_text(name)) {
            base_set.append();
            tdm_record& row = base_set.row(base_set.rec_no());
            row.fields[0] = d.issue;
            for (std::size_t i = 0; i < d.numbers.size(); ++i) row.fields[i + 1] = d.numbers[i];
        }
        base_set.restore_cursor({});
        rebuild_work_set();
    }
    // Main numbers of row r of work_set.
    static std::vector<int32_t> main_numbers(int32_t r) {
        const tdm_record& row = std::as_const(work_set).row(r);
        return {row.fields.begin() + 1, row.fields.begin() + 1 + work_main_count};
    }

    recording_messages messages_;

private:
    saved_store_state saved_;
    uint8_t saved_index_ = data_transform_index;
};
