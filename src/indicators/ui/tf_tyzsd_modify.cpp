/*
 * Edits the row texts of a field chart, one line edit for each row. A single index ties everything
 * together: e_tyd[i] has its label made from i + 1, is filled from rows[i] in start and is read
 * back into rows[i] in read.
 */
#include "indicators/ui/tf_tyzsd_modify.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/indicators/number_classes.h"
#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

Tf_tyzsd_modify::Tf_tyzsd_modify(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_tyzsd_modify");
    setWindowTitle("田野走势图修改");
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < e_tyd.size(); ++i) {
        e_tyd[i] = new QLineEdit(this);
        // Names and labels count from 1 while the array counts from 0: the first edit, i = 0, is
        // e_tyd_1 and asks for the numeral of 1.
        e_tyd[i]->setObjectName(QString("e_tyd_%1").arg(i + 1));
        e_tyd[i]->setMinimumWidth(320);
        std::string numeral;
        chinese_numeral(static_cast<uint8_t>(i + 1), numeral);
        form->addRow(q("第" + numeral + "行："), e_tyd[i]);
    }
    b_tyd_modify = named(new QPushButton("确认修改", this), "b_tyd_modify");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_tyd_modify);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Nothing is checked on confirming, so empty rows are returned as they are.
    connect(b_tyd_modify, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

std::optional<field_row_texts> Tf_tyzsd_modify::run(const field_row_texts& rows) {
    return modal_call::run<Tf_tyzsd_modify>(rows);
}

void Tf_tyzsd_modify::start(const field_row_texts& rows) {
    // The loop runs over the edits but indexes rows as well, so both arrays must keep the same
    // length.
    for (std::size_t i = 0; i < e_tyd.size(); ++i) e_tyd[i]->setText(q(rows[i]));
}

field_row_texts Tf_tyzsd_modify::read() const {
    field_row_texts rows;
    for (std::size_t i = 0; i < e_tyd.size(); ++i) rows[i] = ss(e_tyd[i]->text());
    return rows;
}
