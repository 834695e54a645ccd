#pragma once
// The content of the tabs "出号设置" (ts_zh_selfcond) and "尾号设置" (ts_zh_selfcond_ws): the list
// with its line hints, the buttons 增加 / 删除 / 修改, the text-list buttons (provided by the piece
// that reads and writes those files, through the window's commands), and the menu "更多"
// (packing into a group, tolerance, clearing). A thin layer over group_conditions.h.
#include <QWidget>

#include "combination/group_test.h"

class QMenu;
class Tf_zh;
class condition_list_box;
class zh_model;

class group_conditions_tab final : public QWidget {
    Q_OBJECT
public:
    group_conditions_tab(Tf_zh& window, group_kind kind, QWidget* parent);
    ~group_conditions_tab() override;

private:
    void show_lines();

    Tf_zh& window_;
    zh_model& model_;
    group_kind kind_;
    int subscription_ = 0;
    condition_list_box* list_;  // lb_selfcond / lb_wsset
    QMenu* menu_;               // pm_selfcond / pm_chset
};
