#pragma once
// The "转换法杀值" tab of the trend page: the conversion table of an indicator ("转换表") with its
// column actions, and the kill values derived from the conversions ("转换法杀值").
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "trend/conversions.h"
#include "trend/ui/trend_tab.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class zhb_kill_model;
class zhb_table_model;

class zhb_tab final : public QObject, public trend_tab {
    Q_OBJECT
public:
    explicit zhb_tab(QWidget* parent);
    ~zhb_tab() override;
    QWidget* widget() override { return root_; }

    void tab_shown() override;
    void refresh_after_draws() override;
    void draws_changed() override;

private:
    // What the controls do, connected to them when the window is built.
    // "开始转换" and "开始计算" (tests click the buttons; the page calls these after new draws).
    void b_zhb1_refreshClick();
    void b_zhbsz_startClick();

    QWidget* make_table_page();
    QWidget* make_kill_page();
    void choose_indicator(QLineEdit* edit, bool rebuild);
    void b_zhb1_jsClick();
    void b_zhb1_dcClick();
    void b_zhb1_zbpxClick();
    void b_zhb1_filterClick();
    void Button7Click();
    // The draws before the chosen issue of combo_zhb_dyz_qs, as the last position (0-based).
    int32_t chosen_last_position() const;
    int32_t chosen_column() const;

    QWidget* root_;
    QTabWidget* pc_zhb;
    // conversion table
    QLineEdit* cb_zhb1_zb;
    QComboBox* cb_zhb1_dc;
    QPushButton* b_zhb1_dc;
    QPushButton* b_zhb1_zbpx;
    QPushButton* b_zhb1_js;
    QPushButton* b_zhb1_filter;
    QComboBox* combo_zhb_dyz_qs;
    QPlainTextEdit* m_zhb_dyz;
    QTableView* sg_zhb1;
    zhb_table_model* model_;
    // kill values
    QLineEdit* cb_zhb1sh_zb;
    QComboBox* cb_zhb1sh_param1;
    QComboBox* cb_zhb1sh_param2;
    QComboBox* cb_zhs_qs;
    QComboBox* cb_zhb1sh_shwidth;
    QProgressBar* pb_zhb1sh;
    QTableView* sg_shaccozhb1;
    zhb_kill_model* kill_model_;

    conversion_table table_{};
    std::string table_name_{};
    std::string table_code_{};
};
