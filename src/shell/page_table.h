#pragma once
// The ten page windows the main window docks, in one table: names, tab, caption, the menu entry
// that opens each, its place in the broadcasts and in the close's freeing, whether the close needs
// it made, and what its menu entry does besides opening it. Every list of pages is read from here.
#include <string_view>
#include <vector>

struct page_def {
    std::string_view name;         // object name, e.g. "f_zh"
    std::string_view tab;          // tab of the page row, e.g. "ts_zh"
    std::string_view caption;      // tab caption, e.g. "vava"
    std::string_view menu_item;    // the entry that opens it, e.g. "n_zh"
    int broadcast_rank;            // 1.. : place in the full broadcast, after the main window
    int chart_rank;                // 1.. : place in the chart broadcast; 0: not a chart page
    int free_rank;                 // 1.. : freed in this order by the close
    bool tab_shown_at_start;       // the show handler reveals its tab ("开奖视频" stays hidden)
    bool made_for_close;           // the close writes settings the page itself holds: made then if not yet
    bool closes_draw_maintenance;  // its entry closes a showing draw-maintenance window first
    bool drops_forecast_row;       // its entry removes the forecast row from work_set (plan pages)
};

// In the order the tabs stand in the page row.
const std::vector<page_def>& page_table();

// The page of this object name, tab name or tab caption; nullptr when none.
const page_def* find_page(std::string_view name_tab_or_caption);
// The page this menu entry opens; nullptr for an entry that opens no page.
const page_def* page_opened_by(std::string_view menu_item);

// Object names in the order of the full broadcast (without the main window, which comes first),
// of the chart broadcast and of the close's freeing.
std::vector<std::string_view> pages_in_broadcast_order();
std::vector<std::string_view> pages_in_chart_order();
std::vector<std::string_view> pages_in_free_order();

// The entry whose click handler runs when the user selects the tab with this caption; empty for a
// caption that belongs to no page.
std::string_view menu_item_for_tab_caption(std::string_view caption);
// The entry that opens this page ("f_zh" -> "n_zh"); empty when none does.
std::string_view menu_item_for_page(std::string_view page);
// Page commands close a showing draw-maintenance window first, except the settings page and the
// draw-video page.
bool closes_draw_maintenance(std::string_view item);
// The plan pages work on real draws only: their commands drop the forecast row from work_set.
bool drops_forecast_row(std::string_view item);
