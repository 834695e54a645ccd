#pragma once
// "数据变换对应原始值" (f_dyz): for a chosen period, the drawn number each transformed value stands
// for, read from the transform map.
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class Tf_dyz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_dyz(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* ComboBox1;
    QPlainTextEdit* Memo1;
    QPushButton* b_back;

    void ComboBox1Change();
};
