#include "platform/ui/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/ui/qt_text.h"

QLabel* caption_label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

QCheckBox* check_box(const char* caption, const char* name, QWidget* parent) {
    return named(new QCheckBox(QString::fromUtf8(caption), parent), name);
}

QRadioButton* radio_button(const char* caption, const char* name, QWidget* parent) {
    return named(new QRadioButton(QString::fromUtf8(caption), parent), name);
}

tick_buttons_row tick_buttons(QWidget* parent, const std::array<const char*, 3>& names, tick_steps steps) {
    const tick_buttons_row row{button("全选", names[0], parent), button("全清", names[1], parent),
                               button("反选", names[2], parent)};
    QObject::connect(row.all, &QPushButton::clicked, parent, std::move(steps.all));
    QObject::connect(row.none, &QPushButton::clicked, parent, std::move(steps.none));
    QObject::connect(row.invert, &QPushButton::clicked, parent, std::move(steps.invert));
    return row;
}

QComboBox* number_range_combo(QWidget* parent, const char* name, int from, int to) {
    auto* c = named(new QComboBox(parent), name);
    add_numbers(c, from, to);
    return c;
}

QComboBox* editable_number_combo(QWidget* parent, const char* name, int from, int to, const QString& text) {
    QComboBox* c = number_range_combo(parent, name, from, to);
    c->setEditable(true);
    c->setCurrentText(text);
    return c;
}

void add_numbers(QComboBox* combo, int from, int to) {
    for (int i = from; i <= to; ++i) combo->addItem(QString::number(i));
}

void fill_lines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

QSpinBox* spin_box(QWidget* parent, const char* name, int low, int high, int value) {
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(low, high);
    s->setValue(value);
    return s;
}
