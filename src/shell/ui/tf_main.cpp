#include "shell/ui/tf_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "store/draw_tables.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/typed_events.h"
#include "shell/draw_changes.h"
#include "shell/main_window_logic.h"
#include "shell/menu_table.h"
#include "shell/messages_ids.h"
#include "shell/page_table.h"
#include "shell/program_title.h"
#include "shell/shell_events.h"
#include "shell/startup_objects.h"
#include "shell/status_line.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/deferred_styling.h"
#include "shell/ui/main_menus.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/program_pictures.h"
#include "shell/ui/shared_dialog.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/status_bar.h"
#include "shell/wait_box.h"
#include "shell/desktop.h"
#include "platform/ui/qt_text.h"

Tf_main* f_main = nullptr;

namespace {

// The start's broadcast; a page made after it receives these when made.
constexpr int start_messages[] = {msg_lottery_changed, msg_draws_changed, msg_settings_loaded};

}  // namespace

Tf_main::Tf_main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("f_main");
    setWindowTitle(QString::fromUtf8(program_title));
    f_main = this;
    // The windows that edit a store ask the close whether it will write their edits.
    set_store_edits_check([this](store_id id) { return shutdown_.keeps_edits(id); });

    menus_ = std::make_unique<main_menus>(this, [this](std::string_view item) { click_menu_item(item); });
    MainMenu1 = menuBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageControl1 = new QTabBar(central);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setDocumentMode(true);
    PageControl1->setExpanding(false);  // a row of tab buttons, each as wide as its caption
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const page_def& p : page_table()) {
        const int i = PageControl1->addTab(q(p.caption));
        PageControl1->setTabData(i, q(p.tab));
        PageControl1->setTabVisible(i, false);  // the show handler reveals them
    }
    Panel1 = new QStackedWidget(central);
    Panel1->setObjectName("Panel1");
    layout->addWidget(PageControl1);
    layout->addWidget(Panel1, 1);

    // The status bar, then the notice panel below it. The labels are placed by the resize
    // handlers, not by a layout.
    StatusBar2 = new QStatusBar(central);
    StatusBar2->setObjectName("StatusBar2");
    StatusBar2->setSizeGripEnabled(false);
    l_status2_info1 = new hover_label("l_status2_info1", StatusBar2);
    l_status2_info2 = new hover_label("l_status2_info2", StatusBar2);
    StatusBar2->setFixedHeight(l_status2_info1->fontMetrics().height() + 8);
    StatusBar2->installEventFilter(this);
    layout->addWidget(StatusBar2);

    p_ad = new QFrame(central);
    p_ad->setObjectName("p_ad");
    p_ad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l_status_info1 = new ticker_label("l_status_info1", p_ad);
    // At least 19 pixels, one line of an 8-point font; the panel grows with the desktop's font.
    p_ad->setFixedHeight(std::max(19, l_status_info1->fontMetrics().height() + 8));
    p_ad->installEventFilter(this);
    layout->addWidget(p_ad);
    setCentralWidget(central);

    // The marquee stands at the right end of the menu row, where it covers no page.
    l_status_info2 = new ticker_label("l_status_info2", MainMenu1);
    QFont italic = l_status_info2->font();
    italic.setUnderline(false);
    italic.setItalic(true);
    l_status_info2->setFont(italic);
    l_status_info2->setFixedSize(281, l_status_info2->fontMetrics().height() + 2);
    MainMenu1->setCornerWidget(l_status_info2, Qt::TopRightCorner);
    // Without a skin the four live labels wear the program's own colours themselves.
    for (QWidget* live :
         std::initializer_list<QWidget*>{l_status2_info1, l_status2_info2, l_status_info1, l_status_info2})
        wear_live_colours(live);

    connect(l_status2_info1, &hover_label::pressed, this, [this] { quick_update(); });
    connect(l_status2_info2, &hover_label::pressed, this, [this] { menus_->popup("pm_cpdatainfo", QCursor::pos()); });
    connect(l_status_info1, &hover_label::pressed, this, [this] { open_notice_link(notice_list1()); });
    connect(l_status_info2, &hover_label::pressed, this, [this] { open_notice_link(notice_list2()); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(30);
    connect(Timer1, &QTimer::timeout, this, &Tf_main::Timer1Timer);
    timer_nadrel = new QTimer(this);
    timer_nadrel->setObjectName("timer_nadrel");
    connect(timer_nadrel, &QTimer::timeout, this, [this] { window_slots().poll_tick(*this); });
    Timer_alarm = new QTimer(this);
    Timer_alarm->setObjectName("Timer_alarm");
    Timer_alarm->setSingleShot(true);
    connect(Timer_alarm, &QTimer::timeout, this, [this] { window_slots().show_alarm_window(*this); });
    connect(PageControl1, &QTabBar::currentChanged, this, &Tf_main::pagecontrol1Change);
    // A click on the highlighted tab changes nothing in the row, but its page may not be in front
    // (a page opened from the menu after its tab was closed): choosing it opens its page.
    connect(PageControl1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == PageControl1->currentIndex()) pagecontrol1Change(index);
    });
    connect(PageControl1, &QTabBar::customContextMenuRequested, this, &Tf_main::pagecontrol1MouseDown);

    page_styling_ = new deferred_styling(this);
    pages_.attach("f_main", this);
    set_shared_dialog_owner(this);
    FormCreate();
}

