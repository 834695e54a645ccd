/*
 * Builds a page of six tabs, each filled by a factory looked up in moredb_tab_contents() or, if
 * none is registered, by a placeholder label. One index runs through everything: the place in
 * sheets() is also the tab index and the place in contents_ and timers_. The scroll menu changes
 * the shared state ticks_, and the timer of the active image tab reads it at each tick to move the
 * content. Wheel events come in through an application-wide event filter and end in the same
 * scroll_by call. Tabs are rebuilt when they become active, when the page is shown and when the
 * draws change while it is visible.
 */
#include "charts/ui/tf_moredb.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <type_traits>
#include <QWheelEvent>

#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/messages_ids.h"
#include "trend/wheel_step_counter.h"

namespace {

constexpr int moredb_image_timer_interval = initial_scroll_interval;

// The timers of the image tabs by sheet name.
const char* moredb_timer_name_of(std::string_view sheet) {
    // These strings must match the names in sheets(). A sheet missing here gets no timer, and
    // active_image_sheet() then treats it as not scrollable.
    if (sheet == "ts_whfb") return "T_whfb";
    if (sheet == "ts_extend") return "t_extend";
    if (sheet == "ts_tyzsd") return "t_tyzsd";
    return nullptr;
}

QWidget* moredb_placeholder(QWidget* sheet, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption) + QStringLiteral("：此图表尚未提供。"), sheet);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

const std::array<Tf_moredb::tab_sheet, 6>& Tf_moredb::sheets() {
    // The order here decides the tab order and every index derived from it, so moving an entry
    // moves its content and timer too. The arrays contents_ and timers_ have a fixed size of six
    // and must grow with this list.
    static const std::array<tab_sheet, 6> list{{{moredb_sheet::zhxt, "ts_zhxt", "综合形态", true},
                                                {moredb_sheet::glfx, "ts_glfx", "关联分析", true},
                                                {moredb_sheet::xsxk, "ts_xsxk", "相生相克", true},
                                                {moredb_sheet::whfb, "ts_whfb", "特性分布", true},
                                                {moredb_sheet::extend, "ts_extend", "扩展图表", true},
                                                {moredb_sheet::tyzsd, "ts_tyzsd", "田野走势图", true}}};
    return list;
}
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(Tf_moredb::sheets())>> == moredb_sheet_count);

// state_ is declared before context_ in the class, so it is already constructed when context_ is
// initialised with it.
Tf_moredb::Tf_moredb(QWidget* owner)
    : QWidget(owner), context_{state_, {}, {}}, pc_moredb(new QTabWidget(this)), pm_zsd(new QMenu(this)) {
    setObjectName("f_moredb");
    setWindowTitle(QStringLiteral("更多图表"));
    resize(982, 643);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pc_moredb->setObjectName("pc_moredb");
    layout->addWidget(pc_moredb);

    // Both callbacks are set before the tab loop, so each factory receives a context that is
    // already filled in. The menu is synchronised first so that its check marks match ticks_ when
    // it opens.
    context_.popup_scroll_menu = [this](QPoint global) {
        sync_scroll_menu();
        pm_zsd->popup(global);
    };
    context_.show_association_button = [this] {
        // The button is looked up by object name at each call, so nothing happens as long as no
        // child has that name.
        if (auto* button = findChild<QWidget*>("b_glfx_tj")) button->setVisible(true);
    };

    // The style list of 田野走势图 exists from the start; a folder that cannot be written keeps the
    // defaults in memory.
    try {
        // Only io_error is handled here; any other exception leaves the constructor.
        state_.tyzsd_styles = load_tyzsd_styles();
    } catch (const io_error& e) {
        show_message(e.what());
    }

    build_scroll_menu();
    for (std::size_t i = 0; i < sheets().size(); ++i) {
        const tab_sheet& s = sheets()[i];
        auto* sheet = new QWidget;
        sheet->setObjectName(s.name);
        auto* sheet_layout = new QVBoxLayout(sheet);
        sheet_layout->setContentsMargins(0, 0, 0, 0);
        if (const moredb_tab_factory* make = moredb_tab_contents().find(s.sheet)) {
            contents_[i] = (*make)(sheet, context_);
            sheet_layout->addWidget(contents_[i]->widget());
        } else {
            sheet_layout->addWidget(moredb_placeholder(sheet, s.caption));
        }
        pc_moredb->addTab(sheet, QString::fromUtf8(s.caption));
        pc_moredb->setTabVisible(static_cast<int>(i), s.tab_visible);
        if (const char* timer_name = moredb_timer_name_of(s.name)) {
            // Created running: each stops at its first tick, since its tab is not the active one.
            auto* timer = new QTimer(this);
            timer->setObjectName(timer_name);
            timer->setInterval(moredb_image_timer_interval);
            // i is captured by value because the loop variable is gone when the first tick
            // arrives. It lets timer_tick() compare its own tab with the active one.
            connect(timer, &QTimer::timeout, this, [this, i] { timer_tick(static_cast<int>(i)); });
            timer->start();
            timers_[i] = timer;
        }
    }
    // The tab is selected before currentChanged is connected, so building the page does not
    // trigger tab_shown() on any content.
    pc_moredb->setCurrentIndex(0);
    connect(pc_moredb, &QTabWidget::currentChanged, this, &Tf_moredb::tab_changed);
    qApp->installEventFilter(this);
}

