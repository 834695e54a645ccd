/*
 * Fills the shared table of trend tab contents with one factory per sheet. Nothing is built here:
 * each lambda creates its tab under the given parent when it is called.
 */
#include "trend/ui/grid_tabs_install.h"

#include "trend/ui/distribution_tab.h"
#include "trend/ui/omission_chart_tab.h"
#include "trend/ui/picture_chart_tabs.h"
#include "trend/ui/regular_data_tab.h"
#include "trend/ui/trend_tab.h"

void install_trend_grid_tabs() {
    // Bound by reference, since entries set on a copy would be lost on return.
    trend_tab_table& tabs = trend_tab_contents();
    // One class serves three sheets, told apart only by the omission_kind passed here.
    tabs.set(trend_sheet::zhyltb,
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::main, parent); });
    tabs.set(trend_sheet::fqyltb,
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::extra, parent); });
    tabs.set(trend_sheet::ws_zqyltb,
             [](QWidget* parent) -> trend_tab* { return new omission_chart_tab(omission_kind::tail, parent); });
    tabs.set(trend_sheet::fbd, [](QWidget* parent) -> trend_tab* { return new trend_distribution_tab(parent); });
    tabs.set(trend_sheet::cgd, [](QWidget* parent) -> trend_tab* { return new regular_data_tab(parent); });
    tabs.set(trend_sheet::jgd, [](QWidget* parent) -> trend_tab* { return new interval_chart_tab(parent); });
    tabs.set(trend_sheet::average, [](QWidget* parent) -> trend_tab* { return new deviation_chart_tab(parent); });
    // The flag is the only difference between this sheet and fhylzs, which passes true to the same
    // class.
    tabs.set(trend_sheet::dgqzylzs,
             [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(false, parent); });
    tabs.set(trend_sheet::fhylzs, [](QWidget* parent) -> trend_tab* { return new omission_trend_tab(true, parent); });
}
