#pragma once
// The draw-order dialog "开奖号码排列顺序设置": drawn order or ascending main numbers.
//   if (const auto chosen = Tf_perm_style::run({entry.b_permstyle})) entry.b_permstyle = chosen->permstyle;
#include <optional>

#include "shell/draw_order.h"
#include "shell/ui/shared_dialog.h"

class QPushButton;
class QRadioButton;

class Tf_perm_style final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_perm_style(QWidget* owner = nullptr);

    // Modal; the chosen order on "确定", nothing on "取消" or when closed.
    static std::optional<draw_order_result> run(const draw_order_request& request);

private:
    friend struct modal_call;
    void start(const draw_order_request& request);
    draw_order_result read() const;

    QRadioButton* rb_dx;
    QRadioButton* rb_zx;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

Tf_perm_style* f_perm_style();
