#include "killplans/install.h"

#include "killplans/control_file.h"

void install_killplans_logic(logic_contract& c) {
    // Read and write errors are reported inside, and the start or the close goes on.
    c.stores.push_back({control_ini_store,
                        {"定胆杀号窗体参数",
                         {.start = start_stretch::control_file, .close = 20},
                         {[] { load_control_ini(); }, [] { save_control_ini(); }, {}}}});
}
