/*
 * Builds small widgets from UTF-8 captions and gives them their object names through named(). The
 * number combo boxes share one filling loop, and the variants only adjust the selection or the
 * edit afterwards. A switched_choice keeps just pointers to its three widgets and reads its state
 * from them, so copies of it act on the same controls.
 */
#include "platform/ui/named_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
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
    // With the parent as context object, the connection ends when the parent is destroyed, so a
    // step that refers to the window is not called after it.
    QObject::connect(row[0], &QPushButton::clicked, parent, std::move(steps.all));
    QObject::connect(row[1], &QPushButton::clicked, parent, std::move(steps.none));
    QObject::connect(row[2], &QPushButton::clicked, parent, std::move(steps.invert));
    return row;
}

QComboBox* number_range_combo(QWidget* parent, const char* name, int from, int to) {
    auto* c = named(new QComboBox(parent), name);
    add_numbers(c, from, to);
    return c;
}

QComboBox* number_range_combo(QWidget* parent, const char* name, int from, int to, int chosen) {
    QComboBox* c = number_range_combo(parent, name, from, to);
    // The combo box is not editable, so this selects the item with the same text; a number outside
    // from..to matches none and leaves the first item selected.
    c->setCurrentText(QString::number(chosen));
    return c;
}

QComboBox* editable_number_combo(QWidget* parent, const char* name, int from, int to, const QString& text) {
    QComboBox* c = number_range_combo(parent, name, from, to);
    // Editable comes first: only then does setCurrentText accept a text that is not among the
    // items.
    c->setEditable(true);
    c->setCurrentText(text);
    return c;
}

void add_numbers(QComboBox* combo, int from, int to) {
    // Both ends are included: 1 to 3 adds "1", "2" and "3"; from greater than to adds nothing.
    for (int i = from; i <= to; ++i) combo->addItem(QString::number(i));
}

void fill_lines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

QSpinBox* spin_box(QWidget* parent, const char* name, int low, int high, int value) {
    auto* s = named(new QSpinBox(parent), name);
    // The range goes first because setValue clamps to it: under the default 0..99, a value of 150
    // would become 99.
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

std::optional<bool> switched_choice::chosen() const {
    if (!box_->isChecked()) return std::nullopt;
    // A ticked box with neither radio button checked also gives false.
    return first_->isChecked();
}

void switched_choice::enable_choice() const {
    first_->setEnabled(box_->isChecked());
    second_->setEnabled(box_->isChecked());
}

void switched_choice::show(bool on, bool first_chosen) const {
    {
        const QSignalBlocker block(box_);
        box_->setChecked(on);
    }
    QRadioButton* chosen_button = first_chosen ? first_ : second_;
    {
        const QSignalBlocker block(chosen_button);
        chosen_button->setChecked(true);
    }
    // Done here because the blocked box sends no toggled signal to which a window could answer
    // with enable_choice().
    first_->setEnabled(on);
    second_->setEnabled(on);
}

switched_choice make_switched_choice(QWidget* parent, const std::array<const char*, 3>& captions,
                                     const std::array<const char*, 3>& names) {
    const switched_choice c(check_box(captions[0], names[0], parent), radio_button(captions[1], names[1], parent),
                            radio_button(captions[2], names[2], parent));
    // Radio buttons with the same parent exclude one another by default; the group limits that to
    // this pair.
    auto* group = new QButtonGroup(parent);
    group->addButton(c.first());
    group->addButton(c.second());
    return c;
}
