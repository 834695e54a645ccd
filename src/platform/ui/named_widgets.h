#pragma once
// The small widgets every window makes with a caption (UTF-8) and, where tests and style sheets
// find them, an object name: one set for the whole program, beside the buttons of qt_text.h.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QString;
class QPushButton;
class QRadioButton;
class QWidget;

// A label before a control.
QLabel* caption_label(const char* text, QWidget* parent);
QCheckBox* check_box(const char* caption, const char* name, QWidget* parent);
QRadioButton* radio_button(const char* caption, const char* name, QWidget* parent);

// The three buttons under a check list, "全选", "全清" and "反选" in that order, with the object names
// given in that order; each runs its step when pressed. Enter in a dialog does not press them (see
// button()).
using tick_buttons_row = std::array<QPushButton*, 3>;
struct tick_steps {
    std::function<void()> all;
    std::function<void()> none;
    std::function<void()> invert;
};
tick_buttons_row tick_buttons(QWidget* parent, const std::array<const char*, 3>& names, tick_steps steps);

// A combo box (object name given) listing the whole numbers from..to, the first one chosen, or
// `chosen` where given; the editable form shows `text` in its edit. add_numbers appends the same
// items to a combo box.
QComboBox* number_range_combo(QWidget* parent, const char* name, int from, int to);
QComboBox* number_range_combo(QWidget* parent, const char* name, int from, int to, int chosen);
QComboBox* editable_number_combo(QWidget* parent, const char* name, int from, int to, const QString& text);
void add_numbers(QComboBox* combo, int from, int to);

// A list's items replaced by the lines (UTF-8), none chosen.
void fill_lines(QListWidget* list, const std::vector<std::string>& lines);

// A spin box (object name given) over low..high, showing value.
QSpinBox* spin_box(QWidget* parent, const char* name, int low, int high, int value);

// A check box that switches on a choice between two radio buttons (奇偶: 奇数 or 偶数). The two are
// a button group of their own, made after the box; captions and object names in the order box,
// first, second.
class switched_choice {
public:
    switched_choice() = default;
    switched_choice(QCheckBox* box, QRadioButton* first, QRadioButton* second)
        : box_(box), first_(first), second_(second) {}
    // The three, for the window to place and connect.
    QCheckBox* box() const { return box_; }
    QRadioButton* first() const { return first_; }
    QRadioButton* second() const { return second_; }
    // Whether the first is chosen; none while the box is not ticked.
    std::optional<bool> chosen() const;
    // The two usable only while the box is ticked.
    void enable_choice() const;
    // Ticks the box and chooses, without signals; the two usable as the box is ticked.
    void show(bool on, bool first_chosen) const;

private:
    QCheckBox* box_ = nullptr;
    QRadioButton* first_ = nullptr;
    QRadioButton* second_ = nullptr;
};
switched_choice make_switched_choice(QWidget* parent, const std::array<const char*, 3>& captions,
                                     const std::array<const char*, 3>& names);
