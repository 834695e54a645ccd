#pragma once
// The tab "田野走势图" (ts_tyzsd) of the extra charts page: the picture of the drawn positions over
// the matrix of the chosen style, with the style list, the matrix's name and size, "尾号分析",
// and "修改" (the matrix dialog), "另存为", "载入" and "刷新".
#include <functional>
#include <optional>

#include "charts/field_trend_image.h"
#include "charts/ui/image_chart_tab.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class field_matrix_tab final : public image_chart_tab {
    Q_OBJECT
public:
    field_matrix_tab(QWidget* parent, moredb_tab_context& context);

    void page_shown() override;
    void tab_shown() override;

    // The matrix dialog "矩阵设置"; tests may replace it.
    std::function<std::optional<jzset_result>(const jzset_request&)> matrix_dialog;

    const hns_matrix& matrix() const { return matrix_; }

protected:
    image_grid_place lay(QSize size) override;
    image_frame frame() const override { return field_frame(matrix_); }
    image_pick_style pick_style() const override { return field_pick_style(); }

private:
    // What the controls do, connected to them when the window is built.
    // A style was chosen (or the list changed): its matrix is read again and the picture rebuilt.
    void cb_tyzsd_styleChange();
    void b_tyzsd_modifyClick();
    void b_tyzsd_saveClick();
    void b_tyzsd_loadClick();

    // The current style's name in the list and in the style file.
    void rename_style(const std::string& name);
    void show_matrix();

    hns_matrix matrix_;
    QComboBox* cb_tyzsd_style;
    QLineEdit* e_tyzsd_qm;
    QComboBox* cb_tyzsd_jz_c;
    QComboBox* cb_tyzsd_jz_r;
    QCheckBox* cb_tyzsd_wh;
    QPushButton* b_tyzsd_modify;
    QPushButton* b_tyzsd_save;
    QPushButton* b_tyzsd_load;
    QPushButton* b_tyzsd_refresh;
};

// Registers the tab's content under "ts_tyzsd".
void register_field_matrix_tab();
