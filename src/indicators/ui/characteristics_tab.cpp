/*
 * Turns the analysed series into a classified grid and keeps it on screen.
 * build_characteristics_table reads the controls afresh and fills table_; the lazy grid then asks
 * this tab, as its grid_source, for sizes and painted cells out of that table. The value range,
 * display mode and column flags live in the window's model, so dialogs and clicks write there and
 * a rebuild or repaint picks them up. series_reset has to fill the issue combos before a build
 * reads them.
 */
#include "indicators/ui/characteristics_tab.h"

#include <QLabel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "indicators/ui/scroll_menu.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_fqfw.h"
#include "indicators/ui/tf_zbpxz.h"
#include "indicators/ui/tf_zj1.h"
#include "shell/startup_objects.h"

characteristics_tab::characteristics_tab(Tf_zbpxz& window) : analysis_tab(window) {
    cb_txd_startfrom = named(new QComboBox(this), "cb_txd_startfrom");
    cb_txd_to = named(new QComboBox(this), "cb_txd_to");
    std::vector<std::string> widths;
    for (int w = 10; w <= 40; ++w) widths.push_back(std::to_string(w));
    cb_txd_cell_width = item_combo(this, "cb_txd_cell_width", widths, "20");
    b_txd = named(new QPushButton("刷新", this), "b_txd");
    b_txd_set = named(new QPushButton("组件设置  ", this), "b_txd_set");
    b_txd_fqfw = named(new QPushButton("分区及范围  ", this), "b_txd_fqfw");
    sg_txd = named(new lazy_grid_view(this), "sg_txd");
    sg_txd->set_source(this);
    t_txd_scroll = named(new QTimer(this), "t_txd_scroll");
    t_txd_scroll->setInterval(initial_scroll_interval);
    pm1 = new scroll_menu(scroll_menu::kind::grid, window.model().grid_scroll, *t_txd_scroll, this);
    // The menu works on the model's display mode by reference and calls back here, so a changed
    // mode rebuilds the table as well as repainting it.
    pm1->use_display_mode(window.model().ball_display_mode, [this] { build_characteristics_table(); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(cb_txd_startfrom);
    controls->addWidget(caption_label("<=分析区域<=", this));
    controls->addWidget(cb_txd_to);
    controls->addSpacing(12);
    controls->addWidget(caption_label("单元格宽度", this));
    controls->addWidget(cb_txd_cell_width);
    controls->addWidget(b_txd);
    controls->addWidget(b_txd_set);
    controls->addWidget(b_txd_fqfw);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(sg_txd, 1);

    // Connected after the width list is filled, so filling it in the constructor starts no build
    // on a half-made tab.
    for (QComboBox* c : {cb_txd_startfrom, cb_txd_to, cb_txd_cell_width})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { build_characteristics_table(); });
    connect(b_txd, &QPushButton::clicked, this, [this] { build_characteristics_table(); });
    connect(b_txd_set, &QPushButton::clicked, this, [this] {
        Tf_zj1::run();
        build_characteristics_table();
    });
    connect(b_txd_fqfw, &QPushButton::clicked, this, [this] { b_txd_fqfwClick(); });
    connect(sg_txd, &lazy_grid_view::cell_pressed, this, &characteristics_tab::cell_pressed);
    connect(t_txd_scroll, &QTimer::timeout, this, [this] { scroll_tick(); });
}

void characteristics_tab::series_reset(const analysis_window_model::reset_effects&) {
    fill_issue_combos(cb_txd_startfrom, cb_txd_to, model().issues);
}

void characteristics_tab::build_characteristics_table() {
    const analysis_window_model& m = model();
    characteristics_settings s;
    s.from_index = cb_txd_startfrom->currentIndex();
    s.to_index = cb_txd_to->currentIndex();
    s.from_issue = ss(cb_txd_startfrom->currentText());
    s.to_issue = ss(cb_txd_to->currentText());
    bool ok = false;
    const int width = cb_txd_cell_width->currentText().toInt(&ok);
    // A width text that is not a whole number falls back to 20, the same value the combo starts
    // with.
    s.cell_width = ok ? width : 20;
    // Copies the first zbpxz_zj1_count entries of the shared list; the count must not exceed the
    // list's size, or the end iterator runs past it.
    const std::vector<tzbpxz_zj1> components(zbpxz_zj1_list.begin(), zbpxz_zj1_list.begin() + zbpxz_zj1_count);
    guarded([&] { table_.build(m.series(), m.value_min, m.value_max, components, s); });
    // The table's row and column counts may have changed, so the grid is laid out again before it
    // is scrolled to the last row.
    sg_txd->relayout();
    sg_txd->scroll_to_bottom();
}

// The range is stored in the model that the count and itemised tabs also read, so a change made
// here shows in their next count too.
void characteristics_tab::b_txd_fqfwClick() {
    analysis_window_model& m = window().model();
    const analysis_range r = Tf_fqfw::run({m.value_min, m.value_max});
    m.value_min = r.from;
    m.value_max = r.to;
    build_characteristics_table();
}

void characteristics_tab::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const {
    table_.paint_cell(canvas, column, row, rect, model().ball_display_mode, model().txd_column_flags);
}

void characteristics_tab::cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global) {
    const bool right = button == Qt::RightButton;
    // The flags are passed from the window's writable model because a click may change them;
    // paint_cell reads the same flags, so a repaint is enough and the table is not rebuilt.
    if (table_.mouse_down(right, cell, window().model().txd_column_flags) ==
        characteristics_table::click_effect::display_menu) {
        pm1->popup_at(global);
        return;
    }
    sg_txd->viewport()->update();
}

// The timer can fire while another page is in front; the menu is told and the grid keeps its
// place.
void characteristics_tab::scroll_tick() {
    if (window().active_page() != analysis_page::txd) {
        pm1->stopped_elsewhere();
        return;
    }
    sg_txd->set_top_row(grid_top_after_tick(sg_txd->top_row(), table_.row_count(), model().grid_scroll.forward, 3));
}
