#include "killplans/ui/install.h"

#include <utility>

#include "killplans/install.h"
#include "shell/ui/subsystem_contract.h"

void install_killplans() {
    subsystem_contract c("killplans");
    install_killplans_logic(c);
    register_subsystem(std::move(c));
}
