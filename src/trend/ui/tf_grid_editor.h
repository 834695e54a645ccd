#pragma once
// "走势图编辑器": edits one chart (its name, class and columns) on a working copy; OK copies it
// into grid_admin.
#include <string>
#include <vector>

#include "shell/indicator_picker.h"
#include "shell/ui/shared_dialog.h"
#include "store/paint/t_s_grid_records.h"
#include "trend/grid_editor_model.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class Tf_grid_editor : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_grid_editor(QWidget* parent = nullptr);
    // FormShow for chart chart_index (mode 0 add, offering class_index; 1 modify).
    void start(int edit_mode, int chart_index, int class_index);

    const tgrid_item& chart_buffer() const { return chart_buffer_; }
    const std::string& current_code() const { return current_code_; }

private:
    // The handlers of its buttons, lists and ticks.
    void select_indicator();  // tv_zbClick
    void add_clicked();
    void modify_clicked();
    void delete_clicked();
    void clear_clicked();
    void move_clicked(int direction);
    void show_column();  // lb_gridClick
    void batch_add_clicked();
    void batch_features_clicked();
    void refresh_ranges_clicked();
    void save_sub_chart_clicked();
    void load_sub_chart_clicked();
    void wrap_indicator_clicked();  // "指标加工"
    void pick_indicator_clicked();  // "另选指标"
    void replacement_clicked();     // "编辑"
    void kind_clicked(int kind);
    void attribute_ticked();
    void replacement_ticked();
    void digits_ticked();

    void build();
    QGridLayout* make_chart_panel();
    QGroupBox* make_column_box();
    QGridLayout* make_list_panel();
    void confirm();
    // The editor's options; the value range is read by the caller.
    column_options options() const;
    // The value-range edits as numbers; a message and false when one holds no number.
    bool read_range(int32_t& low, int32_t& high) const;
    bool needs_instruction() const;
    int kind() const;
    void set_kind(int kind);
    void set_range_from_code(const std::string& code);
    void add_list_line(const titem_data_info& c);

    int edit_mode_ = 0;
    int chart_index_ = 0;
    tgrid_item chart_buffer_;
    std::string current_code_;
    std::vector<picker_indicator_set> sets_;

    QLineEdit* e_grid_mm_ = nullptr;
    QComboBox* cb_grid_class_ = nullptr;
    QTreeWidget* tv_zb_ = nullptr;
    QListWidget* lb_grid_ = nullptr;
    std::vector<QRadioButton*> kinds_;  // by kind 0..5
    QCheckBox* cb_tz_style_ = nullptr;
    QComboBox* combo_tz_style_ = nullptr;
    QCheckBox* cb_wz_replace_ = nullptr;
    QLineEdit* e_wz_replace_ = nullptr;
    QPushButton* b_wz_replace_ = nullptr;
    QCheckBox* cb_szws_ = nullptr;
    QComboBox* combo_szws_ = nullptr;
    QCheckBox* cb_showcyli_ = nullptr;
    QCheckBox* cb_vari_bgcolor_ = nullptr;
    QLineEdit* e_fbd_param_ = nullptr;
    QLineEdit* me_zbqzfrom_ = nullptr;
    QLineEdit* me_zbqzto_ = nullptr;
    QLineEdit* e_zb_mm_ = nullptr;
    QPlainTextEdit* m_zb_note_ = nullptr;
    QPushButton* b_zbjg_ = nullptr;
    QPushButton* b_nxzb_ = nullptr;
};
