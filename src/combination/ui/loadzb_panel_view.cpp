/*
 * Shows the model's loadzb panel as a tab bar, a painted grid and two scroll bars. The panel in
 * the model holds the active tab, the scroll positions and the cell layout; the widgets pass the
 * user's changes to it and are set again from it with their signals blocked. The grid is laid out
 * by fill() and put on the screen later by paintEvent(). A click on a cell ends in a conditions
 * notice, which this view also receives and answers with a full redraw.
 */
#include "combination/ui/loadzb_panel_view.h"

#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolTip>
#include <QWheelEvent>

#include "combination/loadzb_actions.h"
#include "combination/ui/tf_quickqz.h"
#include "combination/zh_model.h"
#include "store/ui/qt_canvas.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/desktop.h"
#include "shell/ui/tf_hint.h"
#include "platform/ui/qt_text.h"

namespace {

// Built from width and height because QRect's two-corner form counts the last pixel as inside:
// left 10 and right 110 become a width of 100 here, not 101.
QRect qrect_of(const trect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

// The picture of the grid (i_loadzb): the grid painted off-screen, the check boxes and buttons
// drawn over their cells.
class loadzb_panel_view::image final : public QWidget {
public:
    image(loadzb_panel_view& owner, zh_model& model) : QWidget(&owner), owner_(owner), model_(model) {
        setObjectName("i_loadzb");
        // Without tracking, move events arrive just while a button is held, and hovering would
        // show no hints.
        setMouseTracking(true);
        setMinimumSize(200, 120);
        // Qt does not clear the background first, so paintEvent() has to cover the whole rectangle
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Fills the grid for the current size (column widths measured in the grid's font).
    void fill() {
        // The layout needs a painter to measure text with outside a paint event; one pixel is
        // enough for that, as the visible painting happens in paintEvent().
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter p(&scratch);
        qt_canvas measure(p);
        model_.loadzb().draw(model_.loadzb_rows(), measure, {width(), height()});
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        loadzb_panel& panel = model_.loadzb();
        painter_.paint(panel.grid(), p);
        const t_s_grid& grid = panel.grid();
        // A cell scrolled partly out of view still gets its whole box or button; the clip keeps
        // these inside the grid.
        p.setClipRect(qrect_of(grid.bounds));
        const bool picker = loadzb_picker_available();
        for (int32_t r = 1; r < panel.rows_shown(); ++r) {
            const int32_t line = panel.line_of_grid_row(r);
            const int32_t row = panel.lines().at(static_cast<std::size_t>(line)).row;
            // A grid row leads to a panel line and that to a model row. A line with a negative row
            // has no model row behind it, and the cast index would make at() throw.
            if (row < 0) continue;
            const tloadzbinfo_data& data = model_.loadzb_rows().rows.at(static_cast<std::size_t>(row));
            check_box(p, cell_rect(grid, loadzb_column::choose, r), data.chosen != 0);
            check_box(p, cell_rect(grid, loadzb_column::tolerance, r), data.tolerance != 0);
            pick_button(p, cell_rect(grid, loadzb_column::pick, r), picker);
        }
    }

    void resizeEvent(QResizeEvent*) override {
        // The layout is made for the new size first; the bars then take their ranges and positions
        // from the panel.
        fill();
        owner_.refresh_bars();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) owner_.clicked(e->position().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        const auto hint = model_.loadzb().hint_at(model_.loadzb_rows(), {at.x(), at.y()});
        if (!hint) {
            QToolTip::hideText();
            setCursor(Qt::ArrowCursor);
            return;
        }
        // The hand appears just where a click would lead to the analysis and that analysis is
        // available.
        setCursor(hint->hand_cursor && loadzb_analysis_available() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QToolTip::showText(e->globalPosition().toPoint(), q(hint->text), this);
    }

    void wheelEvent(QWheelEvent* e) override {
        // A common wheel reports 120 per notch and a negative value towards the user: -120 gives
        // -1 step and moves the bar by +3. setValue() keeps to the bar's range, and its
        // valueChanged does the actual scrolling.
        const int steps = e->angleDelta().y() / 120;
        owner_.sb_loadzb_v->setValue(owner_.sb_loadzb_v->value() - 3 * steps);
    }

private:
    // Where a cell shows on the widget: the grid copies its picture shifted by scroll_x - 1.
    static QRect cell_rect(const t_s_grid& grid, loadzb_column column, int32_t r) {
        const t_s_cell& c = grid.cell(static_cast<int32_t>(column), r);
        // A scroll_x of 1 means no shift. With scroll_x 41 a cell whose left is 100 shows 60
        // pixels from the left edge of the bounds. Only the horizontal position is corrected here.
        return QRect(grid.bounds.left + c.left - (grid.scroll_x - 1), grid.bounds.top + c.top, c.width, c.height);
    }

    // The grid's cells keep their own light colours in every skin, and so do the check boxes and
    // buttons drawn on them: a dark skin's light text and marks would stand on the style's light
    // bevels. They are drawn for no widget, so that the skin's rules do not colour them again.
    QStyleOptionButton on_grid(const QRect& rect, QStyle::State state) const {
        QStyleOptionButton o;
        // initFrom() also sets the palette, rectangle and state from the widget, so the three
        // assignments have to come after it.
        o.initFrom(this);
        o.palette = style()->standardPalette();
        o.rect = rect;
        o.state = state;
        return o;
    }

    void check_box(QPainter& p, const QRect& cell, bool on) const {
        const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        const QStyleOptionButton o =
            on_grid(QRect(cell.center().x() - side / 2 + 1, cell.center().y() - side / 2 + 1, side, side),
                    QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off));
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, nullptr);
    }

    void pick_button(QPainter& p, const QRect& cell, bool enabled) const {
        // The margin keeps the button inside its cell. Leaving out State_Enabled makes the style
        // draw it as disabled, which is how a missing picker shows.
        QStyleOptionButton o = on_grid(cell.adjusted(2, 2, -1, -1),
                                       QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None));
        o.text = QStringLiteral("取");
        style()->drawControl(QStyle::CE_PushButton, &o, &p, nullptr);
    }

    loadzb_panel_view& owner_;
    zh_model& model_;
    grid_painter painter_;
};

loadzb_panel_view::loadzb_panel_view(zh_model& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("loadzb_panel");
    tc_regular = new QTabBar(this);
    tc_regular->setObjectName("tc_regular");
    tc_regular->setExpanding(false);
    tc_regular->setUsesScrollButtons(true);
    i_loadzb = new image(*this, model_);
    sb_loadzb_v = new QScrollBar(Qt::Vertical, this);
    sb_loadzb_v->setObjectName("sb_loadzb_v");
    sb_loadzb_h = new QScrollBar(Qt::Horizontal, this);
    sb_loadzb_h->setObjectName("sb_loadzb_h");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(tc_regular, 0, 0, 1, 2);
    layout->addWidget(i_loadzb, 1, 0);
    layout->addWidget(sb_loadzb_v, 1, 1);
    layout->addWidget(sb_loadzb_h, 2, 0);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);

    // refresh_bars() blocks this signal, so it stands for a move by the user or the wheel. The
    // panel must have the new position before fill() lays the grid out.
    connect(sb_loadzb_v, &QScrollBar::valueChanged, this, [this](int v) {
        model_.loadzb().scroll_to(v);
        i_loadzb->fill();
    });
    connect(sb_loadzb_h, &QScrollBar::valueChanged, this, [this](int v) {
        model_.loadzb().scroll_sideways(v);
        i_loadzb->fill();
    });
    connect(tc_regular, &QTabBar::currentChanged, this, [this](int index) {
        model_.loadzb().choose_tab(index);
        refresh_bars();
        i_loadzb->fill();
    });
    // A press on "取值汇总" shows the summary once the tab is the chosen one.
    connect(tc_regular, &QTabBar::tabBarClicked, this, [this](int index) {
        // The bar sends this signal before it changes its current tab, so a direct call would open
        // the summary over the old tab; the queued call waits until the press is handled. A press
        // beside the tabs gives -1, which would equal count() - 1 in an empty bar.
        if (index >= 0 && index == tc_regular->count() - 1)
            QMetaObject::invokeMethod(
                this, [this] { show_summary(); }, Qt::QueuedConnection);
    });
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::conditions) drawloadzb();
    });
    drawloadzb();
}

