/*
 * Offers two radio buttons for the draw order: start() ticks one from the request's permstyle and
 * read() turns the ticked one back into 0 or 1.
 */
#include "shell/ui/tf_perm_style.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_perm_style::Tf_perm_style(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_perm_style");
    setWindowTitle(draw_order_caption);
    auto* group = new QGroupBox(draw_order_group, this);
    group->setObjectName("GroupBox1");
    // Sharing the group box as parent makes the two buttons exclusive in Qt, so start() need tick
    // only one and read() ask only rb_dx.
    rb_dx = new QRadioButton(draw_order_as_drawn, group);
    rb_dx->setObjectName("rb_dx");
    rb_zx = new QRadioButton(draw_order_ascending, group);
    rb_zx->setObjectName("rb_zx");
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(rb_dx);
    choices->addWidget(rb_zx);
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(standard);
}

std::optional<draw_order_result> Tf_perm_style::run(const draw_order_request& request) {
    return modal_call::run<Tf_perm_style>(request);
}

// Any value but 0 ticks rb_zx, so a permstyle of 2 would come back from read() as 1.
void Tf_perm_style::start(const draw_order_request& request) {
    (request.permstyle == 0 ? rb_dx : rb_zx)->setChecked(true);
}

draw_order_result Tf_perm_style::read() const { return {static_cast<uint8_t>(rb_dx->isChecked() ? 0 : 1)}; }

Tf_perm_style* f_perm_style() { return shared_instance<Tf_perm_style>(); }
