/*
 * Edits up to three masked texts of one draw in a modal window that is kept and reused. run()
 * passes the request to modal_call, for which start() fills the window and read() collects the
 * texts. As the window outlives a call, start() sets everything a request can vary, or the
 * previous caller's state would show through.
 */
#include "shell/ui/tf_xgzh.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/ui/edit_mask.h"

Tf_xgzh::Tf_xgzh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_xgzh");
    setWindowTitle(draw_editor_caption);
    // A default request lends its masks until start() puts in those of the real one.
    const draw_edit_request design;
    auto* grid = new QGridLayout(this);
    // The label and edit are references to pointers, so each call fills the class members
    // themselves.
    const auto add_row = [&](int row, QLabel*& label, QLineEdit*& edit, const char* caption, const char* label_name,
                             const char* edit_name, const std::string& mask) {
        label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(label_name);
        edit = new QLineEdit(this);
        edit->setObjectName(edit_name);
        set_edit_mask(edit, mask);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    add_row(0, l_qs, e_qs, "期数", "l_qs", "e_qs", draw_editor_issue_mask);
    add_row(1, l_zh, e_zh, "开奖号", "l_zh", "e_zh", design.main_mask);
    add_row(2, l_spec, e_spec, "蓝号", "l_spec", "e_spec", design.extra_mask);
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);
    grid->addLayout(standard, 3, 0, 1, 2);
}

std::optional<draw_edit_result> Tf_xgzh::run(const draw_edit_request& request) {
    return modal_call::run<Tf_xgzh>(request);
}

draw_edit_result Tf_xgzh::read() const {
    // Hidden edits are read as well, so a part the caller did not show comes back as start()
    // filled it.
    return {e_qs->text().toStdString(), e_zh->text().toStdString(), e_spec->text().toStdString()};
}

void Tf_xgzh::start(const draw_edit_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    // The masks go in before the texts, so each text is fitted to this request's mask and not to
    // the previous one.
    set_edit_mask(e_zh, request.main_mask);
    set_edit_mask(e_spec, request.extra_mask);
    e_qs->setText(QString::fromStdString(request.texts.issue));
    e_zh->setText(QString::fromStdString(request.texts.main));
    e_spec->setText(QString::fromStdString(request.texts.extra));
    l_qs->setVisible(request.show_issue);
    e_qs->setVisible(request.show_issue);
    l_zh->setVisible(request.show_main);
    e_zh->setVisible(request.show_main);
    l_spec->setVisible(request.show_extra);
    e_spec->setVisible(request.show_extra);
}

void Tf_xgzh::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    for (QLineEdit* e : {e_qs, e_zh, e_spec}) {
        // isHidden() looks at the edit's own flag, whatever the state of the window around it.
        // With the issue hidden and the main numbers shown, the focus goes to e_zh.
        if (!e->isHidden()) {
            e->setFocus();
            break;
        }
    }
}

Tf_xgzh* f_xgzh() { return shared_instance<Tf_xgzh>(); }
