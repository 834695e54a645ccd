#pragma once
// The content of the tab "自定义指标" (ts_zh_selfzb): the list lb_selfzb with its line hints, the
// buttons 添加 / 删除 / 修改 / 添加分组 and the menu "更多" (packing into a group, tolerance, the
// filter statistics' sort, clearing). A thin layer over custom_conditions.h and custom_groups.h.
#include <QWidget>

class QMenu;
class QPushButton;
class Tf_zh;
class condition_list_box;
class zh_model;

class custom_conditions_tab final : public QWidget {
    Q_OBJECT
public:
    custom_conditions_tab(Tf_zh& window, QWidget* parent);
    ~custom_conditions_tab() override;

private:
    void show_lines();

    Tf_zh& window_;
    zh_model& model_;
    int subscription_ = 0;
    condition_list_box* lb_selfzb;
    QPushButton* b_addselfzb;
    QPushButton* b_deleteselfzb;
    QPushButton* b_selfzb_modify;
    QPushButton* b_addfz;
    QPushButton* b_selfzb_moreoper;
    QMenu* pm_selfzb;
};
