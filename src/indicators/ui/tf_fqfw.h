#pragma once
// "取值范围及分区": shows how the analysis window's value range splits into zones and lets the user
// narrow the range. Whichever button closes it, the range last read from its edits is the answer.
//   const analysis_range r = Tf_fqfw::run({m.value_min, m.value_max});
#include <cstdint>

#include "indicators/range_dialog.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

struct analysis_range {
    int32_t from = 0;
    int32_t to = 0;
};

class Tf_fqfw final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_fqfw(QWidget* owner = nullptr);

    // Modal; the range of the edits as last applied, however the dialog was closed.
    static analysis_range run(const analysis_range& request);

private:
    friend struct modal_call;
    void start(const analysis_range& request);
    analysis_range read() const { return {model_.range_from, model_.range_to}; }
    void b_applyClick();

    range_dialog_model model_;
    QLineEdit* me_zbqzfrom;
    QLineEdit* me_zbqzto;
    QPushButton* b_apply;
    QRadioButton* rb_regu_fq;
    QRadioButton* rb_zd_fq;
    QComboBox* cb_zd_fq;
    QPlainTextEdit* Memo1;
    QPushButton* b_close;
};
