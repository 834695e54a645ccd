#pragma once
// What the transform and interval windows share around their number grid: the row of controls
// that ends with "分区", "导出" and "关闭", the grid below it, the place of the main window's page
// panel, the refill after every change and the export through the save dialog.
#include <string>
#include <vector>

#include "charts/number_grid_model.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class number_grid_view;

// "first" .. "last" as combo items.
std::vector<std::string> number_items(int first, int last);

class number_grid_window : public shared_dialog {
    Q_OBJECT
public:
    const number_grid_model& grid() const { return grid_; }

protected:
    number_grid_window(const char* object_name, const char* title, QWidget* owner);
    // The window's own controls first, then 分区, 导出 and 关闭, above the grid.
    void lay_out(QHBoxLayout* own_controls);
    // Fills the grid from work_set with the zones of 分区.
    void fill_grid();
    // Takes the place of the page panel and clears the selection; for the window's showEvent.
    void prepare_show();
    virtual bool shows_extra() const { return false; }
    // The export's text, asked for once a file was chosen.
    virtual std::string export_text() = 0;

    number_grid_model grid_;

private:
    QComboBox* cb_fq;
    QPushButton* b_dc;
    QPushButton* b_ok;
    number_grid_view* sg_bhdb;

    void b_dcClick();
};
