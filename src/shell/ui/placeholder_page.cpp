#include "shell/ui/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

placeholder_page::placeholder_page(const QString& object_name, const QString& caption, QWidget* owner)
    : QWidget(owner) {
    setObjectName(object_name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // One line, so the user knows the page is missing rather than empty.
    auto* label = new QLabel(QString::fromUtf8("“%1”页面尚未提供，暂时不能使用。").arg(caption), this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
