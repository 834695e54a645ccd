/*
 * Shows the alarms of an evaluation in a small window that slides up from the bottom of the work
 * area. run_alarm_evaluation lets the evaluation fill the window's model and copies it into the
 * list; show_alarm_window_if_due looks at the same model, so it has to come after. The model holds
 * the lines and their ticks: paging and "select all" change it and call refresh, while ticks set
 * by the user go back through item_changed. Timer1 drives the slide, and its active state also
 * decides on the bottom frame line and on dragging.
 */
#include "shell/ui/tf_alarm.h"

#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "store/settings.h"
#include "platform/messages.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/shared_dialog.h"
#include "shell/desktop.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr int alarm_width = 273;
constexpr int alarm_height = 185;
// Pixels the window grows per tick of the slide; a tick every 15 ms brings it up in about a second.
constexpr int alarm_slide_step = 3;
constexpr int slide_interval_ms = 15;

// The pointer turns null by itself when the window is deleted, for instance along with its owner,
// so f_alarm can tell that a new one is needed.
QPointer<tf_alarm>& alarm_instance() {
    static QPointer<tf_alarm> instance;
    return instance;
}

QPushButton* small_button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    QPushButton* b = named_button(caption, name, parent);
    if (*hint) b->setToolTip(QString::fromUtf8(hint));
    b->setFocusPolicy(Qt::NoFocus);
    // The narrow window has no room for a skin's padding around the captions.
    b->setProperty("compact", true);
    return b;
}

// The width at which a button shows its caption whole: the caption and the room its style keeps
// around it (a skin's border and padding, or the plain style's frame). A button's size hint would
// add the plain style's minimum width of 80 pixels, which four paging buttons do not have.
int caption_width(QPushButton* b) {
    b->ensurePolished();
    constexpr int probe = 100;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = QRect(0, 0, probe, 26);
    opt.text = b->text();
    // The style is asked how much of a 100 pixel wide button is left for the contents; the rest is
    // frame and padding. With 88 left and a caption of 20, the result is 20 + 100 - 88 = 32.
    const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    return b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + probe - room;
}

}  // namespace

tf_alarm::tf_alarm(QWidget* parent) : QWidget(parent) {
    setObjectName("f_alarm");
    setWindowTitle("警报信息");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);

    // Fixed places from the top: while the window grows upwards out of the screen's bottom edge the
    // title comes into view first.
    title_ = new QLabel(this);
    title_->setObjectName("title");
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setGeometry(8, 4, alarm_width - 40, 20);
    SpeedButton1 = small_button(this, "SpeedButton1", "×", "");
    SpeedButton1->setFlat(true);
    SpeedButton1->setGeometry(alarm_width - 26, 3, 22, 20);
    clb_alarm = new QListWidget(this);
    clb_alarm->setObjectName("clb_alarm");
    clb_alarm->setGeometry(6, 27, alarm_width - 12, 118);
    clb_alarm->setContextMenuPolicy(Qt::CustomContextMenu);
    // Captions are longer than the narrow window: they wrap instead of running off its edge.
    clb_alarm->setWordWrap(true);
    clb_alarm->setTextElideMode(Qt::ElideNone);
    clb_alarm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clb_alarm->setResizeMode(QListView::Adjust);
    const int y = 151;
    b_top = small_button(this, "b_top", "<<", "最早记录");
    b_prior = small_button(this, "b_prior", "<", "上一次记录");
    b_next = small_button(this, "b_next", ">", "下一次记录");
    b_bottom = small_button(this, "b_bottom", ">>", "最后记录");
    // The paging buttons as wide as the widest caption needs, at least 28 pixels.
    int paging_width = 28;
    for (QPushButton* b : {b_top, b_prior, b_next, b_bottom}) paging_width = std::max(paging_width, caption_width(b));
    int x = 6;
    for (QPushButton* b : {b_top, b_prior, b_next, b_bottom}) {
        b->setGeometry(x, y, paging_width, 26);
        x += paging_width + 1;
    }
    b_cond = small_button(this, "b_cond", "形成条件组消除警报    ", "");
    // Takes what the paging buttons leave. At 28 pixels each, x is 6 + 4 * 29 = 122, so the button
    // starts at 125 and is 142 wide, ending at 267 in line with the list's right edge.
    b_cond->setGeometry(x + 3, y, alarm_width - 6 - x - 3, 26);
    pm_gl = new QMenu(this);
    pm_gl->setObjectName("pm_gl");
    QAction* n_all = pm_gl->addAction("全选");
    n_all->setObjectName("n_all");

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(slide_interval_ms);

    connect(SpeedButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(b_top, &QPushButton::clicked, this, &tf_alarm::b_topClick);
    connect(b_prior, &QPushButton::clicked, this, &tf_alarm::b_priorClick);
    connect(b_next, &QPushButton::clicked, this, &tf_alarm::b_nextClick);
    connect(b_bottom, &QPushButton::clicked, this, &tf_alarm::b_bottomClick);
    connect(b_cond, &QPushButton::clicked, this, &tf_alarm::b_condClick);
    connect(n_all, &QAction::triggered, this, &tf_alarm::n_allClick);
    connect(clb_alarm, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pm_gl->popup(clb_alarm->viewport()->mapToGlobal(p)); });
    connect(clb_alarm, &QListWidget::itemChanged, this, &tf_alarm::item_changed);
    connect(Timer1, &QTimer::timeout, this, &tf_alarm::Timer1Timer);

    resize(alarm_width, alarm_height);
    alarm_full_height_ = alarm_height;
    update_cond_button();
}

QRect tf_alarm::work_area() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
}

