#pragma once
// The page "蓝号过滤" (ts_lhgl) of the combination window: the 13 built-in conditions with their
// 容错 boxes, the custom-indicator list, the total tolerance, the result list with its editor and
// forecast menu, and the condition-file buttons, over blue_page().
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class Tf_zh;
class zh_model;

class blue_filter_page final : public QWidget {
    Q_OBJECT
public:
    blue_filter_page(Tf_zh& window, QWidget* parent);
    ~blue_filter_page() override;

    // The controls from the page's state and lists.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void read_controls();
    // The result list and its label, which other windows also fill.
    void show_results();
    QWidget* make_conditions();
    QWidget* make_results();

    Tf_zh& window_;
    std::array<QCheckBox*, 3> choice_on{};
    std::array<QComboBox*, 3> choice_combo{};
    std::array<QCheckBox*, 3> choice_rc{};
    std::array<QCheckBox*, 5> set_on{};
    std::array<QLineEdit*, 5> set_edit{};
    std::array<QPushButton*, 5> set_button{};
    std::array<QCheckBox*, 5> set_rc{};
    std::array<QCheckBox*, 5> mean_on{};
    std::array<QLineEdit*, 5> mean_from{};
    std::array<QLineEdit*, 5> mean_to{};
    std::array<QCheckBox*, 5> mean_rc{};
    QCheckBox* cb_bluercnum;
    QComboBox* combo_bluercnum_from;
    QComboBox* combo_bluercnum_to;
    QListWidget* lb_lhgl_selfzb;
    QListWidget* lb_bluefilter;
    QLabel* l_lhgl_tzresult;
    QComboBox* cb_spec_add;
    QMenu* pm_lhgl_result;
    zh_model& model_;  // outlives the window, which frees the page
    int subscription_ = 0;
};
