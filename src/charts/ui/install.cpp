#include "charts/ui/install.h"

#include <utility>

#include "shell/ui/subsystem_contract.h"

void install_charts() {
    subsystem_contract c("charts");
    register_subsystem(std::move(c));
}