Tf_moredb::~Tf_moredb() {
    // The application object may already be gone when the page is destroyed, in which case there
    // is no filter left to remove.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    // The contents are deleted in the destructor body, while state_, context_ and the sheet
    // widgets still exist; members and child widgets go only afterwards.
    for (moredb_tab*& content : contents_) {
        delete content;
        content = nullptr;
    }
}

moredb_tab* Tf_moredb::tab(std::string_view name) const {
    for (std::size_t i = 0; i < sheets().size(); ++i)
        if (name == sheets()[i].name) return contents_[i];
    return nullptr;
}

void Tf_moredb::build_scroll_menu() {
    pm_zsd->setObjectName("pm_zsd");
    const auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    mi_zsd_start = item(pm_zsd, "mi_zsd_start", "开始滚动");
    mi_zsd_stop = item(pm_zsd, "mi_zsd_stop", "停止滚动");
    connect(mi_zsd_start, &QAction::triggered, this, [this] { set_running(true); });
    connect(mi_zsd_stop, &QAction::triggered, this, [this] { set_running(false); });
    QMenu* direction = pm_zsd->addMenu(QStringLiteral("滚动方向"));
    n_scroll_down = item(direction, "n_scroll_down", "向下滚动");
    n_scroll_up = item(direction, "n_scroll_up", "向上滚动");
    connect(n_scroll_down, &QAction::triggered, this, [this] {
        ticks_.forward = true;
        sync_scroll_menu();
    });
    connect(n_scroll_up, &QAction::triggered, this, [this] {
        ticks_.forward = false;
        sync_scroll_menu();
    });
    QMenu* speed = pm_zsd->addMenu(QStringLiteral("滚动速度"));
    static constexpr const char* names[] = {"mi_zsd_slow", "mi_zsd_mid", "mi_zsd_quick", "mi_zsd_veryquick"};
    static constexpr const char* captions[] = {"慢速", "中速", "快速", "特快"};
    // The loop index is cast straight to scroll_speed, so names and captions must stand in the
    // order of that enum's values. sync_scroll_menu() relies on the same match when it checks the
    // current speed.
    for (uint8_t i = 0; i < 4; ++i) {
        speeds_[i] = item(speed, names[i], captions[i]);
        connect(speeds_[i], &QAction::triggered, this, [this, i] { set_speed(static_cast<scroll_speed>(i)); });
    }
    pm_zsd->addSeparator();
    n_clear = pm_zsd->addAction(QStringLiteral("清除选号区"));
    n_clear->setObjectName("n_clear");
    connect(n_clear, &QAction::triggered, this, &Tf_moredb::n_clearClick);
    sync_scroll_menu();
}

// Qt toggles a checkable action on every click, so choosing an item that is already checked would
// clear its mark. Setting all marks from ticks_ after each choice restores them. setChecked() does
// not emit triggered, so this cannot call the handlers again.
void Tf_moredb::sync_scroll_menu() {
    mi_zsd_start->setChecked(ticks_.running);
    mi_zsd_stop->setChecked(!ticks_.running);
    n_scroll_down->setChecked(ticks_.forward);
    n_scroll_up->setChecked(!ticks_.forward);
    for (std::size_t i = 0; i < speeds_.size(); ++i)
        speeds_[i]->setChecked(static_cast<std::size_t>(ticks_.speed) == i);
}

// With the current list, tabs 0 to 2 have no timer and give -1, while 3, 4 and 5 return their own
// index.
int Tf_moredb::active_image_sheet() const {
    const int index = pc_moredb->currentIndex();
    if (index < 0 || index >= static_cast<int>(timers_.size())) return -1;
    return timers_[static_cast<std::size_t>(index)] != nullptr ? index : -1;
}

