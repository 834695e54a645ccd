/*
 * Lets the user set how many recent draws are counted and the limits that make a number cold or
 * hot. run hands the request to modal_call, start puts the caption and the rule into three text
 * fields, and read turns their texts back into a rule through read_cold_hot. The window is shared
 * between uses, so start overwrites whatever the previous use left in it.
 */
#include "shell/ui/tf_coldhotset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLineEdit* field(QWidget* parent, const char* name, const char* text) {
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(name);
    e->setMaximumWidth(60);
    return e;
}
}  // namespace

Tf_coldhotset::Tf_coldhotset(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_coldhotset");
    setWindowTitle(cold_hot_caption);
    // The three texts given here stand only until start replaces them with the request's values.
    e_qsfield = field(this, "e_qsfield", "10");
    e_cold = field(this, "e_cold", "0");
    e_hot = field(this, "e_hot", "3");
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("设定期数范围 :   最近", this), 0, 0);
    grid->addWidget(e_qsfield, 0, 1);
    grid->addWidget(new QLabel("期以内", this), 0, 2);
    grid->addWidget(new QLabel("冷号的定义:   在规定期数内出现次数", this), 1, 0);
    grid->addWidget(e_cold, 1, 1);
    grid->addWidget(new QLabel("次以下", this), 1, 2);
    grid->addWidget(new QLabel("热号的定义:   在规定期数内出现次数", this), 2, 0);
    grid->addWidget(e_hot, 2, 1);
    grid->addWidget(new QLabel("次以上", this), 2, 2);
    grid->addWidget(new QLabel("温号介于冷号与热号之间", this), 3, 0, 1, 3);
    grid->addLayout(standard, 4, 0, 1, 3);
}

std::optional<tlwr_rule> Tf_coldhotset::run(const cold_hot_request& request) {
    return modal_call::run<Tf_coldhotset>(request);
}

// The fields accept any text while typing. The conversion happens here, so a text such as 3a
// raises conversion_error from this call.
tlwr_rule Tf_coldhotset::read() const {
    return read_cold_hot(e_qsfield->text().toStdString(), e_cold->text().toStdString(), e_hot->text().toStdString());
}

void Tf_coldhotset::start(const cold_hot_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    e_qsfield->setText(QString::number(request.rule.window));
    e_cold->setText(QString::number(request.rule.cold_limit));
    e_hot->setText(QString::number(request.rule.hot_limit));
}

Tf_coldhotset* f_coldhotset() { return shared_instance<Tf_coldhotset>(); }
