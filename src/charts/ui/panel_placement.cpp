#include "charts/ui/panel_placement.h"

#include <QStackedWidget>
#include <QWidget>

#include "shell/ui/tf_main.h"

void place_over_page_panel(QWidget& window) {
    const QWidget* panel =
        f_main != nullptr && f_main->isVisible() ? f_main->findChild<QStackedWidget*>("Panel1") : nullptr;
    if (panel != nullptr) {
        window.move(panel->mapToGlobal(QPoint(0, 0)));
        window.resize(panel->size());
        return;
    }
    window.resize(1240, 720);
}
