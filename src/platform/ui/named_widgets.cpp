#include "platform/ui/named_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/ui/qt_text.h"

QLabel* caption_label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

QCheckBox* check_box(const char* caption, const char* name, QWidget* parent) {
    return named(new QCheckBox(QString::fromUtf8(caption), parent), name);
}

QRadioButton* radio_button(const char* caption, const char* name, QWidget* parent) {
    return named(new QRadioButton(QString::fromUtf8(caption), parent), name);
}
