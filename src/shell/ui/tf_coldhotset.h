#pragma once
// The cold/hot dialog "冷热号设置": draws counted, cold limit and hot limit.
//   const auto rule = Tf_coldhotset::run({.caption = "红号冷温热设置", .rule = lwr_main_set});
//   if (rule) { lwr_main_set = *rule; save_lwrset(); }
#include <optional>

#include "shell/cold_hot_dialog.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;

class Tf_coldhotset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_coldhotset(QWidget* owner = nullptr);

    // Modal; the three values on "确定", nothing on "取消". A text that is no whole number raises
    // conversion_error once the window has closed.
    static std::optional<tlwr_rule> run(const cold_hot_request& request);

private:
    friend struct modal_call;
    void start(const cold_hot_request& request);
    tlwr_rule read() const;

    QLineEdit* e_qsfield;
    QLineEdit* e_cold;
    QLineEdit* e_hot;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

// The one dialog; its widgets are private (tests find them by object name).
Tf_coldhotset* f_coldhotset();
