#pragma once
// The alarm window "警报信息": a small borderless window that slides up at the bottom right of the
// screen's work area, stays on top without taking the focus, lists the alarms of one evaluation
// (checked) and pages through the ring of the last ten. From it the checked alarms become a
// condition group of the combination window.
//
// Placing a window and keeping it on top are the window system's to allow: under X11 it works; a
// Wayland compositor may place the window itself and ignore "on top" (QT_QPA_PLATFORM=xcb helps).
#include <QWidget>

#include "shell/alarm_condition_group.h"
#include "shell/alarm_evaluation.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

class tf_alarm final : public QWidget {
    Q_OBJECT
public:
    explicit tf_alarm(QWidget* parent = nullptr);

    // The window's state: the shown slot and its lines (shared with the evaluation).
    alarm_window_model& model() { return model_; }

    // Starts the slide-in from zero height just below the work area.
    void initData();
    // The delayed pop-up: slide in and show without activating.
    void show_sliding();
    // The settings page's "历史信息": shown at full height, on the newest slot.
    void show_history();
    // The list and title from the model.
    void refresh();
    bool sliding() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void b_topClick();
    void b_priorClick();
    void b_nextClick();
    void b_bottomClick();
    void b_condClick();
    void n_allClick();

    void Timer1Timer();
    void item_changed();
    void update_cond_button();
    QRect work_area() const;

    QWidget* body_;
    QLabel* title_;
    QPushButton* SpeedButton1;
    QListWidget* clb_alarm;
    QPushButton* b_top;
    QPushButton* b_prior;
    QPushButton* b_next;
    QPushButton* b_bottom;
    QPushButton* b_cond;
    QMenu* pm_gl;
    QTimer* Timer1;
    alarm_window_model model_;
    int alarm_full_height_ = 185;
};

// The one alarm window, created on first use.
tf_alarm* f_alarm();

// The main window's share: evaluate the alarms (closing a shown alarm window first), and the
// delayed pop-up when alarms are on and the newest evaluation found some.
void run_alarm_evaluation();
void show_alarm_window_if_due();
// Fills the main window's alarm slots with the two above.
void register_alarm_window_slots();
