#include "trend/ui/install.h"

#include <utility>

#include "trend/install.h"
#include "shell/ui/subsystem_contract.h"
#include "trend/ui/grid_tabs_install.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    install_trend_grid_tabs();
    register_subsystem(std::move(c));
}
