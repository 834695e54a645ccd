#pragma once
// "方案综合": the plans of one plan type side by side. The tab "方案比较" evaluates every plan in
// use at one issue (its list, count and hits, and their union "方案组合"); the tab "方案组合"
// runs them over the draws from a start issue to the prediction row, a job on all cores with a
// progress bar. Formula count and list order are the same on both tabs; the plans in use are
// chosen in "方案组合设置". The logic is plan_synthesis.h; this window only shows it.
#include <QWidget>
#include <string>
#include <vector>

#include "killplans/plan_synthesis.h"
#include "platform/xlsx_writer.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class Tf_tdsh;

class Tf_fazh final : public QWidget {
    Q_OBJECT
public:
    explicit Tf_fazh(QWidget* parent = nullptr);

    // The one window, made on first use and owned by the main window: it stays above it, also
    // while a dialog of its own is open.
    static Tf_fazh& instance();
    // The plans page's "方案综合": placed at top 30 with the page's left, width and height, the
    // custom-kill indicator taken from the page, shown.
    static void open_from(Tf_tdsh& page);

    // The indicator that 自定义杀号 offers (empty: the type cannot be chosen).
    void set_custom_indicator(const std::string& code);
    // The issue lists of both tabs from work_set, then the active tab rebuilt.
    void form_show();
    void build_comparison();
    void build_combination();
    // The plans in use after the selection dialog (tests set the selection directly).
    synthesis_plan_selection& plan_selection() { return selection_; }
    void plan_selection_changed();

    // What "导出数据至excel" writes.
    xlsx_sheet comparison_export() const;
    xlsx_sheet combination_export(bool all) const;

protected:
    // Esc closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A tab of the page (ts_<tab_name>) with its grid (sg_<tab_name>) over the group box, which
    // comes back; the box's five buttons go into `buttons`, connected.
    QGroupBox* make_tab(const char* caption, const std::string& tab_name, const char* excel_name, QWidget*& page,
                        QTableWidget*& grid, QHBoxLayout* buttons);
    void make_comparison_tab();
    void make_combination_tab();
    void connect_controls();
    // The type combo's change: N, the indicator controls, the formula counts; false when type 3
    // fell back to type 0 (already rebuilt).
    bool style_changed(QComboBox* style, QComboBox* count, bool comparison);
    std::optional<synthesis_settings> settings_of(QComboBox* style, QComboBox* count, QComboBox* order) const;
    void analysed_issue_changed();
    void apply_widths();
    void open_selection_dialog(bool comparison);
    void transfer_indicator(QComboBox* style, QLineEdit* indicator);
    static void export_sheet(const xlsx_sheet& sheet);
    // "导出数据至excel" of the comparison or the combination tab.
    void export_tab(bool comparison);

    QTabWidget* PageControl1;
    QWidget* ts_fabj;
    QWidget* ts_fazh;
    QTableWidget* sg_fabj;
    QComboBox* cb_fabj_ycq;
    QLineEdit* e_fabj_ycq;
    QComboBox* cb_fabj_gsgs;
    QComboBox* cb_fabj_style;
    QComboBox* cb_fabj_lbxs;
    QLabel* l_fabj_zbm;
    QLineEdit* e_fabj_zbm;
    QLabel* l_fabj_zbz;
    QLineEdit* e_fabj_zbz;
    QTableWidget* sg_fazh;
    QComboBox* cb_fazh_qsq;
    QComboBox* cb_fazh_gsgs;
    QComboBox* cb_fazh_lbxs;
    QComboBox* cb_fazh_style;
    QLabel* l_fazh_zbm;
    QLineEdit* e_fazh_zbm;
    QComboBox* cb_fazh_width;
    QComboBox* cb_fazh_lastwidth;

    synthesis_plan_selection selection_;
    std::vector<int> plan_order_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::string analysed_numbers_;  // what the comparison's hits are painted against
    bool comparison_forecast_ = true;
};
