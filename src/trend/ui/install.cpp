#include "trend/ui/install.h"

#include <utility>

#include "trend/install.h"
#include "trend/ui/distribution_tab.h"
#include "trend/ui/omission_chart_tab.h"
#include "trend/ui/picture_chart_tabs.h"
#include "trend/ui/regular_data_tab.h"
#include "trend/ui/trend_tab.h"
#include "shell/ui/subsystem_contract.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    trend_tab_contents().add(
        "ts_zhyltb", [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::main, parent); });
    trend_tab_contents().add("ts_fqyltb", [](QWidget* parent) -> trend_tab* {
        return new omission_chart_tab(omission_kind::extra, parent);
    });
    trend_tab_contents().add("ts_ws_zqyltb", [](QWidget* parent) -> trend_tab* {
        return new omission_chart_tab(omission_kind::tail, parent);
    });
    trend_tab_contents().add("ts_fbd",
                             [](QWidget* parent) -> trend_tab* { return new trend_distribution_tab(parent); });
    trend_tab_contents().add("ts_cgd", [](QWidget* parent) -> trend_tab* { return new regular_data_tab(parent); });
    trend_tab_contents().add("ts_jgd", [](QWidget* parent) -> trend_tab* { return new interval_chart_tab(parent); });
    trend_tab_contents().add("ts_average",
                             [](QWidget* parent) -> trend_tab* { return new deviation_chart_tab(parent); });
    trend_tab_contents().add("ts_dgqzylzs",
                             [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(false, parent); });
    trend_tab_contents().add("ts_fhylzs",
                             [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(true, parent); });
    register_subsystem(std::move(c));
}
