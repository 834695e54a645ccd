#include "trend/install.h"

#include "trend/vergrid_files.h"

void install_trend_logic(logic_contract& c) {
    // The trend charts load with the start; a default file that cannot be read stays unloaded and is
    // therefore not overwritten at close.
    c.stores.push_back(
        {vergrid_default_store,
         {"走势图表系统",
          {.start = 140, .close = 90, .shape_save = 10, .shape_load = 20, .profile_save = 60, .profile_load = 30},
          {[] { load_vergrid_default(); }, [] { save_vergrid_default(); }, {}}}});
}
