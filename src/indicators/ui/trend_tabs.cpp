/*
 * Gives the common view_trend_tab four kinds of trend picture, each with its own controls in the
 * row above the picture. The constructors pass the page and the object names to the base class and
 * then place their widgets; the base class later calls draw with the first row of the view.
 * Choices that draw reads straight from the controls need only a redraw. The distribution layout
 * and the field rows are kept in members instead, so they must be refreshed before the redraw,
 * which before_drawing also does when the tab is shown.
 */
#include "indicators/ui/trend_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "store/indicators/number_classes.h"
#include "indicators/indicator_value_export.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_tyzsd_modify.h"
#include "indicators/ui/tf_zbpxz.h"

// ---- 均值走势图 ----

mean_trend_tab::mean_trend_tab(Tf_zbpxz& window)
    : view_trend_tab(window, {analysis_page::jzzs, "i_zhzs", "sb_zhzs_h", "cb_jzzsshowqs", "t_jzzs_scroll"}) {
    // The two tables, lines_ and mean_lines::shown share one index: 2 is cb_threejz, "三期均值" and
    // shown[2]. A new line needs an entry at the same place in each of them.
    static constexpr const char* names[] = {"cb_cgx", "cb_twojz", "cb_threejz", "cb_fourjz", "cb_fivejz", "cb_tenjz"};
    static constexpr const char* captions[] = {"常规线", "二期均值", "三期均值", "四期均值", "五期均值", "十期均值"};
    const mean_lines defaults;
    controls()->addWidget(period_combo());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = named(new QCheckBox(QString::fromUtf8(captions[i]), this), names[i]);
        lines_[i]->setChecked(defaults.shown[i]);
        controls()->addWidget(lines_[i]);
        // clicked comes from the user's clicks and not from setChecked, so setting a box in code
        // does not redraw the picture.
        connect(lines_[i], &QCheckBox::clicked, this, [this] { redraw(); });
    }
    b_dczbz = named(new QPushButton("导出指标值", this), "b_dczbz");
    controls()->addWidget(b_dczbz);
    controls()->addStretch(1);
    // The legend stands under the picture: beside the check boxes it made the analysis window wider
    // than the trend page leaves it on a 1280 x 800 screen.
    auto* legend = named(new QLabel(QString::fromUtf8(mean_trend_legend), this), "Label1");
    layout()->addWidget(legend);
    connect(b_dczbz, &QPushButton::clicked, this, [this] { b_dczbzClick(); });
}

void mean_trend_tab::draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) {
    mean_lines lines;
    // The boxes are read at each drawing, so no copy of their state has to be kept in step.
    for (std::size_t i = 0; i < lines_.size(); ++i) lines.shown[i] = lines_[i]->isChecked();
    draw_mean_trend(canvas, width, height, model().series(), start, periods(), model().value_min, model().value_max,
                    lines);
}

void mean_trend_tab::b_dczbzClick() {
    // The export is given the series alone: the scroll position, the period count and the checked
    // lines have no part in it.
    guarded([this] { export_indicator_values(model().series()); });
}

// ---- 余数走势图 ----

remainder_trend_tab::remainder_trend_tab(Tf_zbpxz& window)
    : view_trend_tab(window, {analysis_page::yszsd, "i_yszsd", "sb_yszsd_h", "cb_yszsd", nullptr}) {
    // The null timer name passed to the base class leaves this tab without a scroll timer and
    // without the scroll menu on its picture.
    cb_ysstyle =
        item_combo(this, "cb_ysstyle", {remainder_styles.begin(), remainder_styles.end()}, remainder_styles[0]);
    controls()->addWidget(period_combo());
    controls()->addWidget(cb_ysstyle);
    controls()->addStretch(1);
    connect(cb_ysstyle, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
}

void remainder_trend_tab::draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) {
    // The style goes to the drawing as its position in the combo box, so the order of
    // remainder_styles carries meaning.
    draw_remainder_trend(canvas, width, height, model().series(), start, periods(), cb_ysstyle->currentIndex());
}

// ---- 数据分布图 ----

distribution_tab::distribution_tab(Tf_zbpxz& window)
    : view_trend_tab(window, {analysis_page::mlsjfbd, "i_mlsjfbd", "sb_mlsjfbd_h", "cb_sysjfbdqs", "t_sjfbd_scroll"}) {
    e_fbd_min = named(new QLineEdit(distribution_default_min, this), "e_fbd_min");
    e_fbd_max = named(new QLineEdit(distribution_default_max, this), "e_fbd_max");
    for (QLineEdit* e : {e_fbd_min, e_fbd_max}) e->setMaximumWidth(60);
    cb_fbd_style = item_combo(this, "cb_fbd_style", distribution_style_items(), "图二");
    b_fbd_gx = named(new QPushButton("更新", this), "b_fbd_gx");
    controls()->addWidget(period_combo());
    controls()->addWidget(caption_label("最小值：", this));
    controls()->addWidget(e_fbd_min);
    controls()->addWidget(caption_label("最大值：", this));
    controls()->addWidget(e_fbd_max);
    controls()->addWidget(cb_fbd_style);
    controls()->addWidget(b_fbd_gx);
    controls()->addStretch(1);
    // The style is part of what distribution_for computes, so a redraw alone would still use the
    // old layout_.
    connect(cb_fbd_style, &QComboBox::currentIndexChanged, this, [this] {
        update_layout();
        redraw();
    });
    // Typing in the two edits changes nothing by itself. The range is read on this button, on a
    // change of style and when the tab is shown.
    connect(b_fbd_gx, &QPushButton::clicked, this, [this] {
        update_layout();
        redraw();
    });
}

