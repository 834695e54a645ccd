#include "shell/install.h"

#include "core/store/store_registry.h"
#include "shell/startup.h"

void install_shell_logic() { register_store(store_id::history, {[] { load_history(); }, [] { save_history(); }, {}}); }