Tf_main::~Tf_main() {
    if (f_main != this) return;
    f_main = nullptr;
    set_store_edits_check({});
}

void Tf_main::FormCreate() {
    // The steps and stores are those the install functions registered.
    startup_.run_create();  // a failing step has been shown; the program goes on with what loaded
    move(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screen_width() = screen->geometry().width();
        screen_height() = screen->geometry().height();
    }
}

QWidget* Tf_main::create_page(std::string_view name) {
    page_window made;
    if (const page_factory* factory = page_windows().find(name))
        made = (*factory)(this);
    else
        note_unregistered_run(page_windows().kind(), name);
    if (!made.page()) {
        auto* stand_in = new placeholder_page(q(name), q(find_page(name)->caption), this);
        made = {stand_in, stand_in};
    }
    QWidget* page = made.page();
    page->setObjectName(q(name));
    page->setWindowFlags(Qt::Widget);  // docked without border
    page_widgets_[q(name)] = page;
    page_styling_->hold(page);
    pages_.attach(name, made.receiver());
    if (start_broadcast_sent_) {
        for (const int message : start_messages) pages_.send_to(name, message);
    }
    return page;
}

QWidget* Tf_main::made_page(std::string_view name) const {
    const auto it = page_widgets_.find(q(name));
    return it == page_widgets_.end() ? nullptr : it->second;
}

QWidget* Tf_main::page(const QString& name) {
    const std::string key = name.toStdString();
    if (QWidget* made = made_page(key)) return made;
    const page_def* p = find_page(key);
    if (!p || p->name != key || pages_open_ != page_state::open) return nullptr;
    return create_page(p->name);
}

bool Tf_main::make_page(const QString& name) { return page(name) != nullptr; }

bool Tf_main::page_made(std::string_view name) const { return made_page(name) != nullptr; }

int Tf_main::tab_index(std::string_view tab_name) const {
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->tabData(i).toString() == q(tab_name)) return i;
    }
    return -1;
}

void Tf_main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    follow_ticker_state();
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void Tf_main::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    follow_ticker_state();
}

void Tf_main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) follow_ticker_state();
}

void Tf_main::FormShow() {
    window_slots().reset_poll_and_tickers(*this);
    ticker1.reset();
    for (QLabel* l : std::initializer_list<QLabel*>{l_status_info1, l_status2_info1, l_status2_info2}) l->show();
    // Sized to the screen as well, for desktops whose window manager ignores the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);

    // The pages may be made from here on; each is made when first needed (the first below, by the
    // search-plan command at the end).
    pages_open_ = page_state::open;
    menus_->enable_entries();

    apply_skin();
    {
        const wait_scope wait(wait_text_configuring);
        window_slots().check_server_update(*this);
    }
    startup_.classify_cold_hot();
    for (const page_def& p : page_table()) {
        if (p.tab_shown_at_start) PageControl1->setTabVisible(tab_index(p.tab), true);
    }
    PageControl1->updateGeometry();  // the row was laid out while every tab was hidden
    show_data_view_status();
    apply_chart_settings();
    startup_.load_control_file();
    startup_.position_work_set();
    if (screen_width() < 1024) show_message("请将分辨率调至1024*768以上，否则某些页面不能完全显示");
    startup_.load_indicator_sets();
    startup_.load_plan_settings();
    for (const int message : start_messages) send_to_pages(message);
    start_broadcast_sent_ = true;
    click_menu_item("n_zhgl");
    if (cpdatainfo.b_allow == 1) {
        try {
            if (cpdatainfo.i_interval < 0) throw range_error("更新间隔超出范围");
            timer_nadrel->setInterval(cpdatainfo.i_interval);
            // An interval of 0 means no poll (a timer of 0 would fire on every pass of the loop).
            if (cpdatainfo.i_interval > 0) timer_nadrel->start();
        } catch (const std::exception& e) {
            show_message(e.what(), program_title);
        }
    }
}

void Tf_main::apply_chart_settings() { program_events().publish(chart_settings_changed{}); }

void Tf_main::send_to_pages(int message) { pages_.send_to_pages(message); }

