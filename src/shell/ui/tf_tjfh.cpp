/*
 * Shows the captions to be combined, lets the user pick one of three relations and takes a name
 * for the result. start loads the list and empties the name before the dialog opens; read turns
 * the radio buttons and the name into the answer. The list is for display and adds nothing to that
 * answer.
 */
#include "shell/ui/tf_tjfh.h"
#include "platform/ui/named_widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_tjfh::Tf_tjfh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_tjfh");
    setWindowTitle(compound_dialog_caption);
    lb_alarm_set = new QListWidget(this);
    lb_alarm_set->setObjectName("lb_alarm_set");
    auto* relation = new QGroupBox("复合关系", this);
    rb_and = new QRadioButton("与关系", relation);
    rb_and->setObjectName("rb_and");
    // Radio buttons under one parent exclude each other, so with this first choice exactly one is
    // checked from here on.
    rb_and->setChecked(true);
    rb_or = new QRadioButton("或关系", relation);
    rb_or->setObjectName("rb_or");
    rb_xor = new QRadioButton("异或关系", relation);
    rb_xor->setObjectName("rb_xor");
    auto* relation_row = new QHBoxLayout(relation);
    relation_row->addWidget(rb_and);
    relation_row->addWidget(rb_or);
    relation_row->addWidget(rb_xor);
    e_caption = new QLineEdit(this);
    e_caption->setObjectName("e_caption");
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_alarm_set, 1);
    layout->addWidget(relation);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new QLabel("复合后条件名称", this));
    name_row->addWidget(e_caption, 1);
    layout->addLayout(name_row);
    layout->addLayout(standard);
    resize(460, 320);
}

std::optional<compound_choice> Tf_tjfh::run(const compound_request& request) {
    return modal_call::run<Tf_tjfh>(request);
}

void Tf_tjfh::start(const compound_request& request) {
    fill_lines(lb_alarm_set, request.captions);
    // The relation is not reset, so a dialog object that is used again opens with the relation
    // chosen last.
    e_caption->clear();
}

compound_choice Tf_tjfh::read() const {
    // Testing two buttons is enough: if neither is checked, the third must be.
    const compound_relation relation = rb_and->isChecked()  ? compound_relation::and_
                                       : rb_or->isChecked() ? compound_relation::or_
                                                            : compound_relation::xor_;
    // The name is returned as typed, even when it is empty.
    return {relation, e_caption->text().toStdString()};
}

Tf_tjfh* f_tjfh() { return shared_instance<Tf_tjfh>(); }
