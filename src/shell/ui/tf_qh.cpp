#include "shell/ui/tf_qh.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/store/draw_tables.h"
#include "shell/picker_logic.h"

Tf_qh::Tf_qh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_qh");
    setWindowTitle("选择期号");
    cb_qh = new QComboBox(this);
    cb_qh->setObjectName("cb_qh");
    cb_qh->setEditable(true);
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel("期号", this));
    row->addWidget(cb_qh, 1);
    row->addWidget(b_ok);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
}

void Tf_qh::fill_issues() {
    cb_qh->clear();
    for (int32_t issue : table_issues(work_set)) cb_qh->addItem(QString::number(issue));
    cb_qh->setCurrentIndex(cb_qh->count() - 1);
}

void Tf_qh::showEvent(QShowEvent* event) {
    fill_issues();
    shared_dialog::showEvent(event);
}

Tf_qh* f_qh() { return shared_instance<Tf_qh>(); }
