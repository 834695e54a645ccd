// What differs from one plan kind to the next: the names, files, counts and export buttons every
// part of the kill-number window reads for a kind, one row a kind in page order.
#include <gtest/gtest.h>

#include "killplans/kill_plans_model.h"
#include "killplans/plan_files.h"
#include "killplans/plan_grid_export.h"

namespace {

// Compares every per-kind lookup with one table of expected constants, in a single loop. The
// position of a row matters as well: row i must describe the kind at page_order_kinds[i], so
// reordering the pages means reordering the rows. The model is built on fresh tables, so the
// counts it is asked for are its starting values, held as text.
TEST(plan_kinds, each_kind_keeps_its_names_files_counts_and_export) {
    const struct {
        plan_kind kind;
        const char* name;
        int slots;
        const char* count;
        const char* export_button;
        const char* export_caption;
        const char* text_export_title;  // nullptr: no text export
    } rows[] = {
        {plan_kind::hmsh, "hmsh", 60, "5", "b_hmsh_dcshsj", "导出杀号数据", nullptr},
        {plan_kind::lmsh, "lmsh", 60, "10", "b_lmsh_dcshsj", "导出杀号数据", "保存杀号数据"},
        {plan_kind::hmtd, "hmtd", 15, "5", "b_hmtd_dcshsj", "导出定胆数据", nullptr},
        {plan_kind::fqtd, "fqtd", 10, "2", "b_fqtd_dcshsj", "导出定胆数据", "保存定胆数据"},
        {plan_kind::hmsw, "hmsw", 30, "5", "b_hmsw_dcshsj", "导出杀号数据", "保存杀尾数据"},
        {plan_kind::ddtj, "ddtj", 1000, "50", "b_ddtj_dcddsj", "导出大底数据", nullptr},
        {plan_kind::xtjs, "xtjs", 100, "10", "n_dcsj", "导出杀号数据", nullptr},
        {plan_kind::selfsh, "selfsh", 100, "5", "b_selfsh_dcsj", "导出杀值数据", nullptr},
    };
    // A kind added without a row fails here, and the ASSERT keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(std::size(rows), page_order_kinds.size());
    kill_plan_tables tables;
    const kill_plans_model model(tables);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        // All kinds share the same assertion lines, so the trace is what tells which one failed.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(page_order_kinds[i], r.kind);
        EXPECT_EQ(kind_name(r.kind), r.name);
        EXPECT_EQ(plan_slots(r.kind), r.slots);
        EXPECT_EQ(tables.of(r.kind).slot_count(), r.slots);
        EXPECT_EQ(model.tab(r.kind).formula_count, r.count);
        EXPECT_EQ(plan_file_name(r.kind, 3), tdsh_folder() + "/" + r.name + "3.txt");
        EXPECT_EQ(plan_export_button(r.kind), r.export_button);
        EXPECT_EQ(plan_export_caption(r.kind), r.export_caption);
        const auto text_export = plan_text_export_of(r.kind);
        EXPECT_EQ(text_export.has_value(), r.text_export_title != nullptr);
        // The EXPECT above does not stop the test, so the optional must be checked again before it
        // is dereferenced.
        if (text_export) {
            EXPECT_STREQ(text_export->title, r.text_export_title);
        }
    }
}

}  // namespace
