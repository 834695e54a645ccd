#include "killplans/ui/install.h"

#include <utility>

#include "shell/ui/subsystem_contract.h"

void install_killplans() {
    subsystem_contract c("killplans");
    register_subsystem(std::move(c));
}