// The subscribed function holds this view, so it has to leave the model first; the model must
// outlive the view.
loadzb_panel_view::~loadzb_panel_view() { model_.unsubscribe(subscription_); }

void loadzb_panel_view::drawloadzb() {
    refresh_tabs();
    i_loadzb->fill();
    refresh_bars();
}

void loadzb_panel_view::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    drawloadzb();
}

void loadzb_panel_view::refresh_tabs() {
    const std::vector<std::string>& tabs = model_.loadzb().tabs();
    bool same = static_cast<int>(tabs.size()) == tc_regular->count();
    for (int i = 0; same && i < tc_regular->count(); ++i)
        same = tc_regular->tabText(i) == q(tabs[static_cast<std::size_t>(i)]);
    // addTab() on an empty bar makes index 0 current. Unblocked, that would choose tab 0 in the
    // panel and lose the active tab that is read below.
    const QSignalBlocker block(tc_regular);
    if (!same) {
        while (tc_regular->count() > 0) tc_regular->removeTab(0);
        for (const std::string& t : tabs) tc_regular->addTab(q(t));
        // A tab bar filled while hidden does not tell the layout its new height itself.
        tc_regular->updateGeometry();
    }
    if (model_.loadzb().active_tab() < tc_regular->count()) tc_regular->setCurrentIndex(model_.loadzb().active_tab());
}

