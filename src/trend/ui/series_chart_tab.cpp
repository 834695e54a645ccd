#include "trend/ui/series_chart_tab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/zh_inbox.h"
#include "indicators/indicator_page_request.h"
#include "platform/typed_requests.h"
#include "trend/ui/series_chart_view.h"

series_chart_tab::series_chart_tab(const QString& prefix, const std::string& title, QColor top, bool diagonal,
                                   QWidget* parent)
    : QWidget(parent), title_prefix_(title) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    chart_ = new series_chart_view(model_, top, diagonal, this);
    chart_->setObjectName((prefix.startsWith("extend") ? "Chart_" : "chart_") + prefix);
    v->addWidget(chart_, 1);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("sb_" + prefix + "_h");
    scroll_->setRange(0, 0);
    v->addWidget(scroll_);
    group_ = new QGroupBox(this);
    group_->setObjectName("gb_" + prefix);
    v->addWidget(group_);

    cb_zsd_ = new QCheckBox("走势图", this);
    cb_zsd_->setObjectName("cb_" + prefix + "_zsd");
    cb_zsd_->setChecked(true);
    cb_bar_ = new QCheckBox("振幅条形图", this);
    cb_bar_->setObjectName("cb_" + prefix + "_bar");
    bb_larger_ = new QPushButton("放大", this);
    bb_larger_->setObjectName("bb_" + prefix + "_larger");
    bb_smaller_ = new QPushButton("缩小", this);
    bb_smaller_->setObjectName("bb_" + prefix + "_smaller");
    b_zbpx_ = new QPushButton("指标剖析", this);
    b_zbpx_->setObjectName("b_" + prefix + "_zbpx");
    if (prefix.startsWith("extend")) {
        b_tofilter_ = new QPushButton("转至过滤", this);
        b_tofilter_->setObjectName("b_" + prefix + "_tofilter");
        connect(b_tofilter_, &QPushButton::clicked, this, &series_chart_tab::tofilter_click);
    }
    connect(cb_zsd_, &QCheckBox::toggled, this, [this] { fill_chart(); });
    connect(cb_bar_, &QCheckBox::toggled, this, [this] { fill_chart(); });
    connect(bb_larger_, &QPushButton::clicked, this, &series_chart_tab::larger_click);
    connect(bb_smaller_, &QPushButton::clicked, this, &series_chart_tab::smaller_click);
    connect(b_zbpx_, &QPushButton::clicked, this, &series_chart_tab::zbpx_click);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int position) {
        model_.scroll_to(position);
        chart_->update();
    });
}

void series_chart_tab::add_tool_buttons(QHBoxLayout* row, bool filter_button) {
    for (QWidget* w : std::initializer_list<QWidget*>{cb_zsd_, cb_bar_, bb_larger_, bb_smaller_, b_zbpx_})
        row->addWidget(w);
    if (filter_button && b_tofilter_) row->addWidget(b_tofilter_);
}

void series_chart_tab::chart_options_changed() { chart_->update(); }

void series_chart_tab::sync_scroll_bar() {
    const QSignalBlocker block(scroll_);
    scroll_->setRange(model_.scroll.minimum, model_.scroll.maximum);
    scroll_->setValue(model_.scroll.position);
}

void series_chart_tab::fill_chart() {
    model_.line_visible = cb_zsd_->isChecked();
    model_.bar_visible = cb_bar_->isChecked();
    const std::string formula = build_formula();
    model_.fill(formula, chart_title(formula));
    sync_scroll_bar();
    chart_->update();
}

void series_chart_tab::show_empty_chart() {
    model_.line.clear();
    model_.bar.clear();
    chart_->update();
}

std::string series_chart_tab::chart_title(const std::string& formula) const {
    return title_prefix_ + formula + "的走势图";
}

void series_chart_tab::larger_click() {
    if (!model_.zoom_in()) return;
    sync_scroll_bar();
    chart_->update();
}

void series_chart_tab::smaller_click() {
    if (!model_.zoom_out()) return;
    sync_scroll_bar();
    chart_->update();
}

void series_chart_tab::zbpx_click() {
    // The formula is code and name on the indicator management page, whose "开始剖析" analyses it.
    const std::string text = build_formula();
    ask(indicator_page_analysis_request{.formula = text, .name = text});
}

void series_chart_tab::tofilter_click() {
    const std::string text = build_formula();
    combination_inbox().add_indicator_condition(text, text);
}
