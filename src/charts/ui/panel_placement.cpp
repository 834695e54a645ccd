/*
 * Gives a window the screen rectangle of the main window's page panel, or a fixed size when there
 * is no visible main window or no such panel. The rectangle is cut so that the frame fits on the
 * screen as well.
 */
#include "charts/ui/panel_placement.h"

#include <QScreen>
#include <QStackedWidget>
#include <QWidget>

#include "shell/ui/tf_main.h"

void place_over_page_panel(QWidget& window) {
    const QWidget* panel =
        f_main != nullptr && f_main->isVisible() ? f_main->findChild<QStackedWidget*>("Panel1") : nullptr;
    if (panel == nullptr) {
        window.resize(1240, 720);
        return;
    }
    QRect place(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    // The window's frame, as wide as the main window's, stays on the screen too.
    const QRect inner = f_main->geometry();
    const QRect outer = f_main->frameGeometry();
    // With the frame starting at y 100 and the inner area at y 131, the top margin is 31.
    // setGeometry places the inner area, so this room must be kept free around it.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (const QScreen* screen = panel->screen())
        place = place.intersected(screen->availableGeometry().marginsRemoved(frame));
    window.setGeometry(place);
}
