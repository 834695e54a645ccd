#pragma once
// Screenshots of window tests, taken when ORVANTA_SCREENSHOTS names a folder: the window with a
// dialog drawn over its middle, as the screen shows them together.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

inline QString screenshot_folder() { return QString::fromLocal8Bit(qgetenv("ORVANTA_SCREENSHOTS")); }

inline void save_with_dialog(QWidget& window, QWidget* dialog, const QString& name) {
    if (screenshot_folder().isEmpty()) return;
    QPixmap shot = window.grab();
    if (dialog) {
        const QPixmap over = dialog->grab();
        QPainter p(&shot);
        p.drawPixmap((shot.width() - over.width()) / 2, (shot.height() - over.height()) / 2, over);
    }
    EXPECT_TRUE(shot.save(screenshot_folder() + "/" + name));
}

// The widget alone, as <name> (".png" added when the name has no extension), after the events
// that are still waiting have been handled.
inline void save_screenshot(QWidget* widget, const QString& name) {
    if (screenshot_folder().isEmpty()) return;
    QApplication::processEvents();
    const QString file = name.contains('.') ? name : name + ".png";
    EXPECT_TRUE(widget->grab().save(screenshot_folder() + "/" + file)) << file.toStdString();
}
