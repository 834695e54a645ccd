#pragma once
// The page "追号攻略" (f_zhgl) with its tab "搜索计划": the plan items on the left, the evaluation
// text in the middle, the plan's bet list on the right and the parameters below. Every parameter
// change runs the search-plan engine (prediction/search_plan_engine.h) on the selected item.
//
// The bet panel on the right shows the plan's bet list (prediction/search_plan_bet_list.h), made
// after every completed run (b_yctozhClick through search_plan_bet_step()); its button opens the
// menu pm_result. "更多操作" opens the menu pm.
#include <QWidget>
#include <optional>
#include <string>

#include "prediction/search_plan_engine.h"
#include "shell/page_broadcaster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;

class Tf_zhgl final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_zhgl(QWidget* owner = nullptr);
    ~Tf_zhgl() override;

    void handle_message(int message) override;

    // The controls as the engine reads them.
    search_plan_controls controls() const;
    // Copies the selected item into the controls, its handlers detached; nothing without one.
    void show_plan_item();
    // Runs the engine and shows its text; errors are shown and end the run.
    void run_search_plan();

    // The bet list: shown in the panel's layout with its count, and read back by the read rule.
    void show_bet_list(const std::vector<std::string>& bets);
    std::vector<std::string> read_bet_memo() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the controls do, connected to them when the window is built.
    void ts_ssjhShow();
    void wm_lottery_changed();
    void lb_ssjh_item_styleClick();
    void b_ssjh_applyClick();
    void combo_ssjh_faChange();
    void e_ssjh_qsKeyUp();
    void b_ssjh_randClick();
    void b_ssjh_searchClick();
    void b_ssjh_editorClick();
    void b_ssjh_loadgsClick();
    void b_ssjh_savegsClick();
    void b_ssjh_scwzClick();
    void cb_ssjh_getzhClick();
    void e_ssjh_fix_qsqClick();
    // The up-down of 初始时运算期数: the fixed start becomes the first of the last q draws, then a run.
    void ud_ssjh_qsMouseDown();
    // 预测形成组号: the prediction of the last run as the bet list (prediction/search_plan_bets.h).
    void b_yctozhClick();
    // 预测转至过滤: the prediction of the last run as one condition of the combination window.
    void b_condClick();
    // 更多操作 and its menu pm: the plan items to and from a configuration file (plan_config_file.h).
    void b_ssjh_moreMouseDown();
    void n_ssjh_save_setClick();
    void n_ssjh_load_setClick();
    void BitBtn1MouseDown();
    void n_dtozClick();
    void n_copyzhClick();
    void n_savezhClick();
    void n_loadzhClick();
    void n_printzhClick();
    void n_zq_lczhClick();
    void n_zq_clearzhClick();
    void n_jqysClick();

    void build();
    // The builders of build(), one panel each, in the order the widgets are made.
    void make_plan_splitter();
    void make_bet_panel();
    void make_bet_menu();
    void make_parameters_box();
    QHBoxLayout* make_parameters_row();
    QHBoxLayout* make_options_row();
    QHBoxLayout* make_formula_row();
    QHBoxLayout* make_buttons_row();
    void connect_handlers();
    void fill_item_list();
    int selected_item() const;
    // The item type of the selected item; nothing without one.
    std::optional<std::string> selected_item_type() const;
    // True with an item selected; otherwise says that there is none.
    bool has_item_or_say() const;
    void show_lines(const std::vector<std::string>& lines);
    void apply_bet_panel();

    QTabWidget* pc_zhgl;
    QWidget* ts_ssjh;
    QSplitter* p_ssjh;
    QListWidget* lb_ssjh_item_style;
    QPlainTextEdit* m_ssjh;
    QWidget* p_zh_result;
    QPlainTextEdit* m_zh_result;
    QLabel* l_zh_count;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox1;
    QComboBox* combo_ssjh_style;
    QComboBox* combo_ssjh_fa;
    QLineEdit* e_ssjh_qs;
    QCheckBox* cb_ssjh_fix_qsq;
    QLineEdit* e_ssjh_fix_qsq;
    QLineEdit* e_ssjh_hmgs;
    QLineEdit* e_ssjh_zq;
    QWidget* ud_ssjh_qs;
    QWidget* ud_ssjh_hmgs;
    QWidget* ud_ssjh_zq;
    QCheckBox* cb_ssjh_sort;
    QCheckBox* cb_ssjh_nolong;
    QCheckBox* cb_ssjh_getzh;
    QLineEdit* e_ssjh_gs;
    QPushButton* b_ssjh_apply;
    QPushButton* b_ssjh_editor;
    QPushButton* b_ssjh_savegs;
    QPushButton* b_ssjh_loadgs;
    QPushButton* b_ssjh_search;
    QPushButton* b_ssjh_rand;
    QPushButton* b_ssjh_scwz;
    QPushButton* b_cond;
    QPushButton* b_ssjh_more;
    QMenu* pm_result;
    QMenu* pm;

    bool showing_item_ = false;  // the controls are being set: their handlers stay quiet
};

// The page, its dialogs and their requests: install_prediction() (prediction/ui/install.cpp).
