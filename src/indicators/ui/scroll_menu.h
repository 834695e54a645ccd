#pragma once
// The popup menus of the analysis window's auto-scroll: "pm1" on the omission and characteristics
// grids (with the display mode of the hits) and "pm_zsd" on the trend pictures. The ticks live in
// the window (one menu state for each kind, whichever tab pops it up); start, stop and speed act
// on the timer of the tab that popped it up.
#include <QMenu>
#include <QTimer>
#include <array>
#include <functional>

#include "indicators/auto_scroll.h"

class QAction;

class scroll_menu : public QMenu {
    Q_OBJECT
public:
    enum class kind { grid, chart };

    scroll_menu(kind k, scroll_menu_state& state, QTimer& timer, QWidget* parent);

    // Grid menus: the display mode items set the mode and call refresh.
    void use_display_mode(uint8_t& mode, std::function<void()> refresh);
    // Ticks the items from the state and pops up 5 pixels right of the point.
    void popup_at(QPoint global);
    // Ticks the items from the state.
    void sync();
    // The timer found its page inactive: stopped, and the menu shows "停止滚动".
    void stopped_elsewhere();

private:
    QAction* item(QMenu* menu, const char* name, const char* caption);
    void set_running(bool running);
    void set_speed(scroll_speed speed);

    kind kind_;
    scroll_menu_state& state_;
    QTimer& timer_;
    uint8_t* mode_ = nullptr;
    std::function<void()> refresh_;
    std::array<QAction*, 4> modes_{};
    QAction* start_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* backward_ = nullptr;
    std::array<QAction*, 4> speeds_{};
};
