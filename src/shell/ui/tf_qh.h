#pragma once
// The issue chooser "选择期号": every issue of the working set, the newest preselected.
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QPushButton;

class Tf_qh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_qh(QWidget* owner = nullptr);
    QComboBox* cb_qh;
    QPushButton* b_ok;
    void fill_issues();

protected:
    void showEvent(QShowEvent* event) override;
};

Tf_qh* f_qh();
