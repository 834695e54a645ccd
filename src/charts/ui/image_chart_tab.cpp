/*
 * Paints the tab's grid into an off-screen image and redraws it after scrolling, presses, resizing
 * and showing. These paths meet in refresh, which has the derived tab lay the grid, paints the
 * result into the view's image and asks the view to copy it to the screen. The place returned by
 * the last successful lay is shared state that set_bars and clear_selection work from, so set_bars
 * has to follow a refresh.
 */
#include "charts/ui/image_chart_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/moredb_state.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "store/draw_tables.h"
#include "store/paint/grid_on_first_use.h"

image_chart_view::image_chart_view(QWidget* parent) : QWidget(parent) {
    // With this attribute Qt does not erase the background, so paintEvent must cover the whole
    // rectangle itself. Its white fill also serves while the picture is still null, before the
    // first refresh.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void image_chart_view::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void image_chart_view::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void image_chart_view::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button(), event->globalPosition().toPoint());
}

image_chart_tab::image_chart_tab(QWidget* parent, moredb_tab_context& context, t_s_grid& grid,
                                 const image_tab_names& names)
    : QWidget(parent),
      context_(context),
      grid_(grid),
      view_(new image_chart_view(this)),
      v_bar_(new QScrollBar(Qt::Vertical, this)),
      h_bar_(new QScrollBar(Qt::Horizontal, this)),
      controls_(new QHBoxLayout),
      note_(new QLabel(this)) {
    view_->setObjectName(names.image);
    v_bar_->setObjectName(names.vertical);
    h_bar_->setObjectName(names.horizontal);
    // A new bar stands at 0, so this range moves it to 1 and emits valueChanged. It comes before
    // the connections; otherwise it would write 1 into the grid's top_row, and the next line into
    // scroll_x.
    v_bar_->setRange(1, 1);
    h_bar_->setRange(1, 1);
    note_->setStyleSheet(QStringLiteral("color: red;"));
    note_->setVisible(false);
    auto* picture = new QGridLayout;
    picture->setSpacing(0);
    picture->addWidget(view_, 0, 0);
    picture->addWidget(v_bar_, 0, 1);
    picture->addWidget(h_bar_, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(picture, 1);
    layout->addLayout(controls_);
    controls_->setContentsMargins(4, 2, 4, 2);

    connect(v_bar_, &QScrollBar::valueChanged, this, [this](int v) {
        grid_.top_row = v;
        refresh();
    });
    connect(h_bar_, &QScrollBar::valueChanged, this, [this](int v) {
        grid_.scroll_x = v;
        refresh();
    });
    connect(view_, &image_chart_view::pressed, this,
            [this](QPoint at, Qt::MouseButton button, QPoint global) { press_at(at, button, global); });
    connect(view_, &image_chart_view::resized, this, [this] {
        if (isVisible()) refresh();
    });
}

void image_chart_tab::refresh() {
    // A hidden tab is laid out at no size yet; its first drawing, which places the newest draws,
    // waits until it shows.
    if (!isVisible()) return;
    QImage& picture = view_->picture();
    const QSize size = view_->size();
    if (size.isEmpty()) return;
    if (picture.size() != size) picture = QImage(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // An indicator that cannot be evaluated leaves the picture white with its message.
    grid();  // the cells, from the first drawing on
    try {
        place_ = lay(size);
        // The painter lives inside the try block, so it has ended before the handler fills the
        // same image. When lay throws, place_ keeps its previous value because the assignment
        // never happens.
        QPainter p(&picture);
        if (grid_.cols_drawn > 0) painter_.paint(grid_, p);
    } catch (const orvanta_error& e) {
        grid_.cols_drawn = 0;
        picture.fill(Qt::white);
        show_message(e.what());
    }
    const std::string cut = image_cut_note(frame());
    note_->setText(q(cut));
    note_->setVisible(!cut.empty());
    view_->update();
}

t_s_grid& image_chart_tab::grid() {
    create_grid_once(grid_, image_grid_columns, image_grid_rows);
    return grid_;
}

void image_chart_tab::set_bars() {
    {
        // Without the blocker, setRange and setValue could run the valueChanged handler, which
        // writes top_row and refreshes again halfway through the set-up.
        const QSignalBlocker quiet(v_bar_);
        v_bar_->setPageStep(10);
        v_bar_->setRange(1, std::max(place_.draw_count, 1));
        v_bar_->setValue(place_.first_row);
    }
    const QSignalBlocker quiet(h_bar_);
    h_bar_->setSingleStep(10);
    h_bar_->setPageStep(50);
    // The range covers what does not fit, plus 30 pixels: a grid 1000 wide in a view of 800 gives
    // 1 to 230, while one 700 wide gives -70, and the bar is pinned at 1.
    const int wider = grid_.total_width - view_->width() + 30;
    h_bar_->setRange(1, std::max(wider, 1));
    h_bar_->setValue(1);
}

void image_chart_tab::tab_shown() {
    refresh();
    set_bars();
}

void image_chart_tab::restart() {
    grid_.reset();
    refresh();
    set_bars();
}

// setValue clamps to the bar's range and signals only a real change, so a step past either end
// redraws nothing.
void image_chart_tab::scroll_by(int step) { v_bar_->setValue(v_bar_->value() + step); }

void image_chart_tab::clear_selection() {
    clear_selection_row(grid_, place_);
    refresh();
}

void image_chart_tab::press_at(QPoint at, Qt::MouseButton button, QPoint global) {
    // The picture is drawn at the view's origin, so mouse coordinates serve as grid coordinates
    // without conversion.
    const tgrid_hit hit = grid_.cell_at({at.x(), at.y()});
    const image_press done = press_image(grid_, frame(), hit, button == Qt::LeftButton, pick_style());
    if (done != image_press::nothing) refresh();
    if (button == Qt::RightButton && context_.popup_scroll_menu) context_.popup_scroll_menu(global);
}
