/*
 * Counts how often values occur in the chosen draws and passes the result to a bar and pie view.
 * Work is split in two: recount reads the series, range and order into counts_ and ends in redraw,
 * while redraw alone turns the counts_ at hand into charts. Choices that affect the figures go
 * through recount, and those that affect the look go straight to redraw.
 */
#include "indicators/ui/count_chart_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "indicators/ui/count_chart_view.h"
#include "indicators/ui/draw_range_choice.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_zbpxz.h"

count_chart_tab::count_chart_tab(Tf_zbpxz& window) : analysis_tab(window) {
    range_ = new draw_range_choice(
        window.model(), {"rb_tjt_nearqs", "combo_tjt_nearqs", "sb_tjt", "rb_tjt_self", "me_from", "me_to", "l_tjt"},
        this);
    rb_appcs_xscs = named(new QRadioButton("显示次数", this), "rb_appcs_xscs");
    rb_appcs_xsbfb = named(new QRadioButton("显示百分比例", this), "rb_appcs_xsbfb");
    rb_appcs_regular = named(new QRadioButton("常规", this), "rb_appcs_regular");
    rb_appcs_sx = named(new QRadioButton("升序", this), "rb_appcs_sx");
    rb_appcs_jx = named(new QRadioButton("降序", this), "rb_appcs_jx");
    cb_appcs_3d = named(new QCheckBox("三维图", this), "cb_appcs_3d");
    cb_appcs_showall = named(new QCheckBox("柱形图整页显示", this), "cb_appcs_showall");
    charts_ = new count_chart_view("chart_appcs_bar", "chart_appcs_pie", "sb_appcs_bar", this);
    // Radio buttons under one parent exclude one another by default; the two groups let a mark
    // style and an order be chosen independently.
    auto* marks = new QButtonGroup(this);
    marks->addButton(rb_appcs_xscs);
    marks->addButton(rb_appcs_xsbfb);
    auto* order = new QButtonGroup(this);
    order->addButton(rb_appcs_regular);
    order->addButton(rb_appcs_sx);
    order->addButton(rb_appcs_jx);
    rb_appcs_xscs->setChecked(true);
    rb_appcs_regular->setChecked(true);
    cb_appcs_3d->setChecked(true);

    auto* options = new QHBoxLayout;
    options->addWidget(rb_appcs_xscs);
    options->addWidget(rb_appcs_xsbfb);
    options->addSpacing(16);
    options->addWidget(rb_appcs_regular);
    options->addWidget(rb_appcs_sx);
    options->addWidget(rb_appcs_jx);
    options->addSpacing(16);
    options->addWidget(cb_appcs_3d);
    options->addWidget(cb_appcs_showall);
    options->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(range_);
    layout->addLayout(options);
    layout->addWidget(charts_, 1);

    connect(range_, &draw_range_choice::changed, this, [this] { recount(); });
    // Uses clicked rather than toggled: toggled would fire for the button switched off as well as
    // the one switched on, and so count twice.
    for (QRadioButton* b : {rb_appcs_regular, rb_appcs_sx, rb_appcs_jx})
        connect(b, &QRadioButton::clicked, this, [this] { recount(); });
    for (QRadioButton* b : {rb_appcs_xscs, rb_appcs_xsbfb})
        connect(b, &QRadioButton::clicked, this, [this] { redraw(); });
    for (QCheckBox* b : {cb_appcs_3d, cb_appcs_showall}) connect(b, &QCheckBox::clicked, this, [this] { redraw(); });
}

// Refills the issue choices without asking for a count itself; shown does that for the visible
// page.
void count_chart_tab::series_reset(const analysis_window_model::reset_effects&) { range_->set_issues(model().issues); }

void count_chart_tab::shown() {
    // Brings the scroll bar to the new draw count first; it does so with the bar's signals
    // blocked, so the recount below is not doubled.
    range_->shown();
    recount();
}

void count_chart_tab::recount() {
    const analysis_window_model& m = model();
    const analysed_series s = m.series();
    // Cleared before counting, so an empty series or a count that does not complete leaves empty
    // charts instead of the previous figures.
    counts_.clear();
    if (s.rows() > 0) {
        count_values_options options;
        options.own_range = range_->own_range();
        options.from_issue = range_->from_issue();
        options.to_issue = range_->to_issue();
        options.near = range_->near();
        // With neither sort button checked the order is regular, which covers rb_appcs_regular
        // without testing it.
        options.order = rb_appcs_sx->isChecked()   ? count_order::ascending
                        : rb_appcs_jx->isChecked() ? count_order::descending
                                                   : count_order::regular;
        guarded([&] { counts_ = count_values(s, m.value_min, m.value_max, options); });
    }
    redraw();
}

void count_chart_tab::redraw() {
    charts_->show_pair(count_chart(counts_, model().value_min, model().value_max, cb_appcs_showall->isChecked(),
                                   rb_appcs_xsbfb->isChecked(), cb_appcs_3d->isChecked()));
}
