/*
 * Shows an indicator's formula and name and offers two ways on: copying the formula to the
 * clipboard, or saving it into a chosen set. Only the save path ends in ok and so makes read's
 * values the answer; copying and cancelling both end as a cancel. Saving itself is left to the
 * caller, who gets the two texts and the index of the set.
 */
#include "indicators/ui/tf_zbcode.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "indicators/own_indicators.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

Tf_zbcode::Tf_zbcode(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbcode");
    setWindowTitle("指标操作");
    e_zb_code = new QLineEdit(this);
    e_zb_code->setObjectName("e_zb_code");
    e_zb_name = new QLineEdit(this);
    e_zb_name->setObjectName("e_zb_name");
    cb_fz = new QComboBox(this);
    cb_fz->setObjectName("cb_fz");
    b_ok = new QPushButton("复制代码", this);
    b_ok->setObjectName("b_ok");
    b_save = new QPushButton("保存指标", this);
    b_save->setObjectName("b_save");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("指标代码", this), 0, 0);
    grid->addWidget(e_zb_code, 0, 1);
    grid->addWidget(new QLabel("指标名称", this), 1, 0);
    grid->addWidget(e_zb_name, 1, 1);
    grid->addWidget(new QLabel("保存指标所选择的分组", this), 2, 0);
    grid->addWidget(cb_fz, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_save);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    resize(460, 150);
    connect(b_ok, &QPushButton::clicked, this, &Tf_zbcode::b_okClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_zbcode::b_saveClick);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

std::optional<indicator_code_result> Tf_zbcode::run(const indicator_code_request& request) {
    return modal_call::run<Tf_zbcode>(request);
}

void Tf_zbcode::start(const indicator_code_request& request) {
    e_zb_code->setText(QString::fromStdString(request.code));
    e_zb_name->setText(QString::fromStdString(request.name));
    // Without clearing, the names of an earlier request would stay in front of the new ones and
    // shift the index that read returns.
    cb_fz->clear();
    for (const std::string& name : request.set_names) cb_fz->addItem(QString::fromStdString(name));
    // -1 means that no set is chosen; b_saveClick relies on it to refuse.
    cb_fz->setCurrentIndex(request.set_names.empty() ? -1 : request.set_index);
    // Without an own set there is nowhere to save.
    b_save->setEnabled(!request.set_names.empty());
}

indicator_code_result Tf_zbcode::read() const {
    // The index counts in the order of the request's set_names. Both texts are returned as they
    // stand in the edits, blanks included.
    return {e_zb_code->text().toStdString(), e_zb_name->text().toStdString(), cb_fz->currentIndex()};
}

void Tf_zbcode::b_okClick() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(trimmed(e_zb_code->text().toStdString())));
    show_message("已复制到剪贴板。");
    // Copying is complete in itself, so it ends as a cancel and the caller does not take the
    // fields for something to save.
    done(modal_result_cancel);
}

void Tf_zbcode::b_saveClick() {
    // An index below 0 would give the caller no set to save into.
    if (cb_fz->currentIndex() < 0) return;
    // The formula is tested without its outer blanks; if it is refused, the dialog stays open with
    // the text still there to correct.
    if (!own_indicator_formula_accepted(trimmed(e_zb_code->text().toStdString()))) return;
    ok();
}
