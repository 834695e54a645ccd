#include "shell/ui/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

placeholder_page::placeholder_page(const QString& object_name, const QString& caption, QWidget* owner)
    : QWidget(owner) {
    setObjectName(object_name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(caption, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
