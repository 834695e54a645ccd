#include "killplans/install.h"

#include "killplans/control_file.h"

void install_killplans_logic(logic_contract& c) {
    // Read and write errors are reported inside, and the start or the close goes on.
    c.stores.push_back({store_id::control_ini, {[] { load_control_ini(); }, [] { save_control_ini(); }, {}}});
}
