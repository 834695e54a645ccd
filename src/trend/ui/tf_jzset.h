#pragma once
// "矩阵设置": a matrix typed cell by cell, up to 10 columns x 10 rows, with its name.
//   if (const auto typed = Tf_jzset::run({.columns = 6, .rows = 6, .cells = all_empty})) use(*typed);
#include <array>
#include <optional>

#include "shell/ui/shared_dialog.h"
#include "trend/hns_dialogs.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

class Tf_jzset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_jzset(QWidget* owner = nullptr);
    static std::optional<jzset_result> run(const jzset_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const jzset_request& request);
    jzset_result read() const;
    // Shows the cells of the chosen size, empties and hides the others, and fits the dialog.
    void lay_out();
    QComboBox* cell(int column, int row) const { return cells_[static_cast<std::size_t>(column * 10 + row)]; }

    QWidget* panel_;
    std::array<QComboBox*, 100> cells_{};
    QGroupBox* gb_jzset;
    QComboBox* cb_jz_c;
    QComboBox* cb_jz_r;
    QLineEdit* e_qm;
    QPushButton* b_reset;
};

Tf_jzset* f_jzset();
