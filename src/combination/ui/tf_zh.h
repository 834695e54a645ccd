#pragma once
// The combination window "vava" (f_zh): a page of the main window with the main-zone filter page
// "投注过滤" (its condition sub-tabs, the options, the filter buttons and the bet grid with its
// pages) and the second-zone pages. A thin layer over zh_window_model(): every control's click
// goes to the model, and the controls redraw when the model says what changed. The sub-tabs and
// the second-zone pages take the widgets that later pieces register (zh_frame_registry.h).
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "combination/zh_frame_table.h"
#include "shell/page_broadcaster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class bet_grid_model;
class zh_model;

class Tf_zh final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_zh(QWidget* owner = nullptr);
    ~Tf_zh() override;

    void handle_message(int message) override;
    zh_model& model() const { return model_; }

    // The operations other windows call, as the window offers them.
    void resetallcond();
    void showzhpage();
    void clear_zh_results();
    void n_zq_clearzhClick();

    // The selected row of the bet grid, 1-based as the grid counts its data rows; 0 for none.
    int selected_grid_row() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* make_filter_page();
    QWidget* make_options();
    QWidget* make_bet_list();
    QMenu* make_menu(const char* name, const std::vector<zh_menu_entry>& entries);
    void fill_tab(QWidget* page, const QString& name);
    // The page a registered tab widget was put on, by tab name ("ts_zh_selfzb"); nullptr for none.
    QWidget* tab_page(const QString& name) const;
    void run_command(zh_command_id id);
    void refresh(unsigned changes);
    void refresh_controls();
    void refresh_tabs();
    void refresh_bets();
    void size_bet_columns();
    void read_controls();

    zh_model& model_;
    int subscription_ = 0;
    std::map<QString, QWidget*> tab_pages_;  // every tab's page by tab name

    QTabWidget* p_hmzh;
    QWidget* ts_zqgl;
    QWidget* ts_lhgl;
    QWidget* ts_fqgl;
    QWidget* ts_sqzh;
    QTabWidget* PageControl2;
    QPlainTextEdit* m_zqkxhm;
    QPushButton* b_zqkxhm;
    QPlainTextEdit* m_zqdm;
    QPushButton* b_zqdm;
    QComboBox* cb_glqh;
    QGroupBox* gb_zhstyle;  // 组号类型
    QRadioButton* rb_cgzh;
    QRadioButton* rb_jxzh;
    QLineEdit* me_jxzh;
    QRadioButton* rb_xzjz;
    QComboBox* cb_xzjz;
    QGroupBox* gb_tzstyle;  // 投注类型, never shown
    QCheckBox* cb_nothistory;
    QCheckBox* cb_notequaldist;
    QCheckBox* cb_specnext;
    QCheckBox* cb_rcnumlimit;
    QComboBox* combo_rcnum_from;
    QComboBox* combo_rcnum_to;
    QPushButton* b_filter;
    QPushButton* b_contfilter;
    QPushButton* b_xzsgl;
    QPushButton* b_gl;
    QLabel* l_zhgl_tzresult;
    QPushButton* b_result;
    QTableView* sg_zqresult;
    bet_grid_model* grid_model;
    QLabel* l_zh_pageinfo;
    QPushButton* b_zh_firstpage;
    QPushButton* b_zh_priorpage;
    QPushButton* b_zh_nextpage;
    QPushButton* b_zh_lastpage;
    QMenu* pm_gl;
    QMenu* pm_result;
};
