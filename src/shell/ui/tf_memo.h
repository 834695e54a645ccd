#pragma once
// The list editor "编辑": one item per line; the caller reads the lines back on OK.
#include "shell/ui/shared_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tf_memo final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_memo(QWidget* owner = nullptr);
    QPlainTextEdit* m_content;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QLabel* l_hint;
};

Tf_memo* f_memo();
