#include "trend/ui/install.h"

#include <utility>

#include "trend/install.h"
#include "shell/ui/subsystem_contract.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/vertical_chart_tab.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    trend_tab_contents().add("ts_ver_zsd",
                             [](QWidget* parent) -> trend_tab* { return new vertical_chart_tab(parent); });
    register_subsystem(std::move(c));
}
