// The grid and picture tabs are set at their tabs' places, each making a working content
// for an empty history.
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "support/store/work_set_fixture.h"
#include "trend/ui/grid_tabs_install.h"
#include "trend/ui/tf_fxd.h"
#include "trend/ui/trend_tab.h"

namespace {

// Checks that installing the grid tabs fills nine places in the shared table and that each factory
// makes a tab able to go through its calls with no draws loaded. The places are emptied first, so
// a factory found afterwards was put there by the installation. What stood there before is kept
// and put back at the end.
class grid_tabs_install : public work_set_fixture {};

// Uses the enum value as a row index, so the rows have to stand in the order of trend_sheet.
const char* name_of(trend_sheet sheet) { return trend_tab_rows()[static_cast<std::size_t>(sheet)].name; }

TEST_F(grid_tabs_install, registers_every_tab_by_name_and_each_shows_an_empty_history) {
    use_draws(6, 1, {});
    trend_tab_table& tabs = trend_tab_contents();
    const trend_sheet names[] = {trend_sheet::zhyltb,  trend_sheet::fqyltb,   trend_sheet::ws_zqyltb,
                                 trend_sheet::fbd,     trend_sheet::cgd,      trend_sheet::jgd,
                                 trend_sheet::average, trend_sheet::dgqzylzs, trend_sheet::fhylzs};
    std::vector<trend_tab_factory> previous;
    // set returns the factory it replaces, so one call both empties the place and saves its
    // content.
    for (trend_sheet n : names) previous.push_back(tabs.set(n, {}));
    install_trend_grid_tabs();
    for (trend_sheet n : names) {
        const trend_tab_factory* make = tabs.find(n);
        ASSERT_NE(make, nullptr) << name_of(n);
        QWidget sheet;
        // Declared after the sheet, so the tab is destroyed first.
        std::unique_ptr<trend_tab> tab((*make)(&sheet));
        ASSERT_NE(tab->widget(), nullptr) << name_of(n);
        tab->widget()->setParent(nullptr);  // the tab owns itself here, not the sheet
        tab->widget()->resize(800, 500);
        tab->draws_changed();
        tab->page_shown();
        tab->tab_shown();
        tab->wheel_step(1);
        tab->tab_hidden();
    }
    for (std::size_t i = 0; i < std::size(names); ++i) tabs.set(names[i], std::move(previous[i]));
}

}  // namespace
