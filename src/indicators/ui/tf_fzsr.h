#pragma once
// The formula input dialog "辅助输入": a formula typed or built by clicking operators, functions and
// indicators; on OK it comes back without blanks and in lower case.
//   if (const auto f = Tf_fzsr::run({})) edit->setText(f->formula);
#include <optional>

#include "indicators/formula_input.h"
#include "shell/dialog_requests.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tf_fzsr final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_fzsr(QWidget* owner = nullptr);

    static std::optional<formula_input_result> run(const formula_input_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const formula_input_request& request);
    formula_input_result read() const;
    void rebuild_tree();
    void show_text();
    void tv_zbzsChange(QTreeWidgetItem* item);
    void lb_computorClick(int row);
    void b_okClick();

    QLineEdit* e_fzsr;
    QListWidget* lb_computor;
    QTreeWidget* tv_zbzs;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    formula_input_model model_;
};
