#pragma once
// The content of one tab of the trend analysis page. The page owns the tab bar and calls these
// hooks from its own handlers, so each tab keeps its controls and state to itself and the page
// needs to know none of them. A tab with sub-tabs handles those inside its own content.
#include <functional>

#include "store/named_registry.h"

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
// By tab name ("ts_zbzs", "ts_ver_zsd", ...), registered from install_trend(); a tab without one
// shows a placeholder until its content is written.
named_registry<trend_tab_factory>& trend_tab_contents();
