#pragma once
// An entry of the main window's menus chosen as the user chooses it: its QAction, found by the
// entry's object name, is triggered, so an entry whose action runs nothing fails its test.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <string_view>

// The entry in the menu bar or in one of the window's own pop-up menus (the pages' menus, which
// may use the same names, are not searched); nullptr when there is none.
inline QAction* menu_entry(QWidget& window, std::string_view name) {
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (QObject* top : window.findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QMenuBar*>(top) && !qobject_cast<QMenu*>(top)) continue;
        if (auto* entry = top->findChild<QAction*>(wanted)) return entry;
    }
    return nullptr;
}

// Chooses the entry; false when there is none or it is off (then nothing runs). A hidden entry
// runs when it is on, as Qt reports every hidden action as disabled.
inline bool choose_menu_entry(QWidget& window, std::string_view name) {
    QAction* entry = menu_entry(window, name);
    if (entry == nullptr) return false;
    bool ran = false;
    const QMetaObject::Connection heard = QObject::connect(entry, &QAction::triggered, [&ran] { ran = true; });
    entry->trigger();
    QObject::disconnect(heard);
    return ran;
}
