#include "trend/ui/install.h"

#include <utility>

#include "trend/install.h"
#include "shell/ui/subsystem_contract.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    register_subsystem(std::move(c));
}
