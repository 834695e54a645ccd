/*
 * Asks for two sets of numbers, typed by hand or filled in from the draw of a typed issue. The
 * request sets the masks and labels through start(), a change of the issue text looks up its draw,
 * and read() returns the texts of the two number edits. The issue is only a means of filling them
 * and is not part of the result.
 */
#include "combination/ui/tf_checkreward.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "combination/extra_zone_pages.h"
#include "shell/ui/edit_mask.h"
#include "platform/ui/qt_text.h"

namespace {}  // namespace

Tf_checkreward::Tf_checkreward(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_checkreward");
    setWindowTitle("对奖");
    me_qs = new QLineEdit(this);
    me_qs->setObjectName("me_qs");
    set_edit_mask(me_qs, "!9999999;1;_");
    l_zh = new QLabel("红号:", this);
    l_zh->setObjectName("l_zh");
    e_zh = new QLineEdit(this);
    e_zh->setObjectName("e_zh");
    l_spec = new QLabel("蓝号:", this);
    l_spec->setObjectName("l_spec");
    e_spec = new QLineEdit(this);
    e_spec->setObjectName("e_spec");
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("对奖期数", this), 0, 0);
    grid->addWidget(me_qs, 0, 1);
    grid->addWidget(l_zh, 1, 0);
    grid->addWidget(e_zh, 1, 1);
    grid->addWidget(l_spec, 2, 0);
    grid->addWidget(e_spec, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(me_qs, &QLineEdit::textChanged, this, [this] { me_qsChange(); });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<check_reward_result> Tf_checkreward::run(const check_reward_request& request) {
    return modal_call::run<Tf_checkreward>(request);
}

// Masks and labels come with the request, so the same dialog can serve different counts of
// numbers. Emptying the edits is left to showEvent().
void Tf_checkreward::start(const check_reward_request& request) {
    set_edit_mask(e_zh, request.main_mask);
    set_edit_mask(e_spec, request.extra_mask);
    l_zh->setText(q(request.main_label));
    l_spec->setText(q(request.extra_label));
}

void Tf_checkreward::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    // Clearing the issue emits textChanged and so runs me_qsChange(). The number edits are
    // therefore cleared after it, so they are empty whatever that call does.
    me_qs->clear();
    e_zh->clear();
    e_spec->clear();
    me_qs->setFocus();
}

// Runs on each change of the issue text. While no draw is found the number edits are left alone,
// so numbers typed by hand stay.
void Tf_checkreward::me_qsChange() {
    if (const auto drawn = drawn_numbers_of(me_qs->text().toStdString())) {
        e_zh->setText(q(drawn->main));
        e_spec->setText(q(drawn->extra));
    }
}

check_reward_result Tf_checkreward::read() const { return {e_zh->text().toStdString(), e_spec->text().toStdString()}; }
