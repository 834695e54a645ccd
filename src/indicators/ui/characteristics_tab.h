/*
 * Declares a tab that is at once the page's widget and the data source of its grid. The
 * grid_source base is private, so the grid reaches the overrides through the pointer the
 * constructor gives it, while other code sees the table through table().
 */
#pragma once
// "特性图表": every draw of an issue range classified by the chosen components, with the component
// and range dialogs, the flag row, the display menu and auto-scroll.
#include <QTimer>

#include "indicators/characteristics_table.h"
#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/lazy_grid_view.h"

class QComboBox;
class QPushButton;
class scroll_menu;

class characteristics_tab final : public analysis_tab, private grid_source {
    Q_OBJECT
public:
    explicit characteristics_tab(Tf_zbpxz& window);
    void series_reset(const analysis_window_model::reset_effects& effects) override;
    // Builds on showing, so settings changed in the model meanwhile are taken up.
    void shown() override { build_characteristics_table(); }

    const characteristics_table& table() const { return table_; }

private:
    void build_characteristics_table();
    void b_txd_fqfwClick();
    void cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global);
    void scroll_tick();

    // grid_source
    int32_t rows() const override { return table_.row_count(); }
    int32_t columns() const override { return table_.column_count(); }
    int32_t fixed_rows() const override { return table_.fixed_rows(); }
    int32_t fixed_columns() const override { return table_.fixed_columns(); }
    // The width comes from the table alone; the canvas is not needed for measuring text.
    int32_t column_width(int32_t column, tcanvas&) const override { return table_.column_width(column); }
    std::pair<int32_t, int32_t> span(int32_t column, int32_t row) const override { return table_.span(column, row); }
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const override;

    // Result of the last build; the grid's size and painting queries are answered from it, so
    // relayout the grid after refilling it.
    characteristics_table table_;
    QComboBox* cb_txd_startfrom;
    QComboBox* cb_txd_to;
    QComboBox* cb_txd_cell_width;
    QPushButton* b_txd;
    QPushButton* b_txd_set;
    QPushButton* b_txd_fqfw;
    lazy_grid_view* sg_txd;
    QTimer* t_txd_scroll;
    scroll_menu* pm1;
};
