#pragma once
// The main window: the menus, the page row over the docked page windows, the status bar and the
// tickers, the start-up (creation and show handlers), the close with its saves, and the
// notification broadcasts.
//
// The page windows are made when first needed, not all at the start: the show handler opens them
// (from then on any of them may be asked for) and makes only the one it brings to the front; a page
// is made the first time it is shown, asked for through make_page(), or saved at the close. A page made
// after the start's broadcast receives that broadcast's messages when made, so that it stands as if
// it had been made at the start; the stores its settings live in are loaded and written by the
// start and the close whether or not it was made.
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/held_messages.h"
#include "shell/page_broadcaster.h"
#include "shell/program_stores.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/ticker.h"
#include "shell/ui/status_bar.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class deferred_styling;
class main_menus;

class Tf_main final : public QMainWindow, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_main(QWidget* parent = nullptr);
    ~Tf_main() override;

    // An end without the close (termination signal, desktop logout, the application quitting):
    // the loaded stores are written without asking; errors go to the standard error stream.
    void save_unattended();
    // True once the close has been allowed: the program's own quit follows.
    bool closing() const { return closing_; }

    void send_to_pages(int message);
    void send_to_chart_pages(int message);
    void handle_message(int message) override;
    void wm_draws_changed();
    void wm_new_draw();
    void quick_update();
    // The chart options of the settings onto the analysis charts (once those windows exist).
    void apply_chart_settings();
    // The draw poll's worker thread: msg_new_draw to the main window, run on the GUI thread while
    // the worker waits for it to finish.
    void send_new_draw_from_worker();

    // Docks the page (object name or tab caption), brings it to the front, selects its tab and
    // plays the click sound. The menu commands add their own steps around it.
    void open_page(const QString& name_or_caption);
    void select_page_by_caption(const QString& caption);
    // The page of this object name made now when it was not yet (and the pages are open: from the
    // show handler on until the close has freed them); true when the page stands then, false
    // otherwise and for a name that is no page. The page's subsystem reaches its own page by type.
    bool make_page(const QString& name);
    // True once the page was made (asking for this makes nothing).
    bool page_made(std::string_view name) const;
    int tab_index(std::string_view tab_name) const;

    // Runs a menu entry by its object name, as if the user had chosen it: a page entry opens its
    // page, a forwarder runs its target, a command its registered handler. False for a name that
    // is no entry (or a separator).
    bool click_menu_item(std::string_view item);
    // The tick of a checkable menu entry (a name that is no entry reads as not ticked).
    bool menu_item_checked(std::string_view item) const;
    void check_menu_item(std::string_view item, bool on);
    // app_dir + "sound/mousedown.wav", played without waiting, as every command that opens a page
    // or a window does.
    void play_click_sound();

    // The skin chosen by i_skin_index (-1 or outside the store: no skin).
    void apply_skin();
    // Rewrites the data-view label from the settings of the current type.
    void show_data_view_status();
    // One tick of both tickers (Timer1).
    void Timer1Timer();
    // The draw-maintenance window, when it exists and is showing, is closed.
    void close_draw_maintenance();

    program_stores& stores() { return stores_; }
    startup_sequence& startup() { return startup_; }
    shutdown_sequence& shutdown() { return shutdown_; }
    page_broadcaster& broadcaster() { return pages_; }

    // What other windows and commands ask of the window's own controls.
    // Hides the current tab (its page stays docked); the tab highlighted in its place brings its
    // own page to the front, so that the tab row and the pages stay in step.
    void close_current_tab();
    // The tickers' timer (Timer1) running or stopped. It ticks only while the window shows, not
    // while it is minimised or hidden: nothing would be seen of the moving text.
    void run_tickers(bool running);
    // The draw poll's timer (timer_nadrel): stopped, and when running started anew with the
    // interval.
    void restart_draw_poll(bool running, int interval_ms);
    // Timer_alarm's one-shot, started with the delay.
    void start_alarm_timer(int delay_ms);

    rolling_ticker ticker1;
    marquee_ticker ticker2;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three handlers of the window's life.
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();

    // The controls, by the object names tests find them by.
    QMenuBar* MainMenu1;
    QTabBar* PageControl1;
    QStackedWidget* Panel1;
    QStatusBar* StatusBar2;
    hover_label* l_status2_info1;  // the latest draw; a press runs the quick update
    hover_label* l_status2_info2;  // the data view; a press opens the pop-up menu pm_cpdatainfo
    QFrame* p_ad;                  // the notice panel
    ticker_label* l_status_info1;  // the rolling ticker in p_ad
    ticker_label* l_status_info2;  // the marquee
    QTimer* Timer1;                // the tickers, every 30 ms
    bool tickers_wanted_ = false;  // Timer1 runs while this is set and the window is on the screen
    QTimer* timer_nadrel;
    QTimer* Timer_alarm;

    // When the pages may be made: from the show handler on, until the close has freed them.
    enum class page_state { not_open, open, freed };
    // The page of this object name, made as make_page() says; nullptr where it says false.
    QWidget* page(const QString& name);
    QWidget* create_page(std::string_view name);
    QWidget* made_page(std::string_view name) const;
    void make_pages_for_close();
    // Timer1 started or stopped as tickers_wanted_ and the window's state say.
    void follow_ticker_state();
    void free_pages();
    void pagecontrol1Change(int index);
    void pagecontrol1MouseDown(const QPoint& pos);
    void StatusBar2Resize();
    void p_adResize();
    void open_page_command(std::string_view item);
    void open_notice_link(tnoticeinfo& list);

    std::unique_ptr<main_menus> menus_;

    program_stores stores_;
    startup_sequence startup_{stores_};
    shutdown_sequence shutdown_{stores_, startup_};
    page_broadcaster pages_;
    std::map<QString, QWidget*> page_widgets_;
    // What a page made only for the close would have said when made: said when it is first opened.
    std::map<std::string, std::vector<held_messages::box>, std::less<>> unsaid_;
    deferred_styling* page_styling_;  // the pages wait with their styling until first shown
    page_state pages_open_ = page_state::not_open;
    bool start_broadcast_sent_ = false;  // a page made from now on receives it when made
    bool shown_ = false;
    bool closing_ = false;
};

// The one main window, while it exists.
extern Tf_main* f_main;
