#pragma once
// The tab "指标剖析" of the trend page: the indicator tree on the left and, on the right, the
// second analysis window (f_zbpxz_embedded), made once inside the panel p_zbpxz. A click on an
// indicator evaluates it over the draws and shows it there, in place.
#include <QWidget>

#include "trend/ui/indicator_tree_tab.h"
#include "trend/ui/trend_tab.h"

class QTreeWidget;

class ts_zbpxz final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit ts_zbpxz(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void tab_shown() override { ts_zbpxzShow(); }
    void settings_loaded() override { tree_.fill(); }
    void indicators_changed() override { tree_.fill(); }

private:
    // What the controls do, connected to them when the window is built.
    void ts_zbpxzShow();
    // Analyses the selected indicator, or the first when none is selected.
    void tv_zbpxzClick();

    void b_zbpxz_filterClick();

    QTreeWidget* tv_zbpxz;
    indicator_tree_choice tree_;
    QWidget* p_zbpxz;
};

void register_embedded_analysis_tab();
