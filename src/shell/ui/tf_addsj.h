#pragma once
// The picture dialog "添加开奖数据": a draw built by clicking the number labels 01..40; the slots
// show the chosen main and extra numbers. "添加" stores the draw in the stored history
// through the draw-change service (written at once, the working set rebuilt, the change told).
//   if (const auto added = Tf_addsj::run({.mode = 0})) refill_grid();
#include <QColor>
#include <array>
#include <optional>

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

    // Modal; the stored draw after "添加", nothing on "取消".
    static std::optional<draw_picture_result> run(const draw_picture_request& request);

    static constexpr QColor number_colour{53, 191, 202};
    static constexpr QColor chosen_colour{227, 28, 199};
    static constexpr QColor hover_colour{2, 253, 108};
    static constexpr QColor main_slot_colour{255, 219, 247};
    static constexpr QColor extra_slot_colour{231, 239, 255};

    // The colour number label n (1..40) shows.
    QColor label_colour(int number) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct modal_call;
    void start(const draw_picture_request& request);
    draw_picture_result read() const { return result_.value_or(draw_picture_result{}); }
    void b_resetClick();
    void label1Click(int number);
    void label1MouseMove(int number);
    void label1MouseLeave(int number);
    void b_addClick();
    void layout_number_labels(int rows, int columns);
    void layout_slot_labels(int rows, int columns);
    void paint_number(int number);
    void show_slots();

    QWidget* Panel1;  // number labels
    QWidget* Panel2;  // slot labels
    QLineEdit* e_qs;
    QPushButton* b_reset;
    QPushButton* b_add;
    QPushButton* b_cancel;
    std::array<QLabel*, picture_number_count + 1> number_labels{};  // 1..40, named label1..label40
    std::array<QLabel*, picture_number_count + 1> slot_labels{};    // 1..40, named slot1..slot40
    draw_picture_request request_;
    draw_picture_picker picker_;
    std::optional<draw_picture_result> result_;
};

// The one dialog; its widgets are private (tests find them by object name).
Tf_addsj* f_addsj();
