/*
 * Registers three stores with the logic contract, each with a key, a caption, its order numbers
 * and callbacks to load, save and clear. Nothing is read or written during the registration
 * itself; the callbacks run when the contract's user calls them. They capture nothing and work on
 * shared lists and default paths looked up at the time of the call.
 */
#include "prediction/install.h"

#include "prediction/predict_xml.h"
#include "prediction/ssjh_library.h"
#include "prediction/zhgl_xml.h"
#include "platform/app_dir.h"

void install_prediction_logic(logic_contract& c) {
    // The keys: store/store_registry.h.
    c.stores.push_back({predict_xml_store,
                        {"魔力定杀组合方案",
                         {.start = start_stretch::plan_settings + 10,
                          .close = 40,
                          .shape_save = 40,
                          .shape_load = 40,
                          .profile_save = 30,
                          .profile_load = 50},
                         {[] { load_predict_xml(default_predict_xml_file()); },
                          [] { save_predict_xml(default_predict_xml_file()); }, [] { mlszh_schemes().clear(); }}}});
    // Names only start and close, so the shape and profile numbers keep their defaults, unlike in
    // the other two stores.
    c.stores.push_back({store_id::ssjh_library,
                        {"计划公式收集库",
                         {.start = 120, .close = 60},
                         {[] { load_ssjh_gs_library(); }, [] { save_ssjh_gs_library_if_dirty(); },
                          [] { ssjh_gs_library().clear(); }}}});
    // The search plans load with the start and on each type or play-way change (program_stores::load);
    // their file lies in the program folder of this run.
    c.stores.push_back({zhgl_xml_store,
                        {"追号攻略设置",
                         {.start = start_stretch::plan_settings,
                          .close = 50,
                          .shape_save = 30,
                          .shape_load = 30,
                          .profile_save = 20,
                          .profile_load = 60},
                         {[] {
                              // The path is set on each load and before it, because load_zhgl_xml
                              // takes no path of its own. This store's third callback is left
                              // empty, so it brings no clearing step.
                              zhgl_xml_path() = app_path("save/zhgl_xml_file.xml");
                              load_zhgl_xml();
                          },
                          [] { save_zhgl_xml(); },
                          {}}}});
}
