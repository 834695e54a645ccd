#pragma once
// The compound dialog "条件复合": the chosen alarms, and / or / exclusive or, and the new name.
//   const auto choice = Tf_tjfh::run({.captions = {"A", "B"}});
#include <optional>

#include "shell/alarm_dialogs.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tf_tjfh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_tjfh(QWidget* owner = nullptr);
    // Modal; the relation and the typed name on OK.
    static std::optional<compound_choice> run(const compound_request& request);

private:
    friend struct modal_call;
    void start(const compound_request& request);
    compound_choice read() const;

    QListWidget* lb_alarm_set;
    QRadioButton* rb_and;
    QRadioButton* rb_or;
    QRadioButton* rb_xor;
    QLineEdit* e_caption;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

Tf_tjfh* f_tjfh();
