/*
 * Builds the auto-scroll menu in its grid or chart form and keeps the ticks in step with a state
 * object held by reference. A click first writes the state or the display mode, then drives the
 * timer or the refresh callback where needed; sync sets the ticks from the state again, overruling
 * Qt's own toggle of the clicked item. State and timer belong to the caller and must outlive the
 * menu.
 */
#include "indicators/ui/scroll_menu.h"

#include <QAction>

scroll_menu::scroll_menu(kind k, scroll_menu_state& state, QTimer& timer, QWidget* parent)
    : QMenu(parent), kind_(k), state_(state), timer_(timer) {
    const bool grid = k == kind::grid;
    setObjectName(grid ? "pm1" : "pm_zsd");
    if (grid) {
        QMenu* display = addMenu("显示模式");
        static constexpr const char* names[] = {"pm_item_ballnum", "pm_item_ball", "pm_item_squarenum",
                                                "pm_item_square"};
        static constexpr const char* captions[] = {"球+数字", "球", "方块+数字", "方块"};
        for (uint8_t i = 0; i < 4; ++i) {
            modes_[i] = item(display, names[i], captions[i]);
            connect(modes_[i], &QAction::triggered, this, [this, i] {
                // Until use_display_mode has supplied a byte there is nothing to write; the next
                // sync clears the tick Qt set.
                if (mode_ == nullptr) return;
                *mode_ = i;
                sync();
                if (refresh_) refresh_();
            });
        }
        addSeparator();
    }
    start_ = item(this, grid ? "pm_item_startmove" : "mi_zsd_start", "开始滚动");
    stop_ = item(this, grid ? "N_stopmove" : "mi_zsd_stop", "停止滚动");
    connect(start_, &QAction::triggered, this, [this] { set_running(true); });
    connect(stop_, &QAction::triggered, this, [this] { set_running(false); });
    QMenu* direction = addMenu("滚动方向");
    forward_ = item(direction, grid ? "N_scroll_down" : "mi_zsd_right", grid ? "向下滚动" : "向右滚动");
    backward_ = item(direction, grid ? "n_scroll_up" : "mi_zsd_left", grid ? "向上滚动" : "向左滚动");
    connect(forward_, &QAction::triggered, this, [this] {
        state_.forward = true;
        sync();
    });
    connect(backward_, &QAction::triggered, this, [this] {
        state_.forward = false;
        sync();
    });
    QMenu* speed = addMenu("滚动速度");
    static constexpr const char* grid_names[] = {"pm_item_slow", "pm_item_mid", "pm_item_quick", "pm_item_veryquick"};
    static constexpr const char* chart_names[] = {"mi_zsd_slow", "mi_zsd_mid", "mi_zsd_quick", "mi_zsd_veryquick"};
    static constexpr const char* captions[] = {"慢速", "中速", "快速", "特快"};
    for (uint8_t i = 0; i < 4; ++i) {
        speeds_[i] = item(speed, grid ? grid_names[i] : chart_names[i], captions[i]);
        // The position is cast to the enum, so the captions must keep its order: the third item
        // passes scroll_speed(2).
        connect(speeds_[i], &QAction::triggered, this, [this, i] { set_speed(static_cast<scroll_speed>(i)); });
    }
    // Must come last, since sync dereferences the start, stop, direction and speed items.
    sync();
}

QAction* scroll_menu::item(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    return a;
}

// Keeps the address of mode, so the caller's byte must live as long as the menu can use it.
void scroll_menu::use_display_mode(uint8_t& mode, std::function<void()> refresh) {
    mode_ = &mode;
    refresh_ = std::move(refresh);
    sync();
}

// No action group makes the items exclusive; these comparisons do. A chart menu leaves modes_
// null, hence the test.
void scroll_menu::sync() {
    for (std::size_t i = 0; i < modes_.size(); ++i)
        if (modes_[i] != nullptr) modes_[i]->setChecked(mode_ != nullptr && *mode_ == i);
    start_->setChecked(state_.running);
    stop_->setChecked(!state_.running);
    forward_->setChecked(state_.forward);
    backward_->setChecked(!state_.forward);
    for (std::size_t i = 0; i < speeds_.size(); ++i)
        speeds_[i]->setChecked(static_cast<std::size_t>(state_.speed) == i);
}

void scroll_menu::popup_at(QPoint global) {
    sync();
    popup(global + QPoint(5, 0));
}

void scroll_menu::set_running(bool running) {
    state_.running = running;
    // start() runs with the interval the timer already holds; on a running timer it begins that
    // interval anew.
    if (running)
        timer_.start();
    else
        timer_.stop();
    sync();
}

void scroll_menu::set_speed(scroll_speed speed) {
    state_.speed = speed;
    // Reaches a running timer at once; a stopped one keeps it for its next start.
    timer_.setInterval(interval_of(kind_ == kind::grid ? grid_scroll_intervals : chart_scroll_intervals, speed));
    sync();
}

void scroll_menu::stopped_elsewhere() {
    timer_.stop();
    state_.running = false;
    sync();
}
