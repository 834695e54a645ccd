#pragma once
// The one-draw editor "修改组号", shared with the combination window: the caller fills the edits,
// sets the caption and which edits show, runs it modally and reads the edits back on 1.
#include <string>

#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Applies an edit mask written as "!99-99;1;_" (9 an optional digit, 0 a required one, the other
// characters kept as they are, "_" the blank) to a line edit.
void set_edit_mask(QLineEdit* edit, const std::string& mask);
// The Qt form of such a mask ("00-00;_").
QString qt_input_mask(const std::string& mask);

class Tf_xgzh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_xgzh(QWidget* owner = nullptr);

    QLabel* l_qs;
    QLabel* l_zh;
    QLabel* l_spec;
    QLineEdit* e_qs;
    QLineEdit* e_zh;
    QLineEdit* e_spec;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_okClick() { ok(); }
    void b_cancelClick() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;
};

Tf_xgzh* f_xgzh();
