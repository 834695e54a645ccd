#pragma once
// "转换法杀值标准设置": the rules of the conversion kill values and their thresholds. The dialog
// keeps its settings between showings; nothing stores them.
#include <optional>

#include "shell/ui/shared_dialog.h"
#include "trend/conversions.h"

class QCheckBox;
class QComboBox;

class Tf_zhfsz_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zhfsz_set(QWidget* owner = nullptr);
    // The rules as ticked (the conversion range is the caller's) on OK.
    static std::optional<kill_settings> run();

private:
    friend struct modal_call;
    void start(int) {}
    kill_settings read() const;

    QCheckBox* cb_repeat;
    QComboBox* combo_repeat_cs;
    QCheckBox* cb_dj;
    QComboBox* combo_dj_cs;
    QCheckBox* cb_dj1;
};

Tf_zhfsz_set* f_zhfsz_set();
