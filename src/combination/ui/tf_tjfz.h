#pragma once
// The group dialog "条件分组" (f_tjfz): the members of the group being built, its name, its range
// 本级容错, 保留/滤除 and "是否参与总容错", with the .fz file and the studies in the analysis
// window. One dialog serves every opener and keeps its range and 保留/滤除 between uses.
//   if (auto s = Tf_tjfz::run({.lines = lines})) buildcombinecond(w, n, *s);
#include <optional>

#include "combination/group_dialog.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

class Tf_tjfz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_tjfz(QWidget* owner = nullptr);

    // Modal; the settings on OK with at least one member (in cond_group_members), else nothing.
    static std::optional<group_settings> run(const group_dialog_request& request);

private:
    friend struct modal_call;
    void start(const group_dialog_request& request);
    group_settings read() const { return model_.result(); }
    void show_state();
    void show_members();
    std::vector<int> selected_lines() const;
    template <class Step>
    void act(Step step);

    group_dialog_model model_;

    QLineEdit* e_fzcaption;
    QListWidget* lb_tjfz;
    QLabel* l_count_pre;
    QLabel* l_count;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_allrc;
    QPushButton* b_allnorc;
    QPushButton* b_advance;
    QMenu* pm1;
    QSpinBox* e_rcfrom;
    QSpinBox* e_rcto;
    QPushButton* b_historyrorw;
    QRadioButton* rb_retain;
    QRadioButton* rb_exclude;
    QCheckBox* cb_rc;
    QPushButton* b_save;
    QPushButton* b_load;
    QPushButton* Button1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

// The one dialog; its widgets are private (tests find them by object name).
Tf_tjfz* f_tjfz();
