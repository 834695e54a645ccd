#pragma once
// The main window: the menus, the page row over the docked page windows, the status bar and the
// tickers, the start-up (creation and show handlers), the close with its saves, and the
// notification broadcasts.
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
class main_menus;

// Window-side steps of parts of the program not written yet; an empty hook is skipped.
struct main_window_hooks {
    std::function<void()> reset_poll_and_tickers;  // poll_idle := 1 (the tickers reset themselves)
    std::function<void()> check_server_update;     // server notice; offer a newer version
    std::function<void()> apply_chart_settings;    // chart options onto the analysis charts
    std::function<void()> evaluate_alarms;         // after the latest-draw label is rewritten
    std::function<void()> show_alarm_window;       // Timer_alarm's one-shot
    std::function<void()> poll_tick;               // timer_nadrel: start a draw poll
    std::function<void()> refill_draw_grid;        // the draw-maintenance window's server button
    std::function<void(const std::string&)> play_sound;  // app_dir + "sound/..." without waiting

    // Commands of menu entries whose windows belong to other parts of the program. Until a hook is
    // set the entry exists with its caption and does nothing.
    std::function<void()> playway;                 // "玩法设置"
    std::function<void()> perm_style;              // "排列方式"
    std::function<void()> interval_processing;     // "隔期处理"
    std::function<void()> data_transform;          // "数据变换荐杀"
    std::function<void()> save_profile;            // "保存用户配置"
    std::function<void()> load_profile;            // "载入用户配置"
    std::function<void()> recommend;               // "智能推荐"
    std::function<void()> limit_condition_search;  // "极限条件搜索"
    std::function<void()> frequency_counter;       // "频率统计器": f_hmtj, not modal

    // How the window reaches the desktop; tests replace them. open_url gets only http(s) addresses,
    // start_program only absolute paths. The defaults use the desktop's browser and start the
    // program directly, without a shell.
    std::function<void(const std::string& url)> open_url;
    std::function<void(const std::string& program, const std::vector<std::string>& args)> start_program;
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

    // Docks the page (object name or tab caption), brings it to the front, selects its tab and
    // plays the click sound. The menu commands add their own steps around it.
    void open_page(const QString& name_or_caption);
    void select_page_by_caption(const QString& caption);
    QWidget* page(const QString& name) const;
    int tab_index(const char* tab_name) const;

    // Runs the click handler of a menu entry by its object name, as if the user had chosen it
    // (a forwarder runs its target). False for a name that is no entry.
    bool click_menu_item(std::string_view item);
    QAction* menu_action(std::string_view item) const;
    QMenu* menu(std::string_view name) const;

    // Menu commands.
    void n_zhClick();
    void n_fxdClick();
    void n_moredbClick();
    void n_tjqClick();
    void n_tdshClick();
    void n_predictClick();
    void n_zhglClick();
    void n_setClick();
    void n_zbpxClick();
    void n_vedioClick();
    void n_gxsjqClick();
    void n_cpstyleClick();  // no action: the lottery type is chosen in the settings file
    void n_jsqClick();
    void n_jsbClick();
    void n_pltjqClick();
    void n_ggrollClick();
    void n_changeskinClick();
    void N16Click();
    void n_forbiddenskinClick();
    void n_helpClick();
    void mi_closeClick();
    // Entries of the data-view label's menu: each runs the main-menu entry of the same command.
    void n_cpdatainfo_cpstyleClick();
    void n_cpdatainfo_playwayClick();
    void n_cpdatainfo_gqclClick();
    void n_cpdatainfo_permClick();
    void n_cpdatainfo_sjbhClick();
    // Data-view commands and profiles: run their hooks.
    void n_playwayClick();
    void n_perm_styleClick();
    void n_gqclClick();
    void n_sjbhClick();
    void n_savesetClick();
    void n_loadsetClick();
    void n_zntjClick();
    void n_jzcondsearchClick();

    // The skin chosen by i_skin_index (-1 or outside the store: no skin).
    void apply_skin();
    // Rewrites the data-view label from the settings of the current type.
    void show_data_view_status();
    // One tick of both tickers (Timer1).
    void Timer1Timer();
    void StatusBar2Resize();
    void p_adResize();
    // The draw-maintenance window, when it exists and is showing, is closed.
    void close_draw_maintenance();

    program_stores& stores() { return stores_; }
    startup_sequence& startup() { return startup_; }
    page_broadcaster& broadcaster() { return pages_; }

    QMenuBar* MainMenu1;
    QMenu* pm1;            // the page row's pop-up menu
    QMenu* pm_cpdatainfo;  // the data-view label's pop-up menu
    QTabBar* PageControl1;
    QStackedWidget* Panel1;
    QStatusBar* StatusBar2;
    hover_label* l_status2_info1;  // the latest draw; a press runs the quick update
    hover_label* l_status2_info2;  // the data view; a press opens pm_cpdatainfo
    QFrame* p_ad;                  // the notice panel
    ticker_label* l_status_info1;  // the rolling ticker in p_ad
    ticker_label* l_status_info2;  // the marquee
    QTimer* Timer1;                // the tickers, every 30 ms
    QTimer* timer_nadrel;
    QTimer* Timer_alarm;

    rolling_ticker ticker1;
    marquee_ticker ticker2;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_page(const char* name);
    void free_pages();
    void pagecontrol1Change(int index);
    void pagecontrol1MouseDown(const QPoint& pos);
    void open_page_command(std::string_view item);
    void open_notice_link(tnoticeinfo& list);
    void start_found_program(const std::vector<std::string>& candidates);
    void play_click_sound();

    std::unique_ptr<main_menus> menus_;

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
