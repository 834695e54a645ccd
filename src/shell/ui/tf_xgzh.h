#pragma once
// The one-draw editor "修改组号", shared with the combination window: issue, main numbers and
// extra numbers in masked edits, each shown or hidden as the caller asks.
//   const auto typed = Tf_xgzh::run(draw_change_request(entry));
//   if (typed) change_draw(row, *typed);
#include <optional>

#include "shell/draw_editor.h"
#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Tf_xgzh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_xgzh(QWidget* owner = nullptr);

    // Modal; the three texts on "确定", nothing on "取消".
    static std::optional<draw_edit_result> run(const draw_edit_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const draw_edit_request& request);
    draw_edit_result read() const;

    QLabel* l_qs;
    QLabel* l_zh;
    QLabel* l_spec;
    QLineEdit* e_qs;
    QLineEdit* e_zh;
    QLineEdit* e_spec;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

// The one editor; its widgets are private (tests find them by object name).
Tf_xgzh* f_xgzh();
