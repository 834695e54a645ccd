#pragma once
// The hint window "提示": a read-only text the caller fills line by line.
#include "shell/ui/shared_dialog.h"

class QPlainTextEdit;

class Tf_hint final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_hint(QWidget* owner = nullptr);
    QPlainTextEdit* m_hint;

protected:
    void showEvent(QShowEvent* event) override;
};

Tf_hint* f_hint();
