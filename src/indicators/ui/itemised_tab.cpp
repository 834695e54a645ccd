/*
 * Sorts the values of the chosen draws into classes (odd or even, prime or composite, zones,
 * remainders) and shows the class counts as bars and a pie. Nearly all controls lead to
 * build_itemised_stats, which reads them afresh, counts and redraws; no counts are kept between
 * calls, so even a change of look counts again. The value range comes from the window's model,
 * which the range dialog updates.
 */
#include "indicators/ui/itemised_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "indicators/ui/count_chart_view.h"
#include "indicators/ui/draw_range_choice.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_fqfw.h"
#include "indicators/ui/tf_zbpxz.h"
#include "platform/ui/qt_text.h"

namespace {
std::vector<std::string> two_to_thirty_five() {
    std::vector<std::string> items;
    // Both ends are included, giving 34 choices from "2" to "35".
    for (int n = 2; n <= 35; ++n) items.push_back(std::to_string(n));
    return items;
}
}  // namespace

itemised_tab::itemised_tab(Tf_zbpxz& window) : analysis_tab(window) {
    rb_jo = named(new QRadioButton("奇偶", this), "rb_jo");
    rb_zh = named(new QRadioButton("质合", this), "rb_zh");
    rb_fq = named(new QRadioButton("分区", this), "rb_fq");
    combo_fq = item_combo(this, "combo_fq", two_to_thirty_five(), "2");
    rb_ys = named(new QRadioButton("除", this), "rb_ys");
    combo_ys = item_combo(this, "combo_ys", two_to_thirty_five(), "3");
    b_fxtj_cxtj = named(new QPushButton("重新统计", this), "b_fxtj_cxtj");
    b_fxtj_fqfw = named(new QPushButton("分区及范围  ", this), "b_fxtj_fqfw");
    rb_fxtj_xscs = named(new QRadioButton("显示次数", this), "rb_fxtj_xscs");
    rb_fxtj_xsbfb = named(new QRadioButton("显示百分比例", this), "rb_fxtj_xsbfb");
    cb_fxtj_3d = named(new QCheckBox("三维图", this), "cb_fxtj_3d");
    range_ = new draw_range_choice(
        window.model(),
        {"rb_fxtj_nearqs", "combo_fxtj_nearqs", "sb_fxtj", "rb_fxtj_self", "cb_fxtj_from", "cb_fxtj_to", "l_fxtj"},
        this);
    charts_ = new count_chart_view("chart_fxtj_bar", "Chart_fxtj_pie", "sb_fxtj_bar", this);
    // Without separate groups the class kinds and the mark styles would exclude one another, as
    // they share a parent.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* b : {rb_jo, rb_zh, rb_fq, rb_ys}) kinds->addButton(b);
    auto* marks = new QButtonGroup(this);
    marks->addButton(rb_fxtj_xscs);
    marks->addButton(rb_fxtj_xsbfb);
    rb_jo->setChecked(true);
    rb_fxtj_xscs->setChecked(true);
    cb_fxtj_3d->setChecked(true);

    auto* classes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rb_jo, rb_zh, rb_fq, combo_fq, rb_ys, combo_ys})
        classes->addWidget(w);
    classes->addWidget(caption_label("余数", this));
    classes->addSpacing(16);
    classes->addWidget(b_fxtj_cxtj);
    classes->addWidget(b_fxtj_fqfw);
    classes->addSpacing(16);
    classes->addWidget(rb_fxtj_xscs);
    classes->addWidget(rb_fxtj_xsbfb);
    classes->addWidget(cb_fxtj_3d);
    classes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(classes);
    layout->addWidget(range_);
    layout->addWidget(charts_, 1);

    for (QRadioButton* b : {rb_jo, rb_zh, rb_fq, rb_ys, rb_fxtj_xscs, rb_fxtj_xsbfb})
        connect(b, &QRadioButton::clicked, this, [this] { build_itemised_stats(); });
    connect(b_fxtj_cxtj, &QPushButton::clicked, this, [this] { build_itemised_stats(); });
    connect(cb_fxtj_3d, &QCheckBox::clicked, this, [this] { build_itemised_stats(); });
    // A new zone count matters just while zones are the chosen kind; otherwise it waits in the
    // combo until the next build reads it. The divisor below works the same way.
    connect(combo_fq, &QComboBox::currentTextChanged, this, [this] {
        if (rb_fq->isChecked()) build_itemised_stats();
    });
    connect(combo_ys, &QComboBox::currentTextChanged, this, [this] {
        if (rb_ys->isChecked()) build_itemised_stats();
    });
    connect(range_, &draw_range_choice::changed, this, [this] { build_itemised_stats(); });
    connect(b_fxtj_fqfw, &QPushButton::clicked, this, [this] { b_fxtj_fqfwClick(); });
}

void itemised_tab::series_reset(const analysis_window_model::reset_effects&) {
    // Setting the texts would otherwise start a build while range_ still holds the issues of the
    // previous series.
    const QSignalBlocker block_fq(combo_fq);
    const QSignalBlocker block_ys(combo_ys);
    combo_fq->setCurrentText(q(model().zone_count_text));
    combo_ys->setCurrentText(q(model().divisor_text));
    range_->set_issues(model().issues);
}

void itemised_tab::shown() {
    // The scroll bar takes on the current draw count before the build; its signals are blocked
    // there, so one build runs.
    range_->shown();
    build_itemised_stats();
}

void itemised_tab::build_itemised_stats() {
    const analysis_window_model& m = model();
    const analysed_series s = m.series();
    itemised_counts counts;
    itemised_options options;
    // The first checked button in this chain decides, and odd or even is the fallback when none of
    // the three is checked.
    options.kind = rb_zh->isChecked()   ? itemised_kind::prime_composite
                   : rb_fq->isChecked() ? itemised_kind::zones
                   : rb_ys->isChecked() ? itemised_kind::remainders
                                        : itemised_kind::odd_even;
    options.zone_count = ss(combo_fq->currentText());
    options.divisor = ss(combo_ys->currentText());
    options.own_range = range_->own_range();
    options.from_issue = range_->from_issue();
    options.to_issue = range_->to_issue();
    options.near = range_->near();
    // Tells a finished count from one that broke off inside guarded. An empty series counts as
    // finished: nothing is computed and the default counts are shown.
    bool counted = s.rows() == 0;
    if (s.rows() > 0) {
        // The leading :: inside is needed, as this method hides the free function of the same
        // name. The flag is set after the assignment, so it stays false if counting does not
        // complete.
        guarded([&] {
            counts = ::build_itemised_stats(s, m.value_min, m.value_max, options);
            counted = true;
        });
    }
    // Back to blank counts after an unfinished run, so the charts are emptied and do not keep
    // showing figures for earlier settings.
    if (!counted) counts = itemised_counts{};
    charts_->show_pair(itemised_chart(counts, rb_fxtj_xsbfb->isChecked(), cb_fxtj_3d->isChecked()));
}

// Writes the chosen range to the shared model and rebuilds this tab alone; other tabs meet the new
// limits when they next build.
void itemised_tab::b_fxtj_fqfwClick() {
    analysis_window_model& m = window().model();
    const analysis_range r = Tf_fqfw::run({m.value_min, m.value_max});
    m.value_min = r.from;
    m.value_max = r.to;
    build_itemised_stats();
}
