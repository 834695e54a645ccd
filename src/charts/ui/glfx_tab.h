#pragma once
// The tab "关联分析" (ts_glfx) of the extra charts page: the draws that meet the conditions (numbers
// at positions, the last digit, up to three indicators restricted to chosen values) beside
// the draws that followed them; a double click on a column opens the analysis window on it, a
// button exports the next draws, and "关联统计" counts what follows the same number group.
#include <QWidget>
#include <array>
#include <optional>

#include "charts/association_stats.h"
#include "charts/ui/moredb_tab.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class association_grid_model;

class glfx_tab final : public QWidget, public moredb_tab {
    Q_OBJECT
public:
    glfx_tab(QWidget* parent, moredb_tab_context& context);

    QWidget* widget() override { return this; }
    void tab_shown() override { rebuild_glfx(); }

    // Rebuilds the grid from the conditions; a combo that is neither "all" nor a number, or an
    // indicator in use that does not compile, is refused with a message and the grid stays.
    void rebuild_glfx();
    const association_grid_model& model() const { return *model_; }
    // The group "关联统计" opens on; none while a combo is not acceptable.
    std::optional<association_group> association_group_of_combos() const;

private:
    // The handlers of the grid and the buttons, as the user's double click and presses run them.
    void sg_glfxDblClick(int column);
    void b_glfx_next_dcClick();
    void b_glfx_tjClick();
    void choose_indicator(int k);
    void choose_values(int k);
    void b_glfx_okClick();

    void set_up_grid();
    QGroupBox* make_conditions_box();
    void add_indicator_row(int k, QGroupBox* conditions, QGridLayout* cgrid);
    QGroupBox* make_next_period_box();
    void indicator_ticked(int k);

    moredb_tab_context& context_;
    QTableView* sg_glfx;
    association_grid_model* model_;
    std::array<QComboBox*, 7> positions_{};
    QCheckBox* cb_glfx_bdw;
    QComboBox* cb_glfx_qhw;
    QPushButton* b_glfx_tj;
    std::array<QCheckBox*, 3> ticks_{};
    std::array<QLineEdit*, 3> choices_{};
    std::array<QPushButton*, 3> choice_buttons_{};
    std::array<QLineEdit*, 3> values_{};
    std::array<QPushButton*, 3> value_buttons_{};
    QLabel* l_glfx;
};

// Registers the tab's content under "ts_glfx".
void register_glfx_tab();
