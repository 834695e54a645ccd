#include "trend/ui/install.h"

#include <utility>

#include "trend/install.h"
#include "shell/ui/subsystem_contract.h"
#include "trend/ui/grid_tabs_install.h"
#include "trend/ui/hns_tab.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/vertical_chart_tab.h"
#include "trend/ui/zhb_tab.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    trend_tab_contents().add("ts_ver_zsd",
                             [](QWidget* parent) -> trend_tab* { return new vertical_chart_tab(parent); });
    trend_tab_contents().add("ts_hns", [](QWidget* parent) -> trend_tab* { return new hns_tab(parent); });
    trend_tab_contents().add("ts_zhb", [](QWidget* parent) -> trend_tab* { return new zhb_tab(parent); });
    install_trend_grid_tabs();
    register_subsystem(std::move(c));
}
