#pragma once
// The main window: the page row over the docked page windows, the status bar, the start-up
// (creation and show handlers), the close with its saves, and the notification broadcasts.
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "shell/page_broadcaster.h"
#include "shell/program_stores.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

class QLabel;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;

// Window-side steps of parts of the program not written yet; an empty hook is skipped.
struct main_window_hooks {
    std::function<void()> reset_poll_and_tickers;  // poll_idle := 1, ticker pause and flag reset
    std::function<void()> apply_skin;              // the skin chosen by i_skin_index
    std::function<void()> check_server_update;     // server notice; offer a newer version
    std::function<void()> show_data_view_status;   // the data-view status label
    std::function<void()> apply_chart_settings;    // chart options onto the analysis charts
    std::function<void()> evaluate_alarms;         // after the latest-draw label is rewritten
    std::function<void()> show_alarm_window;       // Timer_alarm's one-shot
    std::function<void()> poll_tick;               // timer_nadrel: start a draw poll
    std::function<void()> refill_draw_grid;        // the draw-maintenance window's server button
    std::function<void(const std::string&)> play_sound;  // app_dir + "sound/..." without waiting
};

class Tf_main final : public QMainWindow, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_main(QWidget* parent = nullptr);
    ~Tf_main() override;

    main_window_hooks hooks;

    // The three handlers of the window's life.
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();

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

    // Docks the page (object name or tab caption), brings it to the front and selects its tab.
    void open_page(const QString& name_or_caption);
    void select_page_by_caption(const QString& caption);
    QWidget* page(const QString& name) const;
    int tab_index(const char* tab_name) const;

    program_stores& stores() { return stores_; }
    startup_sequence& startup() { return startup_; }
    page_broadcaster& broadcaster() { return pages_; }

    QTabBar* PageControl1;
    QStackedWidget* Panel1;
    QStatusBar* StatusBar2;
    QLabel* l_status2_info1;  // the latest draw
    QLabel* l_status2_info2;
    QLabel* l_status_info1;   // the ticker
    QTimer* timer_nadrel;
    QTimer* Timer_alarm;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void create_page(const char* name);
    void free_pages();
    void pagecontrol1Change(int index);

    program_stores stores_;
    startup_sequence startup_{stores_};
    shutdown_sequence shutdown_{stores_, startup_};
    page_broadcaster pages_;
    std::map<QString, QWidget*> page_widgets_;
    bool shown_ = false;
    bool closing_ = false;
};

// The one main window, while it exists.
extern Tf_main* f_main;
