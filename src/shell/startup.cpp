#include "shell/startup.h"

#include <exception>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/program_folder_recovery.h"
#include "shell/program_title.h"
#include "shell/startup_objects.h"

namespace {

void report(const std::exception& e) { show_message(e.what(), program_title); }

}  // namespace

void load_history() {
    base_set.set_file_name(history_file_name(cur_lottery_type));
    if (!base_set.open()) throw io_error("无法创建数据文件：" + base_set.file_name());
}

void save_history() {
    if (!base_set.is_empty()) {
        base_set.post();
        return;
    }
    // The placeholder goes into the file only: the history in memory stays empty.
    t_s_dm placeholder;
    placeholder.set_file_name(base_set.file_name());
    placeholder.append();
    placeholder.set_field(0, forecast_issue);
    for (int i = 1; i <= type_main_count && i < tdm_field_count; ++i) placeholder.set_field(i, i);
    placeholder.post();
}

bool startup_sequence::guarded(const char* step, const std::function<void()>& work, bool creation) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        show_message("未知错误", program_title);
    }
    if (creation && failed_step_.empty()) failed_step_ = step;
    return false;
}

bool startup_sequence::run_create() {
    failed_step_.clear();
    tables_created_ = false;
    struct step {
        const char* name;
        std::function<void()> work;
    };
    program_stores& st = stores_;
    const step steps[] = {
        {"objects",
         [] {
             init_startup_objects();
             recover_program_folder();  // before save/ is read, or made afresh below
             // A first start may find an empty program folder.
             make_folders(app_path("database"));
             make_folders(app_path("save"));
         }},
        {"datainfo", [&st] { st.load(store_id::datainfo); }},
        {"procinfo", [&st] { st.load(store_id::procinfo); }},
        {"property_tables", [&st] { st.load(store_id::property_tables); }},
        {"pictures", [this] { run_step(program_step::pictures); }},
        {"lottery_types", [&st] { st.load(store_id::lottery_types_file); }},
        {"current_type", [this] { run_step(program_step::current_type); }},
        {"tables",
         [this] {
             for (t_s_dm* t :
                  {&base_set, &interval_work_set, &work_set, &work_backup_set, &transform_map_set, &transform_work_set})
                 t->reset();
             tables_created_ = true;
         }},
        {"history", [&st] { st.load(store_id::history); }},
        {"work_set", [this] { run_step(program_step::rebuild_work_set); }},
        {"alarm_settings", [&st] { st.load(store_id::alarm_settings); }},
        {"ssjh_library", [&st] { st.load(store_id::ssjh_library); }},
        {"lwrset", [&st] { st.load(store_id::lwrset); }},
        {"vergrid_default", [&st] { st.load(store_id::vergrid_default); }},
        {"playway_list", [&st] { st.load(store_id::playway_list); }},
    };
    for (const step& s : steps) {
        if (!guarded(s.name, s.work, true)) return false;
    }
    return true;
}

bool startup_sequence::classify_cold_hot() {
    return guarded(
        "cold_hot", [this] { run_step(program_step::classify_newest_draw); }, false);
}

bool startup_sequence::load_control_file() {
    return guarded(
        "control_ini", [this] { stores_.load(store_id::control_ini); }, false);
}

void startup_sequence::position_work_set() {
    if (work_set.is_empty()) return;  // a start that stopped early has no rows to stand on
    work_set.last();
    work_set.move_by(-12);
}

bool startup_sequence::load_indicator_sets() {
    return guarded(
        "indicator_sets", [this] { stores_.load(store_id::indicator_sets); }, false);
}

bool startup_sequence::load_plan_settings() {
    const bool plans = guarded(
        "zhgl_xml", [this] { stores_.load(store_id::zhgl_xml); }, false);
    const bool schemes = guarded(
        "predict_xml", [this] { stores_.load(store_id::predict_xml); }, false);
    return plans && schemes;
}
