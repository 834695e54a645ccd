#pragma once
// The indicator-value picker "取值": one tick box per value in three columns, the name, the
// tolerance box "容错" and the filter assistant "过滤助手".
//   const auto picked = Tf_xtqz::run({.values = {"0", "1", "2"}, .formula = "z_jsgs", .name = "奇数个数"});
//   if (picked) add_condition(picked->ticked, picked->name, picked->tolerance);
#include <optional>

#include "shell/ui/shared_dialog.h"
#include "shell/value_picker.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class Tf_xtqz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_xtqz(QWidget* owner = nullptr);

    // Modal; the ticked items, the name and the tolerance box on OK, nothing on "返回".
    static std::optional<value_pick_result> run(const value_pick_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const value_pick_request& request);
    value_pick_result read() const { return model_.result(); }
    void show_ticks();
    void item_changed(QListWidgetItem* item);
    void b_glzsClick();

    QListWidget* cb_xtqz;
    QLineEdit* e_zbmm;
    QCheckBox* cb_xtqz_rc;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_all;
    QPushButton* b_allnot;
    QPushButton* b_reverse;
    QPushButton* b_glzs;
    value_picker_model model_;
};

// The one picker; its widgets are private (tests find them by object name).
Tf_xtqz* f_xtqz();
