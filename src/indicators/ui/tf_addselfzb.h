#pragma once
// The custom-indicator dialog "添加自定义指标" / "修改自定义指标": a formula (typed or built in
// "辅助输入") and a name. "确定" refuses a formula that fails the text check or does not compile.
//   if (const auto r = Tf_addselfzb::run({.caption = "添加自定义指标"})) add(r->formula, r->name);
#include <optional>

#include "indicators/formula_input.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;

class Tf_addselfzb final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_addselfzb(QWidget* owner = nullptr);

    static std::optional<custom_indicator_result> run(const custom_indicator_request& request);

private:
    friend struct modal_call;
    void start(const custom_indicator_request& request);
    custom_indicator_result read() const;
    void show_fields();
    void b_fzsrClick();
    void b_okClick();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* b_fzsr;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    custom_indicator_model model_;
    std::optional<custom_indicator_result> result_;
};
