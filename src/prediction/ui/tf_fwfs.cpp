/*
 * Builds a small form with three text fields, an exclusive keep-or-remove choice and a tolerance
 * tick, and hands its state back as one plain value. A caller fills the fields, runs the dialog
 * and then reads the answer. Neither button touches the fields, so the answer reads the same after
 * accept and reject, and the caller has to look at the dialog's result to tell them apart.
 */
#include "prediction/ui/tf_fwfs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

Tf_fwfs::Tf_fwfs(QWidget* owner) : QDialog(owner) {
    setObjectName("f_fwfs");
    setWindowTitle(QStringLiteral("分位不定位复式条件"));
    auto* form = new QFormLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    form->addRow(QStringLiteral("断组一"), Edit1);
    form->addRow(QStringLiteral("断组二"), Edit2);
    form->addRow(QStringLiteral("断组三"), Edit3);
    // Both radios are children of this box, and Qt makes sibling radio buttons exclusive, so one
    // of them stays ticked from the default on.
    auto* kind = new QGroupBox(this);
    rb_retain = new QRadioButton(QStringLiteral("保留"), kind);
    rb_retain->setObjectName("rb_retain");
    rb_delete = new QRadioButton(QStringLiteral("滤除"), kind);
    rb_delete->setObjectName("rb_delete");
    rb_delete->setChecked(true);
    auto* kinds = new QHBoxLayout(kind);
    kinds->addWidget(rb_retain);
    kinds->addWidget(rb_delete);
    cb_rc = new QCheckBox(QStringLiteral("容错"), this);
    cb_rc->setObjectName("cb_rc");
    auto* b_ok = new QPushButton(QStringLiteral("确定"), this);
    b_ok->setObjectName("b_ok");
    auto* b_cancel = new QPushButton(QStringLiteral("取消"), this);
    b_cancel->setObjectName("b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(kind);
    all->addWidget(cb_rc);
    all->addLayout(buttons);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_fwfs::set_groups(const std::array<std::string, 3>& groups) {
    Edit1->setText(q(groups[0]));
    Edit2->setText(q(groups[1]));
    Edit3->setText(q(groups[2]));
}

// rb_delete alone decides filter_out: with 保留 ticked it is unticked, which gives false.
split_condition_answer Tf_fwfs::answer() const {
    return {.groups = {text_of(Edit1), text_of(Edit2), text_of(Edit3)},
            .filter_out = rb_delete->isChecked(),
            .tolerance = cb_rc->isChecked()};
}
