/*
 * Lets the user pick an indicator for a read-only box, and builds the hidden box and button that
 * use it.
 */
#include "killplans/ui/plan_indicator_picker.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "killplans/plan_value_job.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/tf_zbchoose.h"
#include "store/draw_tables.h"

void pick_plan_indicator(QLineEdit& box) {
    const std::optional<indicator_pick_result> picked = Tf_zbchoose::run({.caption = "指标选择"});
    if (!picked) return;
    std::string code;
    // The code is tested and shown without blanks, so "a b" is handled as "ab".
    for (char c : picked->code)
        if (c != ' ') code += c;
    if (!plan_code_compiles(work_set, code)) {
        show_message("指标有误");
        return;
    }
    box.setText(q(code + "      " + picked->name));
}

void add_hidden_indicator_box(QWidget* parent, QLineEdit*& box, QPushButton*& select) {
    box = named(new QLineEdit(q("z_hw                    和尾"), parent), "cb_gszb");
    box->setReadOnly(true);
    box->hide();
    select = button("选择指标", "b_gszb_select", parent);
    select->hide();
    // box is a reference to the caller's pointer, so the handler keeps a copy of the pointer
    // itself and does not depend on that variable later.
    QLineEdit* target = box;
    QObject::connect(select, &QPushButton::clicked, box, [target] { pick_plan_indicator(*target); });
}
