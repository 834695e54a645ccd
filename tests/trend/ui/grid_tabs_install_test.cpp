// The grid and picture tabs are registered under their tab names, each making a working content
// for an empty history.
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "support/store/work_set_fixture.h"
#include "trend/ui/grid_tabs_install.h"
#include "trend/ui/trend_tab.h"

namespace {

class grid_tabs_install : public work_set_fixture {};

TEST_F(grid_tabs_install, registers_every_tab_by_name_and_each_shows_an_empty_history) {
    use_draws(6, 1, {});
    named_registry<trend_tab_factory>& tabs = trend_tab_contents();
    const char* names[] = {"ts_zhyltb", "ts_fqyltb",  "ts_ws_zqyltb", "ts_fbd",   "ts_cgd",
                           "ts_jgd",    "ts_average", "ts_dgqzylzs",  "ts_fhylzs"};
    std::vector<trend_tab_factory> previous;
    for (const char* n : names) previous.push_back(tabs.take(n));
    install_trend_grid_tabs();
    for (const char* n : names) {
        const trend_tab_factory* make = tabs.find(n);
        ASSERT_NE(make, nullptr) << n;
        QWidget sheet;
        std::unique_ptr<trend_tab> tab((*make)(&sheet));
        ASSERT_NE(tab->widget(), nullptr) << n;
        tab->widget()->setParent(nullptr);  // the tab owns itself here, not the sheet
        tab->widget()->resize(800, 500);
        tab->draws_changed();
        tab->page_shown();
        tab->tab_shown();
        tab->wheel_step(1);
        tab->tab_hidden();
    }
    for (std::size_t i = 0; i < std::size(names); ++i) tabs.add(names[i], std::move(previous[i]));
}

}  // namespace
