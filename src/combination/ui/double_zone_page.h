#pragma once
// The page "双区匹配" (ts_sqzh) of the combination window: the double-zone grid with its menu, the
// matching style and its button, the prize check, the printout and the random bets, over
// double_zone_page().
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class Tf_zh;

class double_zone_view final : public QWidget {
    Q_OBJECT
public:
    double_zone_view(Tf_zh& window, QWidget* parent);
    void refresh();

private:
    int32_t selected_row() const;
    void add_row();
    void modify_row();
    void check_prizes();

    Tf_zh& window_;
    QTableView* sg_sqzh;
    QPlainTextEdit* m_reward;
    QLabel* l_sqzh_zs;
    QComboBox* cb_sqzh_style;
    QLineEdit* me_zh_jxzh;
    QMenu* pm_sqgl;
};
