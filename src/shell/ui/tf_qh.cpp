/*
 * Ties an editable drop-down to a chooser model. start fills the model first and copies its issues
 * and text into the box; from then on each text change goes back to the model, and read takes the
 * result from there, so the box itself is never asked.
 */
#include "shell/ui/tf_qh.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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
    connect(cb_qh, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { model_.set_text(t.toStdString()); });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
}

std::optional<issue_pick_result> Tf_qh::run(const issue_pick_request& request) {
    return modal_call::run<Tf_qh>(request);
}

void Tf_qh::start(const issue_pick_request& request) {
    model_.start(request);
    // Filling the box changes its text; unblocked, the handler would overwrite the model's text
    // before the last line reads it.
    const QSignalBlocker block(cb_qh);
    cb_qh->clear();
    for (const std::string& issue : model_.issues()) cb_qh->addItem(QString::fromStdString(issue));
    cb_qh->setCurrentIndex(cb_qh->count() - 1);
    cb_qh->setEditText(QString::fromStdString(model_.text()));
}

Tf_qh* f_qh() { return shared_instance<Tf_qh>(); }
