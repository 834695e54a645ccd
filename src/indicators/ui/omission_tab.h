#pragma once
// "遗漏分布图表": the omission table of the series over an issue range, with its colours, filters,
// broken line, pick row, display menu and auto-scroll.
#include <QTimer>
#include <memory>

#include "indicators/omission_table.h"
#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/lazy_grid_view.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class scroll_menu;

class omission_tab final : public analysis_tab, private grid_source {
    Q_OBJECT
public:
    explicit omission_tab(Tf_zbpxz& window);
    void series_reset(const analysis_window_model::reset_effects& effects) override;
    void shown() override;

    const omission_table& table() const { return table_; }

private:
    // The statistics of the range, then the table.
    void refresh_and_build();
    // The table from the statistics held ("刷新").
    void build_omission_table();
    omission_settings settings() const;
    void cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global);
    void scroll_tick();

    // grid_source
    int32_t rows() const override { return table_.row_count(); }
    int32_t columns() const override { return table_.column_count(); }
    int32_t fixed_rows() const override { return 1; }
    int32_t fixed_columns() const override { return table_.fixed_columns(); }
    int32_t column_width(int32_t column, tcanvas& canvas) const override { return table_.column_width(column, canvas); }
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const override;
    void paint_over(tcanvas& canvas, int32_t first_row, int32_t last_row, const cell_rect& rect_of) const override;

    omission_table table_;
    std::unique_ptr<value_stats_table> stats_;
    QComboBox* cb_ylfbd_startfrom;
    QComboBox* cb_ylfbd_to;
    QComboBox* cb_specshow;
    QComboBox* cb_fq;
    QComboBox* cb_sortaccofq;
    QComboBox* cb_ylfbd_cell_width;
    QCheckBox* cb_showzx;
    QPushButton* b_ylfbd;
    lazy_grid_view* sg_ylfbd;
    QTimer* t_ylfbd_scroll;
    scroll_menu* pm1;
};
