/*
 * Lets the user choose an issue range and display options, counts the value statistics of that
 * range and shows the omission table built from them. A changed option goes through
 * refresh_and_build, which counts in a job and then calls build_omission_table; the refresh button
 * and the display mode skip the count and reuse stats_. The tab is itself the grid's source, so
 * the view asks table_ for its shape and cells, and each rebuild of table_ must be followed by a
 * relayout. The timer moves the top row while this page is active.
 */
#include "indicators/ui/omission_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "indicators/ui/scroll_menu.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_zbpxz.h"
#include "formula/tmycompiler.h"
#include "shell/desktop.h"

namespace {

// Both ends are included: 2 to 15 gives 14 items.
std::vector<std::string> numbers_from(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

// The fallback stands in for text that is not a number, such as that of an empty combo.
int32_t number_of(const QComboBox* combo, int32_t fallback) {
    bool ok = false;
    const int n = combo->currentText().toInt(&ok);
    return ok ? n : fallback;
}

}  // namespace

omission_tab::omission_tab(Tf_zbpxz& window) : analysis_tab(window), stats_(std::make_unique<value_stats_table>()) {
    cb_ylfbd_startfrom = named(new QComboBox(this), "cb_ylfbd_startfrom");
    cb_ylfbd_to = named(new QComboBox(this), "cb_ylfbd_to");
    cb_specshow =
        item_combo(this, "cb_specshow", {omission_filters.begin(), omission_filters.end()}, omission_filters[0]);
    cb_fq = item_combo(this, "cb_fq", numbers_from(2, 15), "2");
    cb_sortaccofq = item_combo(this, "cb_sortaccofq", omission_class_orders(), "常规顺序");
    cb_ylfbd_cell_width = item_combo(this, "cb_ylfbd_cell_width", numbers_from(10, 40), "20");
    cb_showzx = named(new QCheckBox("显示折线图", this), "cb_showzx");
    b_ylfbd = named(new QPushButton("刷新", this), "b_ylfbd");
    sg_ylfbd = named(new lazy_grid_view(this), "sg_ylfbd");
    // This lays the grid out at once and calls back into the tab, which works because table_ is
    // constructed before the constructor's body runs.
    sg_ylfbd->set_source(this);
    t_ylfbd_scroll = named(new QTimer(this), "t_ylfbd_scroll");
    t_ylfbd_scroll->setInterval(initial_scroll_interval);
    pm1 = new scroll_menu(scroll_menu::kind::grid, window.model().grid_scroll, *t_ylfbd_scroll, this);
    // A new display mode rebuilds from the statistics held, as the counts are not affected by it.
    pm1->use_display_mode(window.model().ball_display_mode, [this] { build_omission_table(); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(cb_ylfbd_startfrom);
    controls->addWidget(caption_label("<=分析区域<=", this));
    controls->addWidget(cb_ylfbd_to);
    controls->addSpacing(12);
    controls->addWidget(caption_label("按类型显示", this));
    controls->addWidget(cb_specshow);
    controls->addWidget(caption_label("常规顺序分区", this));
    controls->addWidget(cb_fq);
    controls->addWidget(caption_label("按类型排序", this));
    controls->addWidget(cb_sortaccofq);
    controls->addWidget(caption_label("单元格宽度", this));
    controls->addWidget(cb_ylfbd_cell_width);
    controls->addWidget(cb_showzx);
    controls->addWidget(b_ylfbd);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(sg_ylfbd, 1);

    // Connected after the option combos are filled, because adding the first item changes the
    // current index and would start a count for each combo.
    for (QComboBox* c : {cb_ylfbd_startfrom, cb_ylfbd_to, cb_specshow, cb_fq, cb_sortaccofq, cb_ylfbd_cell_width})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { refresh_and_build(); });
    connect(cb_showzx, &QCheckBox::clicked, this, [this] { refresh_and_build(); });
    connect(b_ylfbd, &QPushButton::clicked, this, [this] { build_omission_table(); });
    connect(sg_ylfbd, &lazy_grid_view::cell_pressed, this, &omission_tab::cell_pressed);
    connect(t_ylfbd_scroll, &QTimer::timeout, this, [this] { scroll_tick(); });
}

void omission_tab::series_reset(const analysis_window_model::reset_effects&) {
    fill_issue_combos(cb_ylfbd_startfrom, cb_ylfbd_to, model().issues);
}

void omission_tab::shown() { refresh_and_build(); }

omission_settings omission_tab::settings() const {
    omission_settings s;
    s.from_index = cb_ylfbd_startfrom->currentIndex();
    s.to_index = cb_ylfbd_to->currentIndex();
    s.from_issue = ss(cb_ylfbd_startfrom->currentText());
    s.to_issue = ss(cb_ylfbd_to->currentText());
    // An empty selection has index -1, which the cast would turn into 255; it is taken as the
    // first order instead.
    s.class_order = static_cast<uint8_t>(std::max(0, cb_sortaccofq->currentIndex()));
    s.filter = ss(cb_specshow->currentText());
    s.zone_count = number_of(cb_fq, 2);
    s.cell_width = number_of(cb_ylfbd_cell_width, 20);
    s.broken_line = cb_showzx->isChecked();
    return s;
}

void omission_tab::refresh_and_build() {
    const analysis_window_model& m = model();
    const analysed_series s = m.series();
    // Both limits are included, so 0 to 9 is 10 values. The sum is done in 64 bits because a wide
    // range could overflow 32.
    const int64_t values = int64_t{m.value_max} - m.value_min + 1;
    // Without draws, with too many values or with no issue chosen the count is skipped, and the
    // build below works with the statistics already held.
    if (s.rows() > 0 && values <= omission_value_limit && !cb_ylfbd_startfrom->currentText().isEmpty()) {
        // The two flags tell three endings apart: finished, cancelled by the user, and left early
        // by an error, where both stay false.
        bool counted = false;
        bool cancelled = false;
        guarded([&] {
            const omission_settings o = settings();
            const int32_t low = m.value_min, high = m.value_max;
            const int32_t from = tmycompiler::to_integer(o.from_issue), to = tmycompiler::to_integer(o.to_issue);
            // The job counts on its own copy of the draws: the windows keep running meanwhile.
            t_s_dm own = s.table;
            const analysed_series series{own, s.field};
            // The job fills a copy, so a cancelled or failed count cannot leave stats_ half
            // updated.
            auto fresh = std::make_unique<value_stats_table>(*stats_);
            cancelled = !run_long_job(omission_counting_text, [&](job_control& control) {
                compute_value_stats(series, low, high, from, to, *fresh, &control);
            });
            if (!cancelled) *stats_ = *fresh;
            counted = !cancelled;
        });
        if (cancelled) return;  // the table shown stays as it was
        // The count failed, so the table is emptied rather than left showing figures that do not
        // match the chosen options.
        if (!counted) {
            table_.clear();
            sg_ylfbd->relayout();
            return;
        }
    }
    build_omission_table();
}

void omission_tab::build_omission_table() {
    const analysis_window_model& m = model();
    guarded([&] {
        // When build reports false the table is cleared, and the grid then shows no rows.
        if (!table_.build(m.series(), m.value_min, m.value_max, settings(), *stats_)) table_.clear();
    });
    // The relayout comes first: the bottom is the scroll bar's maximum, which is taken from the
    // new row count.
    sg_ylfbd->relayout();
    sg_ylfbd->scroll_to_bottom();
}

void omission_tab::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const {
    table_.paint_cell(canvas, column, row, rect, model().ball_display_mode, model().selected_number);
}

void omission_tab::paint_over(tcanvas& canvas, int32_t first_row, int32_t last_row, const cell_rect& rect_of) const {
    canvas.pen = {clr_black, 1, pen_solid};
    // Each pair of cells is joined centre to centre: a cell from (40, 23) to (60, 45) has its
    // centre at (50, 34). Either end may be scrolled out of view, and the grid's clip cuts the
    // line.
    for (const auto& [from, to] : table_.broken_line(first_row, last_row)) {
        const std::optional<trect> a = rect_of(from);
        const std::optional<trect> b = rect_of(to);
        // A cell outside the table has no rectangle, and its stretch of the line is left out.
        if (!a || !b) continue;
        const auto centre = [](const trect& r) { return tpoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
        canvas.line(centre(*a), centre(*b));
    }
}

void omission_tab::cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global) {
    const bool right = button == Qt::RightButton;
    if (table_.mouse_down(right, cell, window().model().selected_number) ==
        omission_table::click_effect::display_menu) {
        pm1->popup_at(global);
        return;
    }
    // The cells are painted from selected_number, which was handed to mouse_down, so any press
    // that does not open the menu repaints them.
    sg_ylfbd->viewport()->update();
}

void omission_tab::scroll_tick() {
    // The timer can still fire after the user has moved to another page; the menu is told and the
    // grid stays where it is.
    if (window().active_page() != analysis_page::ylfbd) {
        pm1->stopped_elsewhere();
        return;
    }
    sg_ylfbd->set_top_row(grid_top_after_tick(sg_ylfbd->top_row(), table_.row_count(), model().grid_scroll.forward, 2));
}
