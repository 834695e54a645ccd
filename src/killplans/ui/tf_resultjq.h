#pragma once
// The frequency result box (f_resultjq): two result texts that the plan tabs' statistics fill,
// "按号码序" and "按次数序", and "返回".
#include <string>

#include "shell/ui/shared_dialog.h"

class QPlainTextEdit;

struct frequency_result_request {
    std::string by_number;  // m_resultjq_1
    std::string by_count;   // m_resultjq_2
    std::string caption;    // the box's caption; "统计结果" when empty
};

class Tf_resultjq final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_resultjq(QWidget* owner = nullptr);
    // Modal; true when closed by "返回".
    static bool run(const frequency_result_request& request);

private:
    friend struct modal_call;
    void start(const frequency_result_request& request);
    int read() const { return 1; }

    QPlainTextEdit* m_resultjq_1;
    QPlainTextEdit* m_resultjq_2;
};

Tf_resultjq* f_resultjq();
