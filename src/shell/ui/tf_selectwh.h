#pragma once
// The number picker "号码选择": a check list of numbers in five columns with all, reset and invert.
//   const auto picked = Tf_selectwh::run({.from = 1, .to = 33, .two_digit = true});
//   if (picked) use(*picked);  // the checked texts in list order
#include <optional>
#include <string>
#include <vector>

#include "shell/number_picker.h"
#include "shell/ui/shared_dialog.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

class Tf_selectwh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_selectwh(QWidget* owner = nullptr);

    // Modal; the checked texts on OK (at least one), nothing on cancel.
    static std::optional<std::vector<std::string>> run(const number_pick_request& request);

private:
    friend struct modal_call;
    void start(const number_pick_request& request);
    std::vector<std::string> read() const { return result_; }
    void show_checks();
    void b_okClick();

    QListWidget* cb1;
    QPushButton* b_selall;
    QPushButton* b_reset;
    QPushButton* Button2;
    QPushButton* b_ok;
    QPushButton* Button1;
    number_picker_model model_;
    std::vector<std::string> result_;
};

Tf_selectwh* f_selectwh();