void distribution_tab::update_layout() {
    // The edits are passed on as text, so distribution_for judges whether they form a usable
    // range; an empty result means they do not.
    const std::optional<distribution_layout> layout =
        distribution_for(ss(e_fbd_min->text()), ss(e_fbd_max->text()), cb_fbd_style->currentIndex());
    if (layout) {
        layout_ = *layout;
    } else {
        // layout_ keeps its previous value here. The default range put into the edits is read by
        // the next update_layout.
        e_fbd_max->setText(distribution_default_max);
        e_fbd_min->setText(distribution_default_min);
    }
}

void distribution_tab::draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) {
    draw_data_distribution(canvas, width, height, model().series(), start, periods(), layout_);
}

// ---- 田野走势图 ----

field_trend_tab::field_trend_tab(Tf_zbpxz& window)
    : view_trend_tab(window,
                     {analysis_page::mlsjtyzsd, "i_mlsjtyzsd", "sb_mlsjtyzsd_h", "cb_sysjtyzsdqs", "t_tyzsd_scroll"}) {
    std::vector<std::string> charts;
    // Charts are numbered from 1 in their captions but from 0 in the combo box, so k = 1 becomes
    // index 0. rows_ and draw_field_trend go by the index from 0.
    for (uint8_t k = 1; k <= field_chart_count; ++k) {
        std::string numeral;
        chinese_numeral(k, numeral);
        charts.push_back("田野走势图" + numeral);
    }
    cb_mlsjtyzsd = item_combo(this, "cb_mlsjtyzsd", charts, charts.front());
    std::vector<std::string> counts;
    // The first item is "2", so an item's index is not its row count; row_count therefore reads
    // the text.
    for (int n = 2; n <= field_row_limit; ++n) counts.push_back(std::to_string(n));
    cb_tyd_zhs = item_combo(this, "cb_tyd_zhs", counts, "4");
    b_tyd_modify = named(new QPushButton("修改田野图", this), "b_tyd_modify");
    controls()->addWidget(cb_mlsjtyzsd);
    controls()->addWidget(period_combo());
    controls()->addWidget(caption_label("总行数：", this));
    controls()->addWidget(cb_tyd_zhs);
    controls()->addWidget(b_tyd_modify);
    controls()->addStretch(1);
    connect(cb_mlsjtyzsd, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    connect(cb_tyd_zhs, &QComboBox::currentIndexChanged, this, [this] { cb_tyd_zhsChange(); });
    connect(b_tyd_modify, &QPushButton::clicked, this, [this] { b_tyd_modifyClick(); });
}

// The text "6" gives 6, while text that is no number gives 4, the same count the combo box starts
// with.
int32_t field_trend_tab::row_count() const {
    bool ok = false;
    const int n = cb_tyd_zhs->currentText().trimmed().toInt(&ok);
    return ok ? n : 4;
}

void field_trend_tab::load_rows() {
    guarded([this] { load_field_rows(row_count(), rows_); });
}

void field_trend_tab::cb_tyd_zhsChange() {
    // rows_ belongs to one row count, and draw takes the count afresh from the combo box. Loading
    // first keeps the two in agreement when the picture is redrawn.
    load_rows();
    redraw();
}

void field_trend_tab::b_tyd_modifyClick() {
    // With nothing chosen currentIndex is -1, which would become a huge index once cast to
    // std::size_t, so it is raised to 0, the first chart. draw does the same, and the chart edited
    // is thus the chart on view.
    const auto k = static_cast<std::size_t>(std::max(0, cb_mlsjtyzsd->currentIndex()));
    field_row_texts texts;
    // The dialog works on a copy of the one chart's texts, so leaving it without a result keeps
    // rows_ and the saved rows as they were.
    for (std::size_t j = 0; j < texts.size(); ++j) texts[j] = rows_[k][j];
    const std::optional<field_row_texts> edited = Tf_tyzsd_modify::run(texts);
    if (!edited) return;
    // The edit goes into rows_ before saving because save_field_rows takes the rows of all charts
    // together, under the current row count.
    for (std::size_t j = 0; j < texts.size(); ++j) rows_[k][j] = (*edited)[j];
    guarded([this] { save_field_rows(row_count(), rows_); });
    redraw();
}

void field_trend_tab::draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) {
    draw_field_trend(canvas, width, height, model().series(), start, periods(), rows_,
                     std::max(0, cb_mlsjtyzsd->currentIndex()), row_count());
}
