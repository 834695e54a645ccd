#pragma once
// The controls of a kill-number tab, found by their object names: <prefix><tab><suffix>, as
// "cb_hmsh_qsq" is the start-issue box of 不定位杀号.
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <string>

#include "killplans/ui/plan_tab_panel.h"
#include "support/ui/find_child.h"

template <class T>
T* tab_control(const plan_tab_panel* p, const char* prefix, const char* suffix = "") {
    return child<T>(p, (prefix + std::string(kind_name(p->kind())) + suffix).c_str());
}
inline QTableView* grid_view(const plan_tab_panel* p) { return tab_control<QTableView>(p, "sg_"); }
inline QComboBox* start_issue_box(const plan_tab_panel* p) { return tab_control<QComboBox>(p, "cb_", "_qsq"); }
inline QComboBox* formula_count_box(const plan_tab_panel* p) { return tab_control<QComboBox>(p, "cb_", "_gsgs"); }
// "开始分析", or "产生指标杀值" on 自定义杀.
inline QPushButton* start_button(const plan_tab_panel* p) {
    return p->kind() == plan_kind::selfsh ? child<QPushButton>(p, "b_selfgs_gene")
                                          : tab_control<QPushButton>(p, "b_", "_start");
}
