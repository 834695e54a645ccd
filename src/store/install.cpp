#include "store/install.h"

#include "store/indicators/cold_hot.h"
#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "store/procinfo.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "store/work_set_rebuild.h"
#include "store/store_registry.h"

namespace {

void apply_current_type() {
    cur_lottery_type = cpdatainfo.b_cur_cpindex;  // the loader keeps it within 0..20
    set_zone_labels();
    apply_cur_lottery_type();
    adopt_original_playway_if_unset();
}

void classify_newest_draw() {
    for (tseqlist* list :
         {&lwr_main_cold, &lwr_main_hot, &lwr_main_warm, &lwr_extra_cold, &lwr_extra_hot, &lwr_extra_warm})
        list->clear();
    if (work_set.record_count() > 0) classify_lwr(work_set.row(work_set.record_count()).fields[0]);
}

}  // namespace

void install_store() {
    // The keys: store/store_registry.h.
    register_store(store_id::datainfo, {"设置文件",
                                        {.start = 20, .close = 30, .profile_save = 10, .profile_load = 10},
                                        {[] { load_datainfo_reporting(); }, [] { save_datainfo(); }, {}}});
    register_store(store_id::procinfo, {"数据版本信息", {.start = 30}, {[] { load_procinfo(); }, {}, {}}});
    register_store(store_id::lottery_types_file, {"彩种设置", {.start = 60}, {[] { load_lottery_types(); }, {}, {}}});
    register_store(store_id::lwrset,
                   {"冷温热设置", {.start = 130, .profile_load = 40}, {[] { load_lwrset(); }, {}, {}}});
    // The settings window writes the property files when the user saves them; the close only empties
    // the tables. A damaged file is reported and does not stop the start.
    register_store(store_id::property_tables,
                   {"五行及生肖设置",
                    {.start = 40},
                    {[] { load_property_tables_reporting(); }, {}, [] { clear_property_tables(); }}});
    register_store(store_id::indicator_sets,
                   {"指标集",
                    {.start = start_stretch::indicator_sets, .close = 80, .profile_save = 50, .profile_load = 20},
                    {[] {
                         load_sys_indicator_sets();
                         load_own_indicator_sets();
                     },
                     [] { save_own_indicator_sets_if_changed(); }, [] { indicator_sets = tzbcollect{}; }}});

    register_step(program_step::current_type, apply_current_type, {.start = 70});
    register_step(program_step::classify_newest_draw, classify_newest_draw, {.start = start_stretch::cold_hot});
    // The system sets of the new shape after a play-way or type change (the own sets stay).
    register_step(program_step{"system_indicator_sets"}, [] { load_sys_indicator_sets(); }, {.shape_load = 15});
}