void Tf_main::send_to_chart_pages(int message) { pages_.send_to_chart_pages(message); }

void Tf_main::handle_message(int message) {
    switch (message) {
    case msg_draws_changed: wm_draws_changed(); break;
    case msg_new_draw: wm_new_draw(); break;
    default: break;  // 1035 and 1036 need nothing here; 1037 has no handler
    }
}

void Tf_main::wm_draws_changed() {
    const std::string text = latest_draw_label_text();
    l_status2_info1->setText(QString::fromStdString(text));
    if (text.empty()) return;
    window_slots().evaluate_alarms(*this);
    Timer_alarm->setInterval(cpdatainfo.i_alarm_delay);
    Timer_alarm->start();
}

void Tf_main::wm_new_draw() {
    quick_update();
    desktop().play_sound("sound/dingdong.wav");
}

void Tf_main::send_new_draw_from_worker() {
    QMetaObject::invokeMethod(
        this, [this] { pages_.send_to("f_main", msg_new_draw); }, Qt::BlockingQueuedConnection);
}

void Tf_main::quick_update() {
    quick_update_steps steps;
    steps.refill_draw_grid = [this] { window_slots().refill_draw_grid(*this); };
    steps.show_data_view_status = [this] { show_data_view_status(); };
    steps.rebuild_work_set = [] { refresh_draw_view(); };
    steps.send_draws_changed = [this] { send_to_pages(msg_draws_changed); };
    run_quick_update(steps);
}

void Tf_main::open_page(const QString& key) {
    const page_def* info = find_page(key.toStdString());
    if (!info) return;
    QWidget* w = page(q(info->name));  // made now when first shown
    if (!w) return;
    if (const auto unsaid = unsaid_.find(info->name); unsaid != unsaid_.end()) {
        const std::vector<held_messages::box> boxes = std::move(unsaid->second);
        unsaid_.erase(unsaid);
        show_messages(boxes);
    }
    if (Panel1->indexOf(w) < 0) Panel1->addWidget(w);
    Panel1->setCurrentWidget(w);
    w->show();
    // The skin is applied application-wide, so a newly docked page wears it already.
    select_page_by_caption(q(info->caption));
    play_click_sound();
}

void Tf_main::select_page_by_caption(const QString& caption) {
    const QSignalBlocker block(PageControl1);  // a tab chosen from code is no user choice
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->tabText(i) == caption) PageControl1->setCurrentIndex(i);
    }
}

void Tf_main::pagecontrol1Change(int index) {
    if (index < 0) return;
    // Choosing a tab is choosing its menu entry, with everything that entry does.
    const std::string_view item = menu_item_for_tab_caption(PageControl1->tabText(index).toStdString());
    if (!item.empty()) click_menu_item(item);
}

void Tf_main::free_pages() {
    for (std::string_view name : pages_in_free_order()) {
        pages_.attach(name, nullptr);
        delete made_page(name);
        page_widgets_.erase(q(name));
    }
    pages_open_ = page_state::freed;
}

bool Tf_main::FormCloseQuery() {
    if (!shutdown_sequence::confirm_close()) return false;
    make_pages_for_close();
    if (!shutdown_.save_all()) return false;
    free_program_pictures();
    if (pages_open_ == page_state::open) free_pages();
    return true;
}

void Tf_main::make_pages_for_close() {
    // A page whose own settings the close writes is made first when it was not yet, so that they
    // are written as they stand (no page is made before the show handler or after the close). The
    // user did not open it: what it says when made (a file of its own missing) waits until the user
    // does, and the close or an unattended end goes on without a box.
    for (const page_def& p : page_table()) {
        if (!p.made_for_close || page_made(p.name)) continue;
        held_messages said;
        {
            const scoped_message_sink quiet(&said);
            page(q(p.name));
        }
        if (!said.boxes().empty()) unsaid_[std::string(p.name)] = said.take();
    }
}

void Tf_main::save_unattended() {
    make_pages_for_close();
    for (const std::string& error : shutdown_.save_unattended()) qWarning("%s", error.c_str());
}

void Tf_main::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    QCoreApplication::quit();
}

// ---- Menus and page switching ----

bool Tf_main::click_menu_item(std::string_view item) {
    const menu_item_def* d = resolve_menu_item(item);  // a pop-up entry runs its main-menu entry
    if (!d || d->separator()) return false;
    switch (d->action) {
    case menu_action::open_page: open_page_command(d->name); break;
    case menu_action::command: menu_commands().run(d->name, *this); break;
    case menu_action::none:
    case menu_action::forward: break;  // forwarders point at main-menu entries only
    }
    return true;
}

bool Tf_main::menu_item_checked(std::string_view item) const { return menus_->checked(item); }

void Tf_main::check_menu_item(std::string_view item, bool on) { menus_->set_checked(item, on); }

