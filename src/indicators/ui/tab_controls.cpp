/*
 * Builds and refills combo boxes from the logic's string lists, converting each item to Qt text on
 * the way.
 */
#include "indicators/ui/tab_controls.h"

#include <QLabel>
#include <QSignalBlocker>

#include "platform/messages.h"
#include "platform/ui/qt_text.h"

QComboBox* item_combo(QWidget* parent, const char* name, const std::vector<std::string>& items, const std::string& text,
                      bool editable) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(editable);
    combo->setMaxVisibleItems(20);
    for (const std::string& item : items) combo->addItem(q(item));
    // findText gives -1 for a text that is not among the items; an editable combo then shows it as
    // typed text. With items "10" and "20", the text "20" gives index 1.
    const int at = combo->findText(q(text));
    if (at >= 0)
        combo->setCurrentIndex(at);
    else if (editable)
        combo->setEditText(q(text));
    return combo;
}

void fill_combo(QComboBox* combo, const std::vector<std::string>& items, int current) {
    // clear and addItems both move the current index, so without the blocker the change handlers
    // would run on a half-filled list.
    const QSignalBlocker block(combo);
    combo->clear();
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) list << q(item);
    combo->addItems(list);
    combo->setCurrentIndex(current);
}

void fill_issue_combos(QComboBox* from, QComboBox* to, const issue_choices& issues) {
    fill_combo(from, issues.issues, issues.from);
    fill_combo(to, issues.issues, issues.to);
}
