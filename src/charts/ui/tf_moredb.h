#pragma once
// The page "更多图表" (f_moredb): six tabs whose contents plug in by name (moredb_tab.h), the state
// they share, the mouse wheel on the counter shared with the trend page, the two notification
// messages, and the scrolling menu pm_zsd with one timer per image tab.
#include <QWidget>
#include <array>
#include <memory>

#include "charts/moredb_state.h"
#include "charts/ui/moredb_tab.h"
#include "indicators/auto_scroll.h"
#include "shell/page_broadcaster.h"

class QAction;
class QMenu;
class QTabWidget;
class QTimer;

class Tf_moredb final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    // The tabs in their order: name, caption, whether its tab button shows.
    struct tab_sheet {
        moredb_sheet sheet;  // the place of its content in moredb_tab_contents()
        const char* name;
        const char* caption;
        bool tab_visible;
    };
    static const std::array<tab_sheet, 6>& sheets();

    explicit Tf_moredb(QWidget* owner = nullptr);
    ~Tf_moredb() override;

    void handle_message(int message) override;

    // The content of a tab by name; null for a placeholder.
    moredb_tab* tab(std::string_view name) const;
    moredb_state& state() { return state_; }
    const scroll_menu_state& scroll_ticks() const { return ticks_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One wheel event over the page with its delta, as its event filter sees it.
    void FormMouseWheel(int delta);

    void build_scroll_menu();
    void sync_scroll_menu();
    // The tab index of the active sheet when it is an image tab with a timer, else -1.
    int active_image_sheet() const;
    void set_running(bool running);
    void set_speed(scroll_speed speed);
    void timer_tick(int sheet);
    void n_clearClick();
    void tab_changed(int index);
    void show_active_tab();

    moredb_state state_;
    moredb_tab_context context_;
    QTabWidget* pc_moredb;
    std::array<moredb_tab*, 6> contents_{};
    std::array<QTimer*, 6> timers_{};  // T_whfb, t_extend, t_tyzsd at their sheets' places
    QMenu* pm_zsd;
    scroll_menu_state ticks_;
    QAction* mi_zsd_start = nullptr;
    QAction* mi_zsd_stop = nullptr;
    QAction* n_scroll_down = nullptr;
    QAction* n_scroll_up = nullptr;
    std::array<QAction*, 4> speeds_{};
    QAction* n_clear = nullptr;
};
