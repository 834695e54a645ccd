#pragma once
// The bar chart beside the pie chart of the count chart and itemised statistics tabs, with the
// bar chart's page scroll bar under it. Qt Charts has no 3-D view: "三维图" gives the bars a shaded
// face and the pie slices dark edges (a drop shadow would make a paint several times slower).
#include <QWidget>

#include "indicators/count_charts.h"

class QBarCategoryAxis;
class QBarSeries;
class QChart;
class QChartView;
class QPieSeries;
class QScrollBar;
class QValueAxis;

class count_chart_view : public QWidget {
    Q_OBJECT
public:
    count_chart_view(const char* bar_name, const char* pie_name, const char* scroll_name, QWidget* parent = nullptr);

    // Shows the pair from its first page.
    void show_pair(const count_chart_pair& pair);
    const count_chart_pair& pair() const { return pair_; }
    // Labels of the bars on the page in view, and the pie's slice labels.
    QStringList bar_labels() const;
    QStringList slice_labels() const;

private:
    void show_page(int32_t position);

    count_chart_pair pair_;
    QChart* bar_chart_;
    QChart* pie_chart_;
    QBarSeries* bars_;
    QBarCategoryAxis* bar_axis_;
    QValueAxis* count_axis_;
    QPieSeries* pie_;
    QScrollBar* page_bar_;
};
