#pragma once
// The one-line edit "修改": a label and a line of text.
//   const auto name = Tf_edit::run({.label = "警报条件的名称：", .text = old});
#include <optional>
#include <string>

#include "shell/alarm_dialogs.h"
#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Tf_edit final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_edit(QWidget* owner = nullptr);
    // Modal; the edited text on OK.
    static std::optional<std::string> run(const line_edit_request& request);

private:
    friend struct modal_call;
    void start(const line_edit_request& request);
    std::string read() const;

    QLabel* label1;
    QLineEdit* edit1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

Tf_edit* f_edit();
