#include "trend/install.h"

#include "trend/vergrid_files.h"

void install_trend_logic(logic_contract& c) {
    // The trend charts load with the start; a default file that cannot be read stays unloaded and is
    // therefore not overwritten at close.
    c.stores.push_back(
        {store_id::vergrid_default, {[] { load_vergrid_default(); }, [] { save_vergrid_default(); }, {}}});
}