// The flag and the menu change on every tab, but a timer is started or stopped only if the active
// tab has one.
void Tf_moredb::set_running(bool running) {
    ticks_.running = running;
    sync_scroll_menu();
    const int sheet = active_image_sheet();
    if (sheet < 0) return;
    QTimer* timer = timers_[static_cast<std::size_t>(sheet)];
    if (running)
        timer->start();
    else
        timer->stop();
}

void Tf_moredb::set_speed(scroll_speed speed) {
    ticks_.speed = speed;
    sync_scroll_menu();
    const int sheet = active_image_sheet();
    // If the timer is running, Qt applies the new interval at once, so scrolling need not be
    // stopped first. Only the active tab's timer is changed.
    if (sheet >= 0) timers_[static_cast<std::size_t>(sheet)]->setInterval(interval_of(chart_scroll_intervals, speed));
}

// Leaving a tab does not stop its timer directly. The next tick finds another tab active, stops
// the timer and clears the shared running flag, so the menu then shows scrolling as stopped.
void Tf_moredb::timer_tick(int sheet) {
    if (pc_moredb->currentIndex() != sheet) {
        timers_[static_cast<std::size_t>(sheet)]->stop();
        ticks_.running = false;
        sync_scroll_menu();
        return;
    }
    if (moredb_tab* content = contents_[static_cast<std::size_t>(sheet)]) content->scroll_by(ticks_.forward ? 1 : -1);
}

void Tf_moredb::n_clearClick() {
    const int sheet = active_image_sheet();
    if (sheet < 0) return;
    if (moredb_tab* content = contents_[static_cast<std::size_t>(sheet)]) content->clear_selection();
}

void Tf_moredb::FormMouseWheel(int delta) {
    // The counter is asked before the tab is examined, so wheel events over tabs that are not
    // images are counted as well. A false result drops the event for scrolling.
    if (!count_wheel_event()) return;
    const int index = pc_moredb->currentIndex();
    if (index < 0) return;
    moredb_tab* content = contents_[static_cast<std::size_t>(index)];
    if (content != nullptr && content->is_image()) content->scroll_by(wheel_scroll_step(delta));
}

// The filter is installed on the application and sees the events of every object, so the cheap
// type test comes first. Watched objects that are not widgets give null from the cast.
// isAncestorOf() does not count the page itself, hence the separate comparison.
bool Tf_moredb::eventFilter(QObject* watched, QEvent* event) {
    // Every wheel event over the page counts once, where it first arrives; the widget under the
    // mouse still handles it as it would.
    if (event->type() == QEvent::Wheel && event->spontaneous() && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == this || isAncestorOf(widget)))
            FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_moredb::show_active_tab() {
    const int index = pc_moredb->currentIndex();
    if (index < 0) return;
    if (moredb_tab* content = contents_[static_cast<std::size_t>(index)]) content->tab_shown();
}

void Tf_moredb::tab_changed(int) { show_active_tab(); }

void Tf_moredb::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // the window system showed it again, the page was not opened
    for (moredb_tab* content : contents_)
        if (content != nullptr) content->page_shown();
    // Every showing starts on the first tab and rebuilds it, also when it was active already.
    {
        // Without the blocker, moving from another tab to the first would emit currentChanged and
        // rebuild it, and the call below would then rebuild it a second time.
        const QSignalBlocker quiet(pc_moredb);
        pc_moredb->setCurrentIndex(0);
    }
    show_active_tab();
}

void Tf_moredb::closeEvent(QCloseEvent* event) {
    {
        // Signals are blocked so that closing does not rebuild the first tab. If an image tab was
        // scrolling, its timer sees index 0 at the next tick and stops itself.
        const QSignalBlocker quiet(pc_moredb);
        pc_moredb->setCurrentIndex(0);
    }
    QWidget::closeEvent(event);
}

void Tf_moredb::handle_message(int message) {
    if (message == msg_draws_changed) {
        // Hidden contents are told as well, and before the active tab is rebuilt. If the page is
        // not visible, the rebuild is left to showEvent().
        for (moredb_tab* content : contents_)
            if (content != nullptr) content->draws_changed();
        if (isVisible()) show_active_tab();
    } else if (message == msg_lottery_changed) {
        for (moredb_tab* content : contents_)
            if (content != nullptr) content->lottery_changed();
    }
}
