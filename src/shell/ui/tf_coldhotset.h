#pragma once
// The cold/hot dialog "冷热号设置": draws counted, cold limit, hot limit as texts the caller
// writes and converts back on OK. The dialog itself checks nothing.
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;

class Tf_coldhotset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_coldhotset(QWidget* owner = nullptr);
    QLineEdit* e_qsfield;
    QLineEdit* e_cold;
    QLineEdit* e_hot;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

Tf_coldhotset* f_coldhotset();
