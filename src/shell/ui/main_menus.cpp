/*
 * Builds the menu bar and both pop-up menus through one fill routine, which also indexes each menu
 * and entry by name. Later lookups, ticks and enabling go through those two maps. A chosen entry
 * is passed to the click handler by name, and entries that open a later window are checked again
 * whenever a menu is about to show.
 */
#include "shell/ui/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <string>

#include "shell/menu_table.h"
#include "shell/pending_windows.h"
#include "platform/ui/qt_text.h"

namespace {}  // namespace

main_menus::main_menus(QMainWindow* window, click_handler on_click) : on_click_(std::move(on_click)) {
    MainMenu1 = new QMenuBar(window);
    MainMenu1->setObjectName("MainMenu1");
    for (const menu_def& def : main_menu_table()) {
        auto* m = MainMenu1->addMenu(q(def.caption));
        fill(m, def);
    }
    window->setMenuBar(MainMenu1);
    pm1 = fill(new QMenu(window), tab_popup_menu());
    pm_cpdatainfo = fill(new QMenu(window), data_view_popup_menu());
    refresh_later_window_entries();
}

QMenu* main_menus::fill(QMenu* menu, const menu_def& def) {
    menu->setObjectName(q(def.name));
    menu->menuAction()->setObjectName(q(def.name));
    menu->setToolTipsVisible(true);
    // A window registered after the menus were built is thus noticed at the next opening.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { refresh_later_window_entries(); });
    menus_[std::string(def.name)] = menu;
    for (const menu_item_def& d : def.items) {
        QAction* a = d.separator() ? menu->addSeparator() : menu->addAction(q(d.caption));
        a->setObjectName(q(d.name));
        a->setVisible(!d.hidden);
        a->setEnabled(d.enabled_at_start);
        a->setCheckable(d.checkable);
        a->setChecked(d.checked);
        if (!d.separator()) {
            const std::string_view name = d.name;  // the table outlives the window
            // The handler decides the tick itself ("允许广告滚动"), so undo Qt's automatic toggle.
            QObject::connect(a, &QAction::triggered, a, [this, a, name] {
                // Qt has already flipped the tick when triggered arrives: a ticked entry reads
                // unticked here and is ticked again, so the handler sees the state from before the
                // click. setChecked does not emit triggered, so this does not recurse.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                on_click_(name);
            });
        }
        actions_[std::string(d.name)] = a;
    }
    return menu;
}

QAction* main_menus::action(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* main_menus::menu(std::string_view name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void main_menus::popup(std::string_view name, QPoint global) const {
    if (QMenu* m = menu(name)) m->popup(global);
}

bool main_menus::checked(std::string_view item) const {
    const QAction* a = action(item);
    return a != nullptr && a->isChecked();
}

void main_menus::set_checked(std::string_view item, bool on) {
    if (QAction* a = action(item)) a->setChecked(on);
}

void main_menus::enable_entries() {
    for (const menu_def& def : main_menu_table()) {
        for (const menu_item_def& d : def.items) {
            // The constructor filled the menus from this same table, so the lookup finds the
            // entry.
            if (!d.enabled_at_start && !d.separator()) action(d.name)->setEnabled(true);
        }
    }
    // Set before the refresh, which would otherwise switch entries that start disabled off again.
    // The refresh also turns off those just enabled whose window is still missing.
    entries_enabled_ = true;
    refresh_later_window_entries();
}

void main_menus::refresh_later_window_entries() {
    for (const auto& [name, a] : actions_) {
        if (!opens_later_window(name)) continue;
        const menu_item_def* d = find_menu_item(name);
        const std::optional<std::string> missing = missing_window_text(name);
        // A missing window always wins. With the window there, an entry that starts disabled stays
        // off until enable_entries has run.
        a->setEnabled(!missing && (entries_enabled_ || (d && d->enabled_at_start)));
        a->setToolTip(missing ? QString::fromStdString(*missing) : QString());
    }
}