void Tf_main::play_click_sound() { desktop().play_sound("sound/mousedown.wav"); }

void Tf_main::open_page_command(std::string_view item) {
    if (closes_draw_maintenance(item)) close_draw_maintenance();
    if (drops_forecast_row(item)) {
        // Plan pages work on real draws only: drop the forecast row from the working set. The
        // stored history is not touched.
        work_set.set_key();
        work_set.set_field(0, forecast_issue);
        if (work_set.goto_key()) work_set.delete_row(false);
    }
    open_page(q(page_opened_by(item)->name));
}

void Tf_main::close_draw_maintenance() {
    // Looked up among the windows so that a page command does not create it just to close it.
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("f_gxsjq") && top->isVisible()) {
            close_draw_maintenance_if_visible();
            return;
        }
    }
}

void Tf_main::apply_skin() {
    const int index = cpdatainfo.i_skin_index;
    if (index >= 0 && index < skin_count())
        activate_skin(index);
    else
        deactivate_skin();
}

void Tf_main::pagecontrol1MouseDown(const QPoint& pos) {
    menus_->popup("pm1", PageControl1->mapToGlobal(pos) + QPoint(5, 0));
}

// ---- Status line and tickers ----

void Tf_main::show_data_view_status() {
    try {
        l_status2_info2->setText(QString::fromStdString(data_view_status_text()));
    } catch (const std::exception& e) {
        show_message(e.what(), program_title);
    }
}

void Tf_main::StatusBar2Resize() {
    const QRect client = StatusBar2->contentsRect();
    const status_bar_layout l = layout_status_bar(client.width(), client.height(), StatusBar2->width());
    l_status2_info1->setGeometry(l.latest_draw.left, l.latest_draw.top, l.latest_draw.width, l.latest_draw.height);
    l_status2_info2->setGeometry(l.data_view.left, l.data_view.top, l.data_view.width, l.data_view.height);
}

void Tf_main::p_adResize() {
    Timer1->stop();
    l_status_info1->setGeometry(4, 4, p_ad->width() - 4, p_ad->height() - 2);
    ticker1.restart(l_status_info1->height());
    tickers_wanted_ = true;  // whatever "允许广告滚动" says, as the panel always did
    follow_ticker_state();
}

void Tf_main::follow_ticker_state() {
    const bool run = tickers_wanted_ && isVisible() && !isMinimized();
    if (run && !Timer1->isActive())
        Timer1->start();
    else if (!run)
        Timer1->stop();
}

void Tf_main::Timer1Timer() {
    ensure_default_notices();
    const auto measure_with = [](ticker_label* label) {
        return [label](const std::string& s) {
            const QSize size = label->text_size(s);
            return text_extent{size.width(), size.height()};
        };
    };
    const ticker_draw d1 =
        ticker1.tick(notice_list1(), l_status_info1->width(), l_status_info1->height(), measure_with(l_status_info1));
    l_status_info1->show_at(QString::fromStdString(notice_list1().items[static_cast<std::size_t>(d1.index)].text), d1.x,
                            d1.y);
    const ticker_draw d2 = ticker2.tick(notice_list2(), l_status_info2->width(), measure_with(l_status_info2));
    l_status_info2->show_at(QString::fromStdString(notice_list2().items[static_cast<std::size_t>(d2.index)].text), d2.x,
                            d2.y);
}

void Tf_main::open_notice_link(tnoticeinfo& list) {
    const std::string link = current_notice(list).link;
    // Only web addresses: a link is server text and must never open a local file or program.
    if (!is_openable_link(link) || !QUrl(QString::fromStdString(link), QUrl::StrictMode).isValid()) return;
    window_slots().open_url(link);
}

bool Tf_main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == StatusBar2) StatusBar2Resize();
        if (watched == p_ad) p_adResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tf_main::close_current_tab() {
    const int index = PageControl1->currentIndex();
    if (index < 0) return;
    {
        const QSignalBlocker block(PageControl1);
        PageControl1->setTabVisible(index, false);
    }
    const int now = PageControl1->currentIndex();
    if (now >= 0 && now != index && PageControl1->isTabVisible(now))
        click_menu_item(menu_item_for_tab_caption(PageControl1->tabText(now).toStdString()));
}

void Tf_main::run_tickers(bool running) {
    tickers_wanted_ = running;
    follow_ticker_state();
}

void Tf_main::restart_draw_poll(bool running, int interval_ms) {
    timer_nadrel->stop();
    if (!running) return;
    timer_nadrel->setInterval(interval_ms);
    timer_nadrel->start();
}

void Tf_main::start_alarm_timer(int delay_ms) {
    Timer_alarm->setInterval(delay_ms);
    Timer_alarm->start();
}
