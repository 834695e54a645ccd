#pragma once
// The omission tables of the trend page: "遗漏图表" (main numbers, with the selection row and the
// forecast row), "蓝号遗漏图表" (extra numbers) and "尾号遗漏图表" (tail digits, with the tail
// selection row). One widget serves the three, each with its own controls.
#include <QTimer>
#include <QWidget>

#include "indicators/ui/lazy_grid_view.h"
#include "trend/omission_tables.h"
#include "trend/ui/trend_tab.h"

class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class scroll_menu;

class omission_chart_tab final : public QWidget, public trend_tab, private grid_source {
    Q_OBJECT
public:
    omission_chart_tab(omission_kind kind, QWidget* parent);

    QWidget* widget() override { return this; }
    void page_shown() override;
    void tab_shown() override;
    void tab_hidden() override { active_ = false; }
    void draws_changed() override;

    const trend_omission_table& table() const { return table_; }
    // fill_main_omission_table / fill_extra_omission_table / fill_tail_omission_table
    void fill();

private:
    void build_controls();
    void refill_range();
    omission_table_settings settings() const;
    void cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global);
    void selection_to_forecast_row();
    void clear_forecast_row();
    void scroll_tick();

    // grid_source
    int32_t rows() const override { return table_.row_count(); }
    int32_t columns() const override { return table_.column_count(); }
    int32_t fixed_rows() const override { return 1; }
    int32_t fixed_columns() const override { return 1; }
    int32_t column_width(int32_t column, tcanvas& canvas) const override;
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const override;

    omission_kind kind_;
    bool active_ = false;
    trend_omission_table table_;
    lazy_grid_view* grid_;
    QGroupBox* box_;
    QComboBox* specshow_ = nullptr;
    QComboBox* sort_ = nullptr;
    QComboBox* zones_ = nullptr;
    QRadioButton* show_main_ = nullptr;
    QRadioButton* show_extra_ = nullptr;
    QRadioButton* show_both_ = nullptr;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QTimer* scroll_timer_;
    scroll_menu* pm1_;
    QMenu* pm2_ = nullptr;
};
