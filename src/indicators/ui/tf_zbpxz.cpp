/*
 * Builds the analysis window, a tab widget with one tab for each analysis_page over a single
 * model, and keeps title, status bar and visible tab in step with it. reset_for_series hands the
 * model's reset effects to all tabs but calls shown only on the active one; the others get that
 * call from pc_zbpxzChange when they are chosen. One private constructor serves both the dialog
 * and the form inside a panel, which differ in value column, object name and geometry.
 */
#include "indicators/ui/tf_zbpxz.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "store/paint/screen_size.h"
#include "store/analysis_fields.h"
#include "platform/ui/qt_text.h"

namespace {

// The screen the program noted at start-up, else the primary screen.
QSize screen_size() {
    // Both noted sizes must be positive, so a half-set pair falls through to Qt's screen.
    if (screen_width() > 0 && screen_height() > 0) return {screen_width(), screen_height()};
    if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
    return {1280, 800};
}

}  // namespace

Tf_zbpxz::Tf_zbpxz(QWidget* owner) : Tf_zbpxz(owner, analysis_value_field, false) {}

Tf_zbpxz::Tf_zbpxz(QWidget* parent, int value_column, bool embedded)
    : shared_dialog(parent), model_(value_column), embedded_(embedded) {
    setObjectName(embedded ? "f_zbpxz_embedded" : "f_zbpxz");
    pc_zbpxz = new QTabWidget(this);
    pc_zbpxz->setObjectName("pc_zbpxz");
    // Page number, tab index and slot in tabs_ are the same number. active_page and pc_zbpxzChange
    // cast between them, so the tabs must be added in this order.
    for (std::size_t i = 0; i < analysis_page_count; ++i) {
        const auto page = static_cast<analysis_page>(i);
        analysis_tab* t = make_analysis_tab(page, *this);
        t->setObjectName(q(analysis_pages[i].sheet));
        tabs_[i] = t;
        pc_zbpxz->addTab(t, q(analysis_pages[i].caption));
    }
    pc_zbpxz->setCurrentIndex(0);

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    status_panel = new QLabel(status);
    status_panel->setObjectName("status_panel0");
    status_panel->setTextFormat(Qt::PlainText);
    status->addWidget(status_panel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pc_zbpxz, 1);
    layout->addWidget(status);
    // Connected last because QTabWidget emits currentChanged when its first tab is added, and the
    // handler needs status_panel.
    connect(pc_zbpxz, &QTabWidget::currentChanged, this, &Tf_zbpxz::pc_zbpxzChange);

    if (embedded) {
        setWindowFlags(Qt::Widget);
    } else {
        // The dialog covers the screen's width from its top-left corner, 80 pixels short of its height.
        const QSize screen = screen_size();
        move(0, 0);
        resize(screen.width(), screen.height() - 80);
    }
}

Tf_zbpxz* Tf_zbpxz::embedded_in(QWidget* panel) {
    auto* w = new Tf_zbpxz(panel, embedded_analysis_value_field, true);
    auto* layout = panel->layout();
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(w);
    return w;
}

analysis_page Tf_zbpxz::active_page() const { return static_cast<analysis_page>(pc_zbpxz->currentIndex()); }

void Tf_zbpxz::reset_for_series() {
    const analysis_window_model::reset_effects effects = model_.reset_for_series();
    for (analysis_tab* t : tabs_) t->series_reset(effects);
    show_names();
    tabs_[static_cast<std::size_t>(active_page())]->shown();
}

void Tf_zbpxz::show_names() {
    setWindowTitle(QString::fromStdString(model_.caption));
    status_panel->setText(QString::fromStdString(model_.status_text));
}

void Tf_zbpxz::pc_zbpxzChange(int index) {
    // QTabWidget reports -1 when it has no current tab, which must not index tabs_.
    if (index < 0) return;
    model_.page_changed(static_cast<analysis_page>(index));
    status_panel->setText(QString::fromStdString(model_.status_text));
    tabs_[static_cast<std::size_t>(index)]->shown();
}
