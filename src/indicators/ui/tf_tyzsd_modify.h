#pragma once
// "田野走势图修改": the ten row texts of one field chart.
//   if (const auto rows = Tf_tyzsd_modify::run(texts)) ...
#include <array>
#include <optional>
#include <string>

#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;

using field_row_texts = std::array<std::string, 10>;

class Tf_tyzsd_modify final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_tyzsd_modify(QWidget* owner = nullptr);

    // Modal; the edited rows on "确认修改", nothing on "取消".
    static std::optional<field_row_texts> run(const field_row_texts& rows);

private:
    friend struct modal_call;
    void start(const field_row_texts& rows);
    field_row_texts read() const;

    std::array<QLineEdit*, 10> e_tyd{};
    QPushButton* b_tyd_modify;
    QPushButton* b_cancel;
};
