#pragma once
// The filter options "过滤设置" of the analysis window's filter export: the value range and the
// rising/falling, odd/even and prime/composite filters, and the tolerance flag.
//   if (const auto o = Tf_filter_zbpxz::run({"3", "28"})) export_values(*o);
#include <optional>

#include "indicators/indicator_dialogs.h"
#include "platform/ui/named_widgets.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_filter_zbpxz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_filter_zbpxz(QWidget* owner = nullptr);

    static std::optional<analysis_filter_settings> run(const filter_options_request& request);

private:
    friend struct modal_call;
    void start(const filter_options_request& request);
    analysis_filter_settings read() const;
    void enable_pairs();

    QLineEdit* me_qzfwfrom;
    QLineEdit* me_qzfwto;
    switched_choice updown;           // cb_updown: rb_up, rb_down
    switched_choice odd_even;         // cb_jo: rb_js, rb_os
    switched_choice prime_composite;  // cb_zh: rb_zs, rb_hs
    QCheckBox* cb_rc;
    QPushButton* b_zqgl;
    QPushButton* b_cancel;
};
