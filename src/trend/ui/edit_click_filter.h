#pragma once
// Calls a handler when a read-only edit is pressed with the mouse (the edits that open a picker).
#include <QEvent>
#include <QLineEdit>
#include <functional>
#include <utility>

class edit_click_filter final : public QObject {
public:
    edit_click_filter(QLineEdit* edit, std::function<void()> click) : QObject(edit), click_(std::move(click)) {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        click_();
        return true;
    }

private:
    std::function<void()> click_;
};
