#pragma once
// "常规数据表": the three data tables of the trend page in the sub-tabs "数据表1" .. "数据表3", each
// filled when its sub-tab shows and on "刷新".
#include <QWidget>
#include <array>
#include <memory>

#include "trend/data_tables.h"
#include "trend/ui/trend_tab.h"

class QTabWidget;
class QPushButton;
class lazy_grid_view;
class data_table_grid;

class regular_data_tab final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit regular_data_tab(QWidget* parent);
    ~regular_data_tab() override;

    QWidget* widget() override { return this; }
    void tab_shown() override { fill(pc_sjb_index()); }

    // fill_data_table_1 .. 3 (index 0..2).
    void fill(int index);
    const data_table& table(int index) const;

private:
    int pc_sjb_index() const;

    QTabWidget* pc_sjb;
    QPushButton* Button1;
    std::array<lazy_grid_view*, 3> grids_{};
    std::array<std::unique_ptr<data_table_grid>, 3> sources_;
};
