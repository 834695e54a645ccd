#pragma once
// The tabs "魔力断组" (ts_dz) and "魔力胆组" (ts_mldz) of the prediction page: the start issue, the
// scheme range (and for 胆组 the group size) at the bottom, the result grid above. One widget serves
// both; the kind picks the analysis, the controls and the object names. Tests create it alone.
#include <QWidget>
#include <cstdint>

#include "prediction/magic_groups.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
struct magic_grid_row;
template <class Row>
class value_table_model;

enum class magic_groups_kind { split, fixed };

class magic_groups_tab final : public QWidget {
    Q_OBJECT
public:
    magic_groups_tab(magic_groups_kind kind, QWidget* parent = nullptr);

    // The start issues: every draw, the one 100 before the newest selected (the first with fewer).
    void draws_changed();

    // 开始分析; the page runs it too as the tab shows.
    void startClick();

    const magic_group_result& last_result() const { return result_; }
    magic_groups_kind kind() const { return kind_; }
    int32_t popup_col = -1;
    int32_t popup_row = -1;
    // The analysis settings as the controls stand: start issue, scheme range, 胆组 size and
    // 重复号不累加.
    magic_group_options options() const;
    // The page's bar that follows the analysis; none (the default) when the tab stands alone.
    void set_progress_bar(QProgressBar* bar) { progress = bar; }

signals:
    // 形成条件组: the forecast groups into a condition group.
    void conditions_requested();
    // 当前方案形成条件: the scheme under the last right click into a single condition.
    void condition_requested(int32_t col);

private:
    // What the controls do, connected to them when the window is built.
    void history_rcClick();
    // 当前列数据分析 (胆组) on the column of the last right click.
    void sjfxClick();

    void set_results_enabled(bool on);

    magic_groups_kind kind_;
    magic_group_result result_;
    QTableView* grid;
    value_table_model<magic_grid_row>* grid_model;
    QComboBox* qsq;
    QComboBox* faz_from;
    QComboBox* faz_to;
    QComboBox* dzgs = nullptr;     // 胆组 only
    QCheckBox* onlyone = nullptr;  // 胆组 only, hidden
    QPushButton* start;
    QPushButton* tjz;
    QPushButton* history_rc;
    QPushButton* dtj;
    QMenu* popup;
    QAction* n_tj;
    QAction* n_sjfx = nullptr;  // 胆组 only
    QProgressBar* progress = nullptr;
};
