#pragma once
// The "行列式" tab of the trend page: pages of number matrices painted over the draws, with the
// operations page (order, size, display, paging, matrix files) and the three filter pages that hand
// rows, columns, empty lines and line patterns to the combination window as conditions.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "trend/hns_dialogs.h"
#include "trend/hns_view.h"
#include "trend/ui/trend_tab.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class hns_image;

class hns_tab final : public QObject, public trend_tab {
    Q_OBJECT
public:
    explicit hns_tab(QWidget* parent);
    ~hns_tab() override;
    QWidget* widget() override { return root_; }

    void page_shown() override;
    void tab_shown() override;

    // What the tab shows (tests read it).
    const hns_view& view() const { return view_; }
    const hns_painted& painted() const { return painted_; }
    const hns_picks& picks() const { return picks_; }
    int32_t first_row() const { return cursor_.first_row(); }
    // A press on the image at (x, y): left toggles a number of the selection zone, right clears
    // the numbers 1..50.
    void press(int32_t x, int32_t y, bool right_button);

private:
    // ---- operations page ----
    QWidget* make_operations_page();
    QGroupBox* make_order_box(QWidget* page);
    QGroupBox* make_sizes_box(QWidget* page);
    QGroupBox* make_display_box(QWidget* page);
    QGroupBox* make_paging_box(QWidget* page);
    QGroupBox* make_files_box(QWidget* page);
    void cb_sortChange();
    void choose_preset(int columns, int rows);
    void rb_selfsizeClick();
    void custom_size_changed(bool columns_changed);
    void take_custom_size();
    bool load_matrix(const std::string& file);
    void rb_hns_dynamicClick();
    void rb_hns_staticClick();
    void dynamic_settings_changed();
    void cb_hns_whClick();
    void b_genrandsxClick();
    void b_saverandsxClick();
    void b_loadrandsxClick();
    void b_modrandsxClick();
    void go_to_issue();
    void show_size();
    void set_sort_text(const char* text);
    void repaint_page();
    hns_page_settings page_settings() const;
    int32_t page_size() const;

    // ---- filter pages ----
    QWidget* make_count_page();
    QWidget* make_formula_page(hns_formula_page page);
    void warn_unless_main_numbers();
    void b_dcfilterClick();
    void b_resetClick();
    void b_hns_glzsClick();
    hns_lines_ticked ticked() const;
    hns_formula_texts formula_of(hns_formula_page page) const;
    void formula_page_shown(hns_formula_page page);

    QWidget* root_;
    hns_image* i_hns;
    QTabWidget* pc_hns;
    // operations
    QComboBox* cb_sort;
    QRadioButton* rb_hns_static;
    QRadioButton* rb_hns_dynamic;
    QComboBox* combo_hns_dynamic;
    QSpinBox* e_hns_dynamic_qs;
    QComboBox* combo_hns_sort_sx;
    QLineEdit* e_hns_qm;
    QLineEdit* e_hns_c;
    QLineEdit* e_hns_r;
    std::vector<std::pair<QRadioButton*, std::pair<int, int>>> presets_;
    QRadioButton* rb_66;
    QRadioButton* rb_selfsize;
    QComboBox* cb_selfsize_col;
    QComboBox* cb_selfsize_row;
    QComboBox* cb_hns_showqs;
    QComboBox* cb_hns_x_count;
    QRadioButton* rb_xs_zh;
    QRadioButton* rb_xs_fh;
    QRadioButton* rb_xs_zfh;
    QCheckBox* cb_hns_wh;
    QLineEdit* e_hnsqs;
    QPushButton* b_genrandsx;
    // count page
    std::array<QCheckBox*, 11> cb_r{};
    std::array<QCheckBox*, 11> cb_c{};
    QLineEdit* e_chgs;
    QCheckBox* cb_hns_rc;
    QCheckBox* cb_onlyone;
    // formula pages: kind radios and the size edits
    std::array<std::array<QRadioButton*, 3>, 2> kind_{};
    std::array<QLineEdit*, 2> size_columns_{};
    std::array<QLineEdit*, 2> size_rows_{};

    hns_view view_{};
    hns_picks picks_{};
    hns_painted painted_{};
    hns_cursor cursor_{};
    std::array<std::string, 10> save_slot_names_ = hns_save_default_slot_names();
};
