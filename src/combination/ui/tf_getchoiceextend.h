#pragma once
// The number chooser "取值选择" (f_getchoiceextend): 100 coloured buttons for the values 00..99, of
// which the caller's range is shown 20 to a row, the condition boxes below them and the button row.
//   if (const auto chosen = Tf_getchoiceextend::run(model.number_choice(zh_numbers::main_fixed)))
//       model.set_numbers(zh_numbers::main_fixed, *chosen);
#include <array>
#include <optional>

#include "combination/number_chooser.h"
#include "platform/ui/named_widgets.h"
#include "shell/ui/shared_dialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_getchoiceextend final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_getchoiceextend(QWidget* owner = nullptr);

    // Modal; the numbers whose buttons carry the chosen colour on "确定", nothing on "取消".
    static std::optional<number_choice_result> run(const number_choice_request& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void make_value_labels();
    void make_conditions_box();
    void make_operations_box();
    void connect_conditions();
    void connect_operations();
    void start(const number_choice_request& request);
    number_choice_result read() const { return model_.result(); }
    void place_controls();
    void refresh();
    void read_conditions();
    void run_guarded(void (number_chooser_model::*op)());

    number_chooser_model model_;
    std::array<QLabel*, number_chooser_model::button_count> value_labels{};
    QGroupBox* GroupBox1;
    switched_choice odd_even;         // cb_jo: rb_js, rb_os
    switched_choice prime_composite;  // cb_zh: rb_zs, rb_hs
    QCheckBox* cb_change;
    QLineEdit* me_changefrom;
    QLineEdit* me_changeto;
    std::array<QCheckBox*, 3> cb_remainder{};                  // cb_c3ys, cb_c4ys, cb_c5ys
    std::array<std::array<QCheckBox*, 5>, 3> cb_remainders{};  // cb_c3y0 ..
    QCheckBox* cb_qzfw;
    QLineEdit* me_qzfwfrom;
    QLineEdit* me_qzfwto;
    QCheckBox* cb_twojz;
    QLineEdit* me_twojzfrom;
    QLineEdit* me_twojzto;
    QPushButton* b_tjxz;
    QGroupBox* gb_oper;
    QPushButton* b_reset;
    QPushButton* b_allnotsel;
    QPushButton* b_reverse;
    QPushButton* b_allsel;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_filterzs;
};

// The one chooser; its widgets are private (tests find them by object name).
Tf_getchoiceextend* f_getchoiceextend();
