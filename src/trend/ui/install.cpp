/*
 * Registers everything the trend page offers to the rest of the program. The logic part goes in
 * first, then a factory for each kind of tab, then the page itself and the requests it answers.
 * The contract object collects the page and the handlers along the way and is handed over at the
 * end, so an entry has to be added before that last step.
 */
#include "trend/ui/install.h"

#include <utility>

#include "combination/trend_tab_request.h"
#include "shell/shell_events.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"
#include "trend/install.h"
#include "trend/ui/extension_tabs.h"
#include "trend/ui/grid_tabs_install.h"
#include "trend/ui/pattern_tabs.h"
#include "trend/ui/hns_tab.h"
#include "trend/ui/tf_chart_set.h"
#include "trend/ui/tf_fxd.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/ts_zbpxz.h"
#include "trend/ui/ts_zbzhfx.h"
#include "trend/ui/ts_zbzs.h"
#include "trend/ui/vertical_chart_tab.h"
#include "trend/ui/zhb_tab.h"

void install_trend() {
    subsystem_contract c("trend");
    install_trend_logic(c);
    // A factory is stored, not a tab: the widget is created when the lambda is called with its
    // parent. The written return type turns the derived pointer into the common trend_tab* that
    // the lambdas share.
    trend_tab_contents().set(trend_sheet::ver_zsd,
                             [](QWidget* parent) -> trend_tab* { return new vertical_chart_tab(parent); });
    trend_tab_contents().set(trend_sheet::hns, [](QWidget* parent) -> trend_tab* { return new hns_tab(parent); });
    trend_tab_contents().set(trend_sheet::zhb, [](QWidget* parent) -> trend_tab* { return new zhb_tab(parent); });
    trend_tab_contents().set(trend_sheet::extend, [](QWidget* parent) -> trend_tab* { return new ts_extend(parent); });
    trend_tab_contents().set(trend_sheet::extend2,
                             [](QWidget* parent) -> trend_tab* { return new ts_extend2(parent); });
    trend_tab_contents().set(trend_sheet::zbzhxt, [](QWidget* parent) -> trend_tab* { return new ts_zbzhxt(parent); });
    trend_tab_contents().set(trend_sheet::zhxtdb, [](QWidget* parent) -> trend_tab* { return new ts_zhxtdb(parent); });
    trend_tab_contents().set(trend_sheet::zbzhfx, [](QWidget* parent) -> trend_tab* { return new ts_zbzhfx(parent); });
    install_trend_grid_tabs();
    register_indicator_trend_tab();
    register_embedded_analysis_tab();
    c.pages.push_back({"f_fxd", [](QWidget* owner) {
                           auto* page = new Tf_fxd(owner);
                           // One object fills both places of page_window.
                           return page_window{page, page};
                       }});
    c.offer<chart_options_request>(Tf_chart_set::run);
    c.handle<chart_settings_changed>([](const chart_settings_changed&) { apply_chart_settings_to_charts(); });
    c.offer<trend_tab_request>([](const trend_tab_request& r) { show_trend_tab(r.tab); });
    // Moves the contract away, so c must not be used after this call.
    register_subsystem(std::move(c));
}
