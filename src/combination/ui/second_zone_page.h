#pragma once
// The page "副区过滤" (ts_fqgl) of the combination window: the five built-in conditions, the custom
// list, the total tolerance, the optional and fixed numbers, and the pair grid with its menu, over
// sub_page().
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Tf_zh;
class zh_model;

class second_zone_page final : public QWidget {
    Q_OBJECT
public:
    second_zone_page(Tf_zh& window, QWidget* parent);
    ~second_zone_page() override;
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read_controls();
    // The optional and fixed numbers' memos, which other windows also fill.
    void show_number_memos();
    QWidget* make_conditions();
    QWidget* make_grid();
    int32_t selected_row() const;
    // The pair editor of the shared draw editor: the second-zone edit alone.
    std::optional<std::string> edit_pair(const std::string& caption, const std::string& text);

    Tf_zh& window_;
    zh_model& model_;  // outlives the window, which frees the page
    int subscription_ = 0;
    std::array<QCheckBox*, 5> cond_on{};
    std::array<QLineEdit*, 5> cond_edit{};
    std::array<QPushButton*, 5> cond_button{};
    std::array<QCheckBox*, 5> cond_rc{};
    QCheckBox* cb_fqgl_rcnum;
    QComboBox* combo_fqgl_rcnum_from;
    QComboBox* combo_fqgl_rcnum_to;
    QPlainTextEdit* m_fqkxhm;
    QPlainTextEdit* m_fqdm;
    QListWidget* lb_fqgl_selfzb;
    QTableView* sg_fqresult;
    QLabel* l_fqgl_tzresult;
    QMenu* pm_fqgl_result;
};
