#include "trend/ui/grid_tabs_install.h"

#include "trend/ui/distribution_tab.h"
#include "trend/ui/omission_chart_tab.h"
#include "trend/ui/picture_chart_tabs.h"
#include "trend/ui/regular_data_tab.h"
#include "trend/ui/trend_tab.h"

void install_trend_grid_tabs() {
    named_registry<trend_tab_factory>& tabs = trend_tab_contents();
    tabs.add("ts_zhyltb",
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::main, parent); });
    tabs.add("ts_fqyltb",
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::extra, parent); });
    tabs.add("ts_ws_zqyltb",
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::tail, parent); });
    tabs.add("ts_fbd", [](QWidget* parent) -> trend_tab* { return new trend_distribution_tab(parent); });
    tabs.add("ts_cgd", [](QWidget* parent) -> trend_tab* { return new regular_data_tab(parent); });
    tabs.add("ts_jgd", [](QWidget* parent) -> trend_tab* { return new interval_chart_tab(parent); });
    tabs.add("ts_average", [](QWidget* parent) -> trend_tab* { return new deviation_chart_tab(parent); });
    tabs.add("ts_dgqzylzs", [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(false, parent); });
    tabs.add("ts_fhylzs", [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(true, parent); });
}
