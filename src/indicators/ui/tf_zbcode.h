#pragma once
// The code dialog "指标操作" of the analysis window: the view's formula and name, "复制代码" to the
// clipboard, or "保存指标" into one of the user's own indicator sets.
//   if (const auto r = Tf_zbcode::run({.code = "zf(z_hz)", .name = "和值振幅", .set_names = names})) save(*r);
#include <optional>

#include "indicators/indicator_dialogs.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class Tf_zbcode final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbcode(QWidget* owner = nullptr);

    static std::optional<indicator_code_result> run(const indicator_code_request& request);

private:
    friend struct modal_call;
    void start(const indicator_code_request& request);
    indicator_code_result read() const;
    void b_okClick();
    void b_saveClick();

    QLineEdit* e_zb_code;
    QLineEdit* e_zb_name;
    QComboBox* cb_fz;
    QPushButton* b_ok;
    QPushButton* b_save;
    QPushButton* b_cancel;
};
