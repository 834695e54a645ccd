#pragma once
// The style controls of the 形态及常用指标荐杀 tab (GroupBox12): the 24 pattern buttons, the
// 常用指标 button with its list and "编辑", and the 二码 button with its list. Any change
// reports the new choice.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "killplans/xtjs_styles.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class xtjs_style_box final : public QGroupBox {
    Q_OBJECT
public:
    explicit xtjs_style_box(QWidget* parent);

    // The controls show the choice and the list items; nothing is reported.
    void show_choice(const xtjs_choice& choice, const std::vector<std::string>& indicator_items);
    xtjs_choice choice() const;
    // Runs after every change the user makes.
    std::function<void(const xtjs_choice&)> on_change;
    // "编辑": true when it took the click; otherwise the list starts again from its first item.
    std::function<bool()> on_edit;

private:
    void changed();
    std::vector<QRadioButton*> buttons_;
    QComboBox* combo_xtjs_zb;
    QComboBox* combo_xtjs_2m;
    QPushButton* b_xtjs_zbchoose;
};