void loadzb_panel_view::refresh_bars() {
    const loadzb_panel& panel = model_.loadzb();
    const auto set = [](QScrollBar* bar, const loadzb_scroll& s) {
        const QSignalBlocker block(bar);
        // The range comes before the position, since setValue() clamps: with an old range of 0 to
        // 10 a new position of 25 would end at 10.
        bar->setRange(s.min, s.max);
        bar->setSingleStep(s.small_change);
        bar->setPageStep(s.large_change);
        bar->setValue(s.position);
    };
    set(sb_loadzb_v, panel.vertical());
    set(sb_loadzb_h, panel.horizontal());
}

void loadzb_panel_view::show_summary() { Tf_hint::run({.lines = model_.loadzb().summary(model_.loadzb_rows())}); }

void loadzb_panel_view::clicked(QPoint at) {
    loadzb_panel& panel = model_.loadzb();
    const std::optional<loadzb_hit> hit = panel.hit_at({at.x(), at.y()});
    if (!hit) return;
    desktop().play_sound("sound/start.wav");
    // This refers into the model's vector and is used again after the calls below return, so the
    // rows must not be added to or removed meanwhile.
    tloadzbinfo_data& row = model_.loadzb_rows().rows.at(static_cast<std::size_t>(hit->row));
    try {
        switch (hit->column) {
        case loadzb_column::choose:
        case loadzb_column::tolerance: panel.toggle(model_.loadzb_rows(), *hit); break;
        case loadzb_column::name:
            // The mark is laid into the grid before the call, so it can already show while the
            // call is running.
            panel.highlight(*hit);
            i_loadzb->fill();
            loadzb_analyse(row);
            break;
        case loadzb_column::pick:
            panel.highlight(*hit);
            i_loadzb->fill();
            loadzb_pick_values(row);
            break;
        case loadzb_column::shown_values: {
            const std::optional<series_range> range = loadzb_indicator_range(row.formula);
            // A formula without a range opens no picker; a cancelled picker likewise leaves the
            // values as they were.
            if (!range) break;
            if (const auto picked = Tf_quickqz::run(loadzb_quick_pick_request(row, *range)))
                row.values.assign(picked->values);
            break;
        }
        }
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
    // Reached also after a cancelled pick or a reported error, so whatever was changed by then is
    // drawn. A toggled box relies on this notice for its redraw.
    model_.notify(zh_changed::conditions);
}
