#pragma once
// The content of one tab of the extra charts page "更多图表". The page owns the tab bar, the
// shared state, the scrolling menu and the timers of the image tabs, and calls these hooks from
// its own handlers, so each tab keeps its controls to itself and the page knows none of them.
#include <QPoint>
#include <cstddef>
#include <functional>

#include "store/enum_table.h"

class QWidget;
struct moredb_state;

// What a tab may reach of its page.
struct moredb_tab_context {
    moredb_state& state;
    // Pops the scrolling menu up (right button on an image); the menu acts on the active tab.
    std::function<void(QPoint global)> popup_scroll_menu;
    // Sets the button "关联统计" of the association tab visible (the 相生相克 label's double click).
    std::function<void()> show_association_button;
};

class moredb_tab {
public:
    virtual ~moredb_tab() = default;
    // The widget the page puts on the tab; the page takes it over.
    virtual QWidget* widget() = 0;

    // Each time the page is shown, for every tab, before the first tab is shown.
    virtual void page_shown() {}
    // The tab became the active one, or the page runs its show handler again: it rebuilds.
    virtual void tab_shown() {}
    // Always, whether the page shows or not, before the page rebuilds the active tab: the draws
    // changed (issue lists), the lottery type or play way changed.
    virtual void draws_changed() {}
    virtual void lottery_changed() {}

    // Image tabs: the vertical scroll bar moves by step (the wheel, the scrolling timer), and
    // "清除选号区" empties the selection row. Other tabs ignore both.
    virtual bool is_image() const { return false; }
    virtual void scroll_by(int /*step*/) {}
    virtual void clear_selection() {}
};

// Makes the content of a tab; `parent` is the page's tab sheet. The context lives as long as the page.
using moredb_tab_factory = std::function<moredb_tab*(QWidget* parent, moredb_tab_context& context)>;
// The sheets of the page in tab order (Tf_moredb::sheets() names them: ts_zhxt, ts_glfx, ...).
enum class moredb_sheet { zhxt, glfx, xsxk, whfb, extend, tyzsd };
inline constexpr std::size_t moredb_sheet_count = 6;
// The content of each sheet; a sheet without one shows a placeholder.
using moredb_tab_table = enum_table<moredb_sheet, moredb_tab_factory, moredb_sheet_count>;
moredb_tab_table& moredb_tab_contents();
