#pragma once
// The wait box: a borderless light-green strip with a busy indicator and the text of the running
// step, centred on the main window. Driven only through show_wait (its slot is provided by
// install_shell).
#include <QWidget>

#include "shell/wait_box.h"

class QLabel;
class QProgressBar;
class QTimer;

class Tf_formwait final : public QWidget {
    Q_OBJECT
public:
    Tf_formwait();

    // The body of show_wait for this window.
    void show_text(const QString& text);
    const wait_box_model& model() const { return model_; }

private:
    void centre_on_owner();

    QLabel* Label1;
    QProgressBar* Animate1;  // stands in for the animation of "sound/process.avi"
    QTimer* Timer1;          // redraws the whole box every second while it is shown
    wait_box_model model_;
};

// The one wait box, created on first use.
Tf_formwait* f_formwait();
