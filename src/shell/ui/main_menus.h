#pragma once
// The main window's menu bar and its two pop-up menus, built from the menu tables of the core.
// Every entry is a QAction whose object name is the entry's name; choosing it reports that name.
#include <QPoint>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
struct menu_def;

class main_menus {
public:
    using click_handler = std::function<void(std::string_view item)>;

    // Builds MainMenu1 (set as the window's menu bar) and the pop-up menus pm1 and pm_cpdatainfo.
    main_menus(QMainWindow* window, click_handler on_click);

    // The pop-up menu of that name (pm1, pm_cpdatainfo) shown at a point of the screen.
    void popup(std::string_view menu, QPoint global) const;
    // The tick of a checkable entry; an entry that is not there reads as not ticked.
    bool checked(std::string_view item) const;
    void set_checked(std::string_view item, bool on);
    // The show handler's step: the entries that start disabled become usable.
    void enable_entries();
    // The entries whose window a later subsystem provides: off, with a tooltip saying so, until the
    // window is registered. Runs when the menus are built, at the show and whenever a menu opens.
    void refresh_later_window_entries();

private:
    // The entry or menu of that name; nullptr when there is none.
    QAction* action(std::string_view name) const;
    QMenu* menu(std::string_view name) const;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* pm1 = nullptr;
    QMenu* pm_cpdatainfo = nullptr;

    QMenu* fill(QMenu* menu, const menu_def& def);
    bool entries_enabled_ = false;  // the show handler has enabled the entries that start disabled

    click_handler on_click_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
};
