#pragma once
// The bar chart of the statistics page: appearances (red) and absences (green) of every number as
// two bar sets in Qt Charts, with a label over every bar. The bars always stand at their counts;
// the labels are drawn over the chart, so they can show the count or the bar's share of its set.
// Qt Charts has no 3-D view: "三维图" gives the bars a shaded face, as the count charts do.
#include <QChartView>
#include <QStringList>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;

struct tally_bar_set {
    QString name;
    QColor color;
    std::vector<int> heights;
    QStringList labels;  // one per bar
};

class tally_chart_view final : public QChartView {
    Q_OBJECT
public:
    explicit tally_chart_view(QWidget* parent = nullptr);

    // Replaces the bars: one category per label, the sets side by side in the given order.
    void show_bars(const QStringList& categories, const std::vector<tally_bar_set>& sets, bool three_d);

    QStringList categories() const;
    const std::vector<tally_bar_set>& sets() const { return sets_; }
    bool three_d() const { return three_d_; }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    QBarSeries* bars_;
    QBarCategoryAxis* axis_;
    QValueAxis* counts_;
    std::vector<tally_bar_set> sets_;
    bool three_d_ = true;
};
