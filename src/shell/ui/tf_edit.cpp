/*
 * Asks for one line of text under a label. start fills the shared window from the request, and
 * read returns the field's text as it stands, which may be empty.
 */
#include "shell/ui/tf_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_edit::Tf_edit(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_edit");
    setWindowTitle(line_edit_caption);
    label1 = new QLabel(this);
    label1->setObjectName("label1");
    // Plain text keeps a label that contains markup characters from being rendered as rich text.
    label1->setTextFormat(Qt::PlainText);
    edit1 = new QLineEdit(this);
    edit1->setObjectName("edit1");
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);
    // Enter in the field then confirms the dialog.
    b_ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(edit1);
    layout->addLayout(standard);
    resize(420, 120);
}

std::optional<std::string> Tf_edit::run(const line_edit_request& request) { return modal_call::run<Tf_edit>(request); }

std::string Tf_edit::read() const { return edit1->text().toStdString(); }

void Tf_edit::start(const line_edit_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    label1->setText(QString::fromStdString(request.label));
    edit1->setText(QString::fromStdString(request.text));
    // With the old text selected, the first key typed replaces it.
    edit1->selectAll();
}

Tf_edit* f_edit() { return shared_instance<Tf_edit>(); }
