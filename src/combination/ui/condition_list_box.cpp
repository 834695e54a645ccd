/*
 * Fills a list with condition lines, reports the selected ones as row numbers counted from 0, and
 * shows a hint for the line under the mouse. The owner hands the current lines to show_lines() and
 * passes the result of selected_lines() or focused_line() on to its operations.
 */
#include "combination/ui/condition_list_box.h"

#include <QMouseEvent>
#include <QToolTip>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

condition_list_box::condition_list_box(const char* name, hint_text hint, QWidget* parent)
    : QListWidget(parent), hint_(std::move(hint)) {
    setObjectName(QString::fromLatin1(name));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without tracking, Qt sends move events only while a mouse button is held, so plain hovering
    // would show no hint.
    setMouseTracking(true);
    setUniformItemSizes(true);
}

void condition_list_box::show_lines(const std::vector<std::string>& lines) {
    bool same = count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < count(); ++i) same = item(i)->text() == q(lines[static_cast<std::size_t>(i)]);
    if (same) return;
    clear();
    for (const std::string& line : lines) addItem(q(line));
}

std::vector<int> condition_list_box::selected_lines() const {
    std::vector<int> lines;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) lines.push_back(i);
    return lines;
}

int condition_list_box::focused_line() const {
    // The current row can be unselected, as after Ctrl+click on it, so it counts only while
    // selected. With rows 2 and 5 selected and row 3 current, the result is 2.
    if (currentItem() && currentItem()->isSelected()) return currentRow();
    const std::vector<int> lines = selected_lines();
    return lines.empty() ? -1 : lines.front();
}

void condition_list_box::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid() || !visualRect(at).contains(event->position().toPoint())) {
        QToolTip::hideText();
        return;
    }
    const std::string text = item(at.row())->text().toStdString();
    // The hint's carriage return is its line break.
    const QString hint = q(hint_(at.row(), count(), text)).replace(QChar('\r'), QChar('\n'));
    QToolTip::showText(event->globalPosition().toPoint(), hint, viewport());
}
