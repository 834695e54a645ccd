/*
 * Lets the user enter a formula and a name, which live in model_ while the dialog is open. Typing
 * flows from the edits into the model through textChanged, and show_fields carries the model's
 * values back. start prepares both for a request, b_okClick closes the dialog only once the model
 * has accepted, and read hands over what was accepted.
 */
#include "indicators/ui/tf_addselfzb.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "shell/dialog_requests.h"

Tf_addselfzb::Tf_addselfzb(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_addselfzb");
    setWindowTitle("添加自定义指标");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    b_fzsr = new QPushButton("辅助输入", this);
    b_fzsr->setObjectName("b_fzsr");
    QHBoxLayout* const standard =
        standard_button_row(b_ok, b_cancel, button_row_kind::ok_cancel, [this] { b_okClick(); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("自定义指标公式：", this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(b_fzsr, 0, 2);
    grid->addWidget(new QLabel("自定义指标命名：", this), 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 2);
    grid->addLayout(standard, 2, 0, 1, 3);
    resize(480, 130);
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_formula(t.toStdString()); });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_name(t.toStdString()); });
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_addselfzb::b_fzsrClick);
}

std::optional<custom_indicator_result> Tf_addselfzb::run(const custom_indicator_request& request) {
    return modal_call::run<Tf_addselfzb>(request);
}

void Tf_addselfzb::start(const custom_indicator_request& request) {
    // A result left from an earlier run would otherwise be what read returns.
    result_.reset();
    model_.start(request);
    setWindowTitle(QString::fromStdString(model_.caption()));
    show_fields();
    // The button is of use only while something is registered to answer a formula_input_request.
    b_fzsr->setEnabled(is_provided<formula_input_request>());
    // Centred on the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

custom_indicator_result Tf_addselfzb::read() const {
    // The accepted result wins; the model's current texts stand in when there is none.
    return result_.value_or(custom_indicator_result{model_.formula(), model_.name()});
}

void Tf_addselfzb::show_fields() {
    // setText fires textChanged as typing does, so without the blockers this refresh would write
    // back into the model it reads from.
    const QSignalBlocker b1(Edit1);
    const QSignalBlocker b2(Edit2);
    Edit1->setText(QString::fromStdString(model_.formula()));
    Edit2->setText(QString::fromStdString(model_.name()));
}

void Tf_addselfzb::b_fzsrClick() {
    if (model_.formula_input()) show_fields();
}

void Tf_addselfzb::b_okClick() {
    result_ = model_.accept();
    // Shown before the result is tested, so the edits follow the model after a refusal too, when
    // the dialog stays open.
    show_fields();
    if (result_) ok();
}
