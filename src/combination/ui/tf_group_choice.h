#pragma once
// The number-group dialog "出号设置" (Tf_selfcond) and the tail-group dialog "尾号设置" (Tf_wsset):
// the numbers (or digits) and the hit counts as check lists, the tolerance box, for tails
// "重复号码不累加", select all/none/invert, the filter assistant and "确定", which refuses an
// empty choice. One dialog of each kind serves every opener.
//   if (auto c = Tf_selfcond::run({})) add(c->numbers, c->hit_counts, c->tolerance);
#include <optional>

#include "combination/group_choice.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class group_choice_dialog : public shared_dialog {
    Q_OBJECT
protected:
    group_choice_dialog(group_kind kind, QWidget* owner);

private:
    friend struct modal_call;
    void start(const group_choice_request& request);
    group_choice read() const { return model_.result(); }
    void show_lists();
    void show_ticks();
    void fit(QListWidget* list, int columns, int cell_width);

    group_choice_model model_;

    QLabel* Label6;
    QListWidget* numbers_;  // clb_selfcond / cb1
    QLabel* label_choosegs;
    QListWidget* clb_gs;
    QCheckBox* tolerance_;  // cb_selfcondrc / cb_selfcond_ws_rc
    QCheckBox* cb_onlyone;
    QPushButton* b_selall;
    QPushButton* b_allnot;
    QPushButton* b_reverse;
    QPushButton* b_filterzs;
    QPushButton* b_reset;
    QPushButton* b_ok;
    QPushButton* Button1;
};

class Tf_selfcond final : public group_choice_dialog {
public:
    explicit Tf_selfcond(QWidget* owner = nullptr) : group_choice_dialog(group_kind::number_group, owner) {}
    static std::optional<group_choice> run(const group_choice_request& request) {
        return modal_call::run<Tf_selfcond>(request);
    }
};

class Tf_wsset final : public group_choice_dialog {
public:
    explicit Tf_wsset(QWidget* owner = nullptr) : group_choice_dialog(group_kind::tail_group, owner) {}
    static std::optional<group_choice> run(const group_choice_request& request) {
        return modal_call::run<Tf_wsset>(request);
    }
};

// The one dialog of each kind; their widgets are private (tests find them by object name).
Tf_selfcond* f_selfcond();
Tf_wsset* f_wsset();
