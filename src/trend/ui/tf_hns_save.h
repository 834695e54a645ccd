#pragma once
// "保存": where a matrix goes, one of the ten built-in slots, a file of the user's choice, or nowhere.
// Every showing starts on slot one and "存储为内置行列式".
#include <optional>

#include "shell/ui/shared_dialog.h"
#include "trend/hns_dialogs.h"

class QComboBox;
class QRadioButton;

class Tf_hns_save final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_hns_save(QWidget* owner = nullptr);
    static std::optional<hns_save_result> run(const hns_save_request& request);

private:
    friend struct modal_call;
    void start(const hns_save_request& request);
    hns_save_result read() const;

    QRadioButton* rb_1;
    QRadioButton* rb_2;
    QRadioButton* rb_3;
    QComboBox* cb_sort;
};

Tf_hns_save* f_hns_save();
