#pragma once
// The tab "综合形态" (ts_zhxt) of the extra charts page: the pattern grid of every draw with the
// pattern choice, the divisor of "除 N 余数", "隐掉间隔数" and "尾号分析" below it.
#include <QWidget>
#include <array>

#include "charts/combined_pattern.h"
#include "charts/ui/moredb_tab.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableView;
class combined_pattern_model;

class zhxt_tab final : public QWidget, public moredb_tab {
    Q_OBJECT
public:
    explicit zhxt_tab(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void tab_shown() override { rebuild_zhxt(); }

    // Rebuilds the grid from the working draws; a divisor that is not a whole number of at least 1
    // is refused with a message and the grid stays as it was.
    void rebuild_zhxt();
    const combined_pattern_model& model() const { return *model_; }

private:
    pattern_kind chosen_kind() const;
    void cb_zhxt_cnysChange();

    QTableView* sg_zhxt;
    combined_pattern_model* model_;
    std::array<QRadioButton*, 8> kinds_{};  // in the order of pattern_kind
    QComboBox* cb_zhxt_cnys;
    QCheckBox* cb_zhxt_hide;
    QCheckBox* cb_zhxt_whfx;
};

// Registers the tab's content under "ts_zhxt".
void register_zhxt_tab();
