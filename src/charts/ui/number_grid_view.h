#pragma once
// The number grid of the transform and interval windows (sg_bhdb) over a number_grid_model: zone
// colours, balls for the drawn numbers, the selection row that a left click toggles and whose
// right click opens pm2 (清除选号区, 将选号导入到预测区, 清除预测区).
#include <QAction>
#include <QMenu>

#include "charts/number_grid_model.h"
#include "indicators/ui/lazy_grid_view.h"

class number_grid_view final : public lazy_grid_view, private grid_source {
    Q_OBJECT
public:
    number_grid_view(number_grid_model& model, QWidget* parent);

    // Takes the model's rows again and shows the newest draws with the selection row.
    void refill();
    const number_grid_model& model() const { return model_; }

signals:
    // The forecast row of work_set was written or removed by the popup menu.
    void forecast_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int32_t rows() const override { return model_.rows(); }
    int32_t columns() const override { return model_.columns(); }
    int32_t fixed_rows() const override { return 1; }
    int32_t fixed_columns() const override { return 1; }
    int32_t column_width(int32_t column, tcanvas& canvas) const override;
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const override;
    void pressed(grid_cell cell, Qt::MouseButton button, QPoint global);

    QMenu* pm2;
    QAction* n_clearxh;
    QAction* n_xhtoyc;
    QAction* n_clearyc;
    number_grid_model& model_;
    int laid_out_width_ = 0;
};
