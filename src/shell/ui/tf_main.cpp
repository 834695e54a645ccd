#include "shell/ui/tf_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/draw_tables.h"
#include "core/settings.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/core_wiring.h"
#include "shell/main_window_logic.h"
#include "shell/messages_ids.h"
#include "shell/program_title.h"
#include "shell/startup_objects.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/program_pictures.h"
#include "shell/ui/shared_dialog.h"
#include "shell/wait_box.h"

Tf_main* f_main = nullptr;

namespace {
void run(const std::function<void()>& hook) {
    if (hook) hook();
}
QLabel* status_label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);  // texts from files and servers are never markup
    return l;
}
}  // namespace

Tf_main::Tf_main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("f_main");
    setWindowTitle(QString::fromUtf8(program_title));
    f_main = this;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageControl1 = new QTabBar(central);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setDocumentMode(true);
    for (const page_info& p : page_infos()) {
        const int i = PageControl1->addTab(QString::fromUtf8(p.caption));
        PageControl1->setTabData(i, QString::fromLatin1(p.tab));
        PageControl1->setTabVisible(i, false);  // the show handler reveals them
    }
    Panel1 = new QStackedWidget(central);
    Panel1->setObjectName("Panel1");
    layout->addWidget(PageControl1);
    layout->addWidget(Panel1, 1);
    l_status_info1 = status_label(central, "l_status_info1");
    l_status_info1->setObjectName("l_status_info1");
    layout->addWidget(l_status_info1);
    setCentralWidget(central);

    StatusBar2 = new QStatusBar(this);
    StatusBar2->setObjectName("StatusBar2");
    l_status2_info1 = status_label(StatusBar2, "l_status2_info1");
    l_status2_info2 = status_label(StatusBar2, "l_status2_info2");
    StatusBar2->addWidget(l_status2_info1, 1);
    StatusBar2->addWidget(l_status2_info2);
    setStatusBar(StatusBar2);

    timer_nadrel = new QTimer(this);
    timer_nadrel->setObjectName("timer_nadrel");
    connect(timer_nadrel, &QTimer::timeout, this, [this] { run(hooks.poll_tick); });
    Timer_alarm = new QTimer(this);
    Timer_alarm->setObjectName("Timer_alarm");
    Timer_alarm->setSingleShot(true);
    connect(Timer_alarm, &QTimer::timeout, this, [this] { run(hooks.show_alarm_window); });
    connect(PageControl1, &QTabBar::currentChanged, this, &Tf_main::pagecontrol1Change);

    pages_.attach("f_main", this);
    set_shared_dialog_owner(this);
    FormCreate();
}

Tf_main::~Tf_main() {
    if (f_main == this) f_main = nullptr;
}

void Tf_main::FormCreate() {
    wire_core_steps(startup_, shutdown_);
    startup_.load_pictures = [] { load_program_pictures(); };
    startup_.run_create();  // a failing step has been shown; the program goes on with what loaded
    move(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screen_width = screen->geometry().width();
        screen_height = screen->geometry().height();
    }
}

void Tf_main::create_page(const char* name) {
    page_window made;
    if (const page_factory factory = registered_page_factory(name)) made = factory(this);
    if (!made.widget) {
        const page_info* info = find_page_info(QString::fromLatin1(name));
        auto* stand_in = new placeholder_page(QString::fromLatin1(name), QString::fromUtf8(info->caption), this);
        made = {stand_in, stand_in};
    }
    made.widget->setObjectName(QString::fromLatin1(name));
    made.widget->setWindowFlags(Qt::Widget);  // docked without border
    page_widgets_[QString::fromLatin1(name)] = made.widget;
    pages_.attach(name, made.receiver);
}

QWidget* Tf_main::page(const QString& name) const {
    const auto it = page_widgets_.find(name);
    return it == page_widgets_.end() ? nullptr : it->second;
}

int Tf_main::tab_index(const char* tab_name) const {
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->tabData(i).toString() == QLatin1String(tab_name)) return i;
    }
    return -1;
}

