#pragma once
// The value picker "取值选择": the values of a series in a check list, the automatic selection by
// tests, the typed list with its file, "扩展可选范围" and the filter assistant. One dialog serves every
// caller (also by value_choice_request for the lower layers) and keeps its tests between
// openings.
//   if (auto c = Tf_getchoiceextend_plus::run({.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183}))
//       keep(c->values, c->tolerance, c->name);
#include <array>
#include <optional>

#include "combination/value_choice.h"
#include "platform/ui/named_widgets.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class Tf_getchoiceextend_plus final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_getchoiceextend_plus(QWidget* owner = nullptr);

    // Modal; the chosen values, the range, the tolerance box and the name on OK, nothing on "取消".
    static std::optional<value_choice_result> run(const value_choice_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const value_choice_request& request);
    value_choice_result read() const { return model_.result(); }

    void build_tests();
    void connect_tests();
    void show_list();
    void show_ticks();
    void show_tests();
    void item_changed(QListWidgetItem* item);

    value_choice_model model_;

    QLineEdit* e_zbmm;
    QGroupBox* GroupBox15;
    QListWidget* CheckListBox1;
    QCheckBox* cb_selfzbrc;
    QPushButton* b_tjxz;
    switched_choice odd_even;         // cb_jo: rb_js, rb_os
    switched_choice prime_composite;  // cb_zh: rb_zs, rb_hs
    QCheckBox* cb_ws;
    QLineEdit* e_ws;
    std::array<QCheckBox*, 7> cb_ys{};                   // cb_c3ys .. cb_c9ys
    std::array<std::array<QCheckBox*, 9>, 7> cb_ys_r{};  // cb_c3y0 .. cb_c9y8
    QCheckBox* cb_change;
    QLineEdit* me_changefrom;
    QLineEdit* me_changeto;
    switched_choice rise_fall;  // cb_sj: rb_sj_s, rb_sj_j
    QCheckBox* cb_qzfw;
    QComboBox* me_qzfwfrom;
    QComboBox* me_qzfwto;
    QGroupBox* GroupBox7;
    QCheckBox* cb_textsr;
    QLineEdit* e_textsr;
    QPushButton* b_textsr_load;
    QPushButton* b_textsr_save;
    QPushButton* b_reset;
    QPushButton* b_allsel;
    QPushButton* b_allnotsel;
    QPushButton* b_reverse;
    QPushButton* b_extend_field;
    QPushButton* b_filterzs;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

// The one picker; its widgets are private (tests find them by object name).
Tf_getchoiceextend_plus* f_getchoiceextend_plus();
