#pragma once
// The content of one tab of the trend analysis page. The page owns the tab bar and calls these
// hooks from its own handlers, so each tab keeps its controls and state to itself and the page
// needs to know none of them. A tab with sub-tabs handles those inside its own content.
#include <cstddef>
#include <functional>

#include "store/enum_table.h"

class QWidget;

class trend_tab {
public:
    virtual ~trend_tab() = default;
    // The widget the page puts on the tab; the page takes it over.
    virtual QWidget* widget() = 0;

    // Each time the page is shown, for every tab, before the active tab is shown.
    virtual void page_shown() {}
    // The tab became the active one, or is re-fired by the page as if it had.
    virtual void tab_shown() {}
    virtual void tab_hidden() {}
    // Re-fired after the draws changed, while the page shows and this tab is active.
    virtual void refresh_after_draws() { tab_shown(); }

    // Always, whether the page shows or not: the draws changed (refill issue lists), the
    // lottery type or play way changed (style lists, tabs shown per main-number count).
    virtual void draws_changed() {}
    virtual void lottery_changed() {}
    // Only while the page shows: settings or the indicators were loaded again (refill the trees);
    // the page re-fires the active tab afterwards.
    virtual void settings_loaded() {}
    virtual void indicators_changed() {}

    // The chart options of the settings ("图表设置") were accepted or loaded: a tab with charts
    // that follow them takes them over.
    virtual void chart_options_changed() {}

    // The wheel acted once on this active tab: -1 for a turn away from the user, +1 towards.
    virtual void wheel_step(int /*direction*/) {}
};

// Makes the content of a tab; `parent` is the page's tab sheet.
using trend_tab_factory = std::function<trend_tab*(QWidget* parent)>;
// The tabs of the trend page in their order (trend_tab_rows() names them: ts_zbzs, ts_ver_zsd, ...).
enum class trend_sheet {
    zbzs,
    ver_zsd,
    zbpxz,
    hns,
    cgd,
    fbd,
    zhyltb,
    fqyltb,
    ws_zqyltb,
    zhb,
    extend,
    extend2,
    zbzhfx,
    zbzhxt,
    zhxtdb,
    jgd,
    dgqzylzs,
    fhylzs,
    average
};
inline constexpr std::size_t trend_sheet_count = 19;
// The content of each tab, set from install_trend(); a tab without one shows a placeholder until
// its content is written.
using trend_tab_table = enum_table<trend_sheet, trend_tab_factory, trend_sheet_count>;
trend_tab_table& trend_tab_contents();