void tf_alarm::initData() {
    setWindowOpacity(1.0);
    const QRect area = work_area();
    // Just below the visible area; a window needs at least one pixel of height.
    setGeometry(area.x() + area.width() - alarm_width - 1, area.y() + area.height(), alarm_width, 1);
    Timer1->start();
}

// One step of the slide: the top edge rises and the height follows, so the bottom stays on the
// edge of the work area. With a work area ending at 1040 the target is 855: the first tick gives
// top 1037 and height 3, the 62nd would reach 854, is held at 855 and ends the slide.
void tf_alarm::Timer1Timer() {
    const QRect area = work_area();
    const int target_top = area.y() + area.height() - alarm_full_height_;
    const int top = std::max(target_top, y() - alarm_slide_step);
    const int height = std::min(alarm_full_height_, area.y() + area.height() - top);
    setGeometry(area.x() + area.width() - alarm_width - 1, top, alarm_width, height);
    if (top <= target_top) {
        Timer1->stop();
        update();  // the bottom frame line
    }
}

bool tf_alarm::sliding() const { return Timer1->isActive(); }

void tf_alarm::show_sliding() {
    initData();
    show();
}

void tf_alarm::show_history() {
    // Ends a slide still under way; otherwise the window would go on counting as sliding, without
    // a bottom line and not to be dragged.
    Timer1->stop();
    const QRect area = work_area();
    setGeometry(area.x() + area.width() - alarm_width - 1, area.y() + area.height() - alarm_full_height_, alarm_width,
                alarm_full_height_);
    show();
    b_bottomClick();
}

void tf_alarm::refresh() {
    // Without the blocker setFlags and setCheckState would call item_changed, which writes the
    // ticks of the half-built list into the model while this loop is still reading it; a checked
    // line could be stored as unchecked before its state is applied. Only the list's outgoing
    // signals are blocked, its display still follows.
    const QSignalBlocker block(clb_alarm);
    clb_alarm->clear();
    for (const alarm_window_model::item& it : model_.items()) {
        auto* line = new QListWidgetItem(QString::fromStdString(it.caption), clb_alarm);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(it.checked ? Qt::Checked : Qt::Unchecked);
        line->setToolTip(line->text());
    }
    title_->setText(QString::fromStdString(model_.title()));
    update_cond_button();
}

// The signal's item is not used: each row is copied, row i being model line i because refresh adds
// the lines in the model's order.
void tf_alarm::item_changed() {
    for (int i = 0; i < clb_alarm->count(); ++i)
        model_.set_checked(static_cast<std::size_t>(i), clb_alarm->item(i)->checkState() == Qt::Checked);
}

void tf_alarm::b_topClick() {
    model_.top();
    refresh();
}

void tf_alarm::b_priorClick() {
    model_.prior();
    refresh();
}

void tf_alarm::b_nextClick() {
    // Reloads the list only when next reports true; the other paging buttons reload in each case.
    if (model_.next()) refresh();
}

void tf_alarm::b_bottomClick() {
    model_.bottom();
    refresh();
}

void tf_alarm::n_allClick() {
    model_.check_all();
    refresh();
}

void tf_alarm::update_cond_button() {
    // The combination window provides the dialog; until it does the button cannot work.
    const bool available = is_provided<condition_group_request>();
    b_cond->setEnabled(available);
    b_cond->setToolTip(available ? QString() : QString("组号窗口的条件分组尚未提供，暂不能形成条件组。"));
}

void tf_alarm::b_condClick() {
    if (!is_provided<condition_group_request>()) return;
    // Room is checked before the dialog opens, so that nobody fills it in for a group that cannot
    // be added.
    if (!custom_conditions_have_room()) {
        show_message(custom_conditions_full);
        return;
    }
    try {
        // A false answer ends without a message. Errors from preparing or asking are shown here,
        // because an exception must not leave a slot and pass through Qt's event loop.
        if (ask<condition_group_request>(prepare_alarm_condition_group(model_.checked_alarms())))
            show_message(alarm_condition_group_done);
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void tf_alarm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0, 0, 0));
    const int w = width() - 1, h = height() - 1;
    p.drawLine(0, 0, 0, h);
    p.drawLine(0, 0, w, 0);
    p.drawLine(w, 0, w, h);
    // During the slide the lower part of the window is still to come, so the frame stays open at
    // the bottom until Timer1Timer asks for the last repaint.
    if (!Timer1->isActive()) p.drawLine(0, h, w, h);
}

void tf_alarm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void tf_alarm::mousePressEvent(QMouseEvent* event) {
    // Dragged by its body once it stands still.
    if (event->button() == Qt::LeftButton && !Timer1->isActive() && windowHandle()) windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void tf_alarm::showEvent(QShowEvent* event) {
    // The provider may have registered since the window was built, so the button is brought up to
    // date at each showing.
    update_cond_button();
    QWidget::showEvent(event);
}

tf_alarm* f_alarm() {
    QPointer<tf_alarm>& instance = alarm_instance();
    if (!instance) instance = new tf_alarm(shared_dialog_owner());
    return instance;
}

void run_alarm_evaluation() {
    tf_alarm* window = f_alarm();
    // A visible window is taken away first, so its lines do not change under the user. The refresh
    // at the end is needed because show_sliding does not load the list itself.
    if (window->isVisible()) window->close();
    evaluate_alarms(window->model());
    window->refresh();
}

void show_alarm_window_if_due() {
    tf_alarm* window = f_alarm();
    if (cpdatainfo.b_alarm_active != 1 || !window->model().has_alarms()) return;
    window->show_sliding();
    desktop().play_sound("sound/reminder.wav");
}

void register_alarm_window_slots() {
    window_slots().evaluate_alarms.set([](Tf_main&) { run_alarm_evaluation(); });
    window_slots().show_alarm_window.set([](Tf_main&) { show_alarm_window_if_due(); });
}
