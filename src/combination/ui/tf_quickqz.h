#pragma once
// The quick value pick "快速取值" (f_quickqz) of the 常用指标 panel: values typed as text or a range.
//   if (const auto picked = Tf_quickqz::run(loadzb_quick_pick_request(row, range)))
//       row.values.assign(picked->values);
#include <optional>

#include "combination/quick_pick.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_quickqz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_quickqz(QWidget* owner = nullptr);

    // Modal; the values on "确定" (which stays open on a text that is no number), nothing on "取消".
    static std::optional<quick_pick_result> run(const quick_pick_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const quick_pick_request& request);
    quick_pick_result read() const { return result_; }
    void refresh();
    void read_texts();
    void accept_values();

    quick_pick_model model_;
    quick_pick_result result_;
    QRadioButton* rb_qz;
    QLineEdit* e_qz;
    QRadioButton* rb_setfw;
    QComboBox* gb_from;
    QComboBox* gb_to;
    QLabel* l_between;
    QPushButton* Button1;
    QPushButton* b_cgfw;
    QPushButton* Button2;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

// The one dialog; its widgets are private (tests find them by object name).
Tf_quickqz* f_quickqz();
