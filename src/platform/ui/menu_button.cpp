#include "platform/ui/menu_button.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

void pop_up(QPushButton* button, QMenu* menu) {
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    button->setDown(false);
}

// Sees the button's presses before the button does: a disabled button still has its events
// filtered, and the button itself reacts to the left button only.
class menu_press_filter final : public QObject {
public:
    menu_press_filter(QPushButton* button, QMenu* menu) : QObject(button), button_(button), menu_(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (watched != button_ || !press || !button_->isEnabled() || !menu_)
            return QObject::eventFilter(watched, event);
        pop_up(button_, menu_);
        return true;
    }

private:
    QPushButton* button_;
    QPointer<QMenu> menu_;
};

}  // namespace

void pop_up_below(QPushButton* button, QMenu* menu) {
    button->installEventFilter(new menu_press_filter(button, menu));
    // The keyboard's space and a click from code arrive as pressed() without a mouse press.
    QObject::connect(button, &QPushButton::pressed, menu, [button, menu] { pop_up(button, menu); });
}
