#pragma once
// The dialog "对奖": an issue, whose draw fills the two number edits as soon as seven characters are
// typed, or the numbers typed directly.
//   if (const auto typed = Tf_checkreward::run({.main_mask = .., .extra_mask = .., ..}))
//       double_zone_page().Button14Click(typed->main, typed->extra);
#include <optional>
#include <string>

#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

struct check_reward_request {
    std::string main_mask;    // "!99-99-..;1;_" for k numbers
    std::string extra_mask;   // the same for m numbers
    std::string main_label;   // l_zh
    std::string extra_label;  // l_spec
};
struct check_reward_result {
    std::string main;   // e_zh
    std::string extra;  // e_spec
};

class Tf_checkreward final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_checkreward(QWidget* owner = nullptr);
    static std::optional<check_reward_result> run(const check_reward_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const check_reward_request& request);
    check_reward_result read() const;
    void me_qsChange();

    QLineEdit* me_qs;
    QLabel* l_zh;
    QLineEdit* e_zh;
    QLabel* l_spec;
    QLineEdit* e_spec;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
