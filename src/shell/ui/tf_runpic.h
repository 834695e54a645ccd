#pragma once
// The splash window shown while the program starts: "pic/splash.jpg" below the program folder when
// there is one, else the program's own picture, 400 x 295 in the middle of the screen. It stays
// long enough to be seen and closes at once on a click.
#include <QElapsedTimer>
#include <QSplashScreen>

class Tf_runpic final : public QSplashScreen {
    Q_OBJECT
public:
    // Shortest time on screen, so that a fast start does not merely flash it.
    static constexpr int shortest_show_ms = 1500;

    Tf_runpic();
    // Closes and frees the splash once it has been up for the shortest time (at once when it was
    // shown that long already or clicked away); the main window goes on meanwhile.
    void finish_after_start();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QElapsedTimer shown_;
};
