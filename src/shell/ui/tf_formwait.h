#pragma once
// The wait box: a borderless light-green strip with a busy indicator and the text of the running
// step, centred on its owner. Shown and hidden only through show_wait.
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

class Tf_formwait final : public QWidget {
    Q_OBJECT
public:
    explicit Tf_formwait(QWidget* owner = nullptr);

    // The body of show_wait for this window.
    void show_text(const QString& text);
    bool animation_running() const;

    QLabel* Label1;
    QProgressBar* Animate1;  // stands in for the animation of "sound/process.avi"
    QTimer* Timer1;          // redraws the whole box every second while it is shown

private:
    void centre_on_owner();
    QWidget* owner_;
};

// The one wait box, created on first use.
Tf_formwait* f_formwait();
// Makes show_wait drive the wait box; owner: the window it is centred on.
void install_qt_wait_box(QWidget* owner);
