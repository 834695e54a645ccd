/*
 * A window with a single tab that hosts the alarm page and passes lottery changes on to it. The
 * registered factory builds a new one for the given owner each time it is called, under the same
 * key "f_set" that the window carries as its object name.
 */
#include "shell/ui/alarm_settings_stand_in.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/messages_ids.h"
#include "shell/page_broadcaster.h"
#include "shell/ui/alarm_settings_page.h"
#include "shell/ui/page_registry.h"

namespace {

class alarm_settings_stand_in final : public QWidget, public message_receiver {
public:
    explicit alarm_settings_stand_in(QWidget* owner) : QWidget(owner) {
        setObjectName("f_set");
        setWindowTitle("设置");
        auto* pc_set = new QTabWidget(this);
        pc_set->setObjectName("pc_set");
        page_ = new alarm_settings_page(pc_set);
        pc_set->addTab(page_, "警报设置");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pc_set);
    }
    // A new play way brings its own alarms: the tab is filled again while it shows.
    void handle_message(int message) override {
        // While the window is hidden the message can be dropped, because the page fills itself
        // again on every show.
        if (message == msg_lottery_changed && isVisible()) page_->ts_alarmShow();
    }

private:
    alarm_settings_page* page_;
};

}  // namespace

void register_alarm_settings_stand_in() {
    register_page_factory("f_set", [](QWidget* owner) {
        auto* window = new alarm_settings_stand_in(owner);
        // The one object is handed over twice, since it is both the widget and the message
        // receiver.
        return page_window{window, window};
    });
}
