/*
 * Connects the combination code's draws-changed slot to the chart pages, looking up the open
 * Tf_main windows at each call, so none is remembered.
 */
#include "combination/ui/zh_desktop_ui.h"

#include <QApplication>
#include <QWidget>

#include "combination/zh_desktop.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_main.h"

void provide_zh_desktop() {
    zh_desktop().chart_pages_draws_changed.set([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<Tf_main*>(w)) main->send_to_chart_pages(msg_draws_changed);
    });
}
