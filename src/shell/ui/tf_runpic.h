#pragma once
// The splash window shown while the program starts; a click closes it.
#include <QSplashScreen>

class Tf_runpic final : public QSplashScreen {
    Q_OBJECT
public:
    Tf_runpic();
};
