#pragma once
// The picture dialog "添加开奖数据": a draw built by clicking the number labels 01..40; the slots
// show the chosen main and extra numbers. "添加" stores the draw in the stored history.
#include <QColor>
#include <array>
#include <cstdint>

#include "shell/draw_maintenance_picture.h"
#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Tf_addsj final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_addsj(QWidget* owner = nullptr);

    QWidget* Panel1;  // number labels
    QWidget* Panel2;  // slot labels
    QLineEdit* e_qs;
    QPushButton* b_reset;
    QPushButton* b_add;
    QPushButton* b_cancel;
    std::array<QLabel*, picture_number_count + 1> number_labels{};  // 1..40
    std::array<QLabel*, picture_number_count + 1> slot_labels{};    // 1..40

    uint8_t mode = 0;  // 0 = add; other values add or change

    const QColor number_colour{53, 191, 202};
    const QColor chosen_colour{227, 28, 199};
    const QColor hover_colour{2, 253, 108};
    const QColor main_slot_colour{255, 219, 247};
    const QColor extra_slot_colour{231, 239, 255};

    void b_resetClick();
    void label1Click(int number);
    void label1MouseMove(int number);
    void label1MouseLeave(int number);
    void b_addClick();
    void b_cancelClick() { reject(); }
    void layout_number_labels(int rows, int columns);
    void layout_slot_labels(int rows, int columns);

    const draw_picture_picker& picker() const { return picker_; }
    QColor label_colour(int number) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint_label(QLabel* label, const QColor& colour);
    void show_slots();
    draw_picture_picker picker_;
};

Tf_addsj* f_addsj();
