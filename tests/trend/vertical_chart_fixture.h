/*
 * Gives each test an empty chart table and a lottery type it may alter, on top of the working set
 * of the base fixture. SetUp saves the current type and the whole grid_admin before changing them,
 * and TearDown puts both back. A test builds columns with column(), joins them with chart_of() and
 * hands the result to evaluate_all().
 */
#pragma once
// Draws, compiled formulas and a chart under a test's control for the vertical trend charts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "store/lottery_types.h"
#include "store/paint/grid_admin.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "trend/vertical_chart_data.h"

class vertical_chart_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_class_functions();
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].lotto_style = 1;
        saved_admin_ = std::make_unique<tgrid_admin>(grid_admin);
        grid_admin.tgridsetting.item_count = 0;
        grid_admin.tgrid_class.count = 0;
    }
    void TearDown() override {
        grid_admin = *saved_admin_;
        // The saved type goes back to the slot cur_lottery_type names now, so a test must leave
        // that index as SetUp found it.
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }

    static titem_data_info column(uint8_t kind, const std::string& code, int32_t low = 0, int32_t high = 9,
                                  const std::string& instruction = "", uint8_t attribute = 0) {
        titem_data_info c;
        c.str_caption = code;
        c.str_zb = code;
        c.gridtype = kind;
        c.i_qz_from = low;
        c.i_qz_to = high;
        c.str_b = instruction;
        c.tzstyle = attribute;
        c.bln_drawlinkline = true;
        c.bln_showylz = true;
        return c;
    }
    static tgrid_item chart_of(const std::vector<titem_data_info>& columns) {
        tgrid_item chart;
        for (const titem_data_info& c : columns) chart.items[static_cast<std::size_t>(chart.item_count++)] = c;
        return chart;
    }
    static vertical_chart_data evaluate_all(const tgrid_item& chart) {
        // Draws count from 1, so this range covers the whole working set; load the draws first.
        return evaluate_vertical_chart(chart, 1, work_set.record_count());
    }

    recording_messages messages_;

private:
    tcpstyle saved_type_;
    std::unique_ptr<tgrid_admin> saved_admin_;
};
