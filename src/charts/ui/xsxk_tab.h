#pragma once
// The tab "相生相克" (ts_xsxk) of the extra charts page: the pair counts of the main numbers over
// the newest draws or a range of issues, the 相生 and 相克 lists, and "过滤条件", which opens the
// combination window's number-group dialog.
#include <QWidget>

#include "charts/ui/moredb_tab.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;
class QVBoxLayout;
class pair_grid_model;

class xsxk_tab final : public QWidget, public moredb_tab {
    Q_OBJECT
public:
    xsxk_tab(QWidget* parent, moredb_tab_context& context);

    QWidget* widget() override { return this; }
    void tab_shown() override;
    // Refills both issue combos: every issue in ascending order; "from" on the 100th issue before
    // the end (the first of fewer), "to" on the last.
    void draws_changed() override;

    // Rebuilds the counts, the grid and the lists; a combo text that is not a number is refused
    // with a message and everything stays as it was.
    void rebuild_xsxk();
    const pair_grid_model& model() const { return *model_; }
    // How many rebuilds ran (each user step may run two, as the scroll bar's handler rebuilds too).
    int rebuild_count() const { return rebuilds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_up_grid();
    QWidget* make_side_panel();
    void add_range_rows(QWidget* panel, QVBoxLayout* side);
    void add_threshold_rows(QWidget* panel, QVBoxLayout* side);
    QGroupBox* make_lists_box(QWidget* panel);
    void connect_controls();
    void set_window_position_from_combo();
    void sb_xsxkChange(int position);
    void rb_xsxk_nearqsClick();
    void rb_xsxk_selfClick();
    void show_range_size();

    moredb_tab_context& context_;
    QTableView* sg_xsxk;
    pair_grid_model* model_;
    QRadioButton* rb_xsxk_nearqs;
    QComboBox* combo_xsxk_nearqs;
    QLabel* Label26;
    QScrollBar* sb_xsxk;
    QRadioButton* rb_xsxk_self;
    QComboBox* cb_xsxk_from;
    QComboBox* cb_xsxk_to;
    QLabel* l_xsxk;
    QComboBox* cb_xsxk_xs;
    QComboBox* cb_xsxk_xk;
    QLabel* l_xsxk_xs;
    QLabel* l_xsxk_xk;
    QListWidget* lb_xsxk_xs;
    QListWidget* lb_xsxk_xk;
    QPushButton* b_moredb_xsxk;
    int rebuilds_ = 0;
};

// Registers the tab's content under "ts_xsxk".
void register_xsxk_tab();