void Tf_main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void Tf_main::FormShow() {
    run(hooks.reset_poll_and_tickers);
    QFont bold = l_status2_info1->font();
    bold.setBold(true);
    bold.setUnderline(true);
    for (QLabel* l : {l_status_info1, l_status2_info1, l_status2_info2}) l->setFont(bold);
    l_status_info1->setStyleSheet("color: blue");
    l_status2_info1->setStyleSheet("color: blue");
    l_status2_info2->setStyleSheet("color: maroon");
    // Sized to the screen as well, for desktops whose window manager ignores the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);

    for (const char* name : {"f_set", "f_vedio", "f_zbpx", "f_fxd", "f_moredb", "f_tjq", "f_zh", "f_tdsh",
                             "f_predict", "f_zhgl"})
        create_page(name);

    run(hooks.apply_skin);
    show_wait(wait_text_configuring);
    run(hooks.check_server_update);
    show_wait("");
    startup_.classify_cold_hot();
    for (const page_info& p : page_infos()) {
        if (std::string_view(p.tab) != "ts_vedio") PageControl1->setTabVisible(tab_index(p.tab), true);
    }
    PageControl1->updateGeometry();  // the row was laid out while every tab was hidden
    run(hooks.show_data_view_status);
    apply_chart_settings();
    startup_.load_control_file();
    startup_.position_work_set();
    if (screen_width < 1024) show_message("请将分辨率调至1024*768以上，否则某些页面不能完全显示");
    startup_.load_indicator_sets();
    send_to_pages(msg_lottery_changed);
    send_to_pages(msg_draws_changed);
    send_to_pages(msg_settings_loaded);
    open_page("f_zhgl");
    if (cpdatainfo.b_allow == 1) {
        try {
            if (cpdatainfo.i_interval < 0) throw range_error("更新间隔超出范围");
            timer_nadrel->setInterval(cpdatainfo.i_interval);
            timer_nadrel->start();
        } catch (const std::exception& e) {
            show_message(e.what(), program_title);
        }
    }
}

void Tf_main::apply_chart_settings() { run(hooks.apply_chart_settings); }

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
    run(hooks.evaluate_alarms);
    Timer_alarm->setInterval(cpdatainfo.i_alarm_delay);
    Timer_alarm->start();
}

void Tf_main::wm_new_draw() {
    quick_update();
    if (hooks.play_sound) hooks.play_sound("sound/dingdong.wav");
}

void Tf_main::send_new_draw_from_worker() {
    QMetaObject::invokeMethod(
        this, [this] { pages_.send_to("f_main", msg_new_draw); }, Qt::BlockingQueuedConnection);
}

void Tf_main::quick_update() {
    quick_update_steps steps;
    steps.refill_draw_grid = hooks.refill_draw_grid;
    steps.show_data_view_status = hooks.show_data_view_status;
    steps.rebuild_work_set = startup_.rebuild_work_set;
    steps.send_draws_changed = [this] { send_to_pages(msg_draws_changed); };
    run_quick_update(steps);
}

void Tf_main::open_page(const QString& key) {
    const page_info* info = find_page_info(key);
    if (!info) return;
    QWidget* w = page(QString::fromLatin1(info->name));
    if (!w) return;
    const std::string_view name = info->name;
    if (name == "f_tdsh" || name == "f_predict" || name == "f_zhgl") {
        // Plan pages work on real draws only: drop the forecast row from the working set.
        work_set.set_key();
        work_set.set_field(0, forecast_issue);
        if (work_set.goto_key()) work_set.delete_row(false);
    }
    if (Panel1->indexOf(w) < 0) Panel1->addWidget(w);
    Panel1->setCurrentWidget(w);
    w->show();
    select_page_by_caption(QString::fromUtf8(info->caption));
    if (hooks.play_sound) hooks.play_sound("sound/mousedown.wav");
}

void Tf_main::select_page_by_caption(const QString& caption) {
    const QSignalBlocker block(PageControl1);  // a tab chosen from code is no user choice
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->tabText(i) == caption) PageControl1->setCurrentIndex(i);
    }
}

void Tf_main::pagecontrol1Change(int index) {
    if (index >= 0) open_page(PageControl1->tabText(index));
}

void Tf_main::free_pages() {
    for (const char* name : {"f_zbpx", "f_fxd", "f_moredb", "f_tjq", "f_zh", "f_tdsh", "f_set", "f_predict",
                             "f_zhgl", "f_vedio"}) {
        pages_.attach(name, nullptr);
        delete page(QString::fromLatin1(name));
        page_widgets_.erase(QString::fromLatin1(name));
    }
}

bool Tf_main::FormCloseQuery() {
    if (!shutdown_sequence::confirm_close()) return false;
    if (!shutdown_.save_all()) return false;
    free_program_pictures();
    if (page("f_zh")) free_pages();
    return true;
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
