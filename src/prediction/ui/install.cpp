#include "prediction/ui/install.h"

#include <utility>

#include "prediction/install.h"
#include "shell/ui/subsystem_contract.h"

void install_prediction() {
    subsystem_contract c("prediction");
    install_prediction_logic(c);
    register_subsystem(std::move(c));
}
