/*
 * Maps ten analysis pages to the widget classes that draw them, by handing the page registry a
 * small factory for each, so a tab object comes into being when a window calls that factory.
 */
#include "indicators/ui/analysis_tab_set.h"

#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/characteristics_tab.h"
#include "indicators/ui/count_chart_tab.h"
#include "indicators/ui/itemised_tab.h"
#include "indicators/ui/omission_tab.h"
#include "indicators/ui/run_trend_tabs.h"
#include "indicators/ui/trend_tabs.h"

namespace {
// Tab must derive from analysis_tab and be constructible from the window alone.
template <class Tab>
void add(analysis_page page) {
    register_analysis_tab(page, [](Tf_zbpxz& w) { return new Tab(w); });
}
}  // namespace

void register_analysis_chart_tabs() {
    add<count_chart_tab>(analysis_page::tjt);
    add<itemised_tab>(analysis_page::fxtj);
    add<characteristics_tab>(analysis_page::txd);
    add<mean_trend_tab>(analysis_page::jzzs);
    add<omission_tab>(analysis_page::ylfbd);
    add<distribution_tab>(analysis_page::mlsjfbd);
    add<field_trend_tab>(analysis_page::mlsjtyzsd);
    add<segment_trend_tab>(analysis_page::sjzfdzs);
    add<single_value_tab>(analysis_page::dgqzylzs);
    add<remainder_trend_tab>(analysis_page::yszsd);
}
