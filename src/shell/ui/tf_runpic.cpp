#include "shell/ui/tf_runpic.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "shell/program_title.h"

namespace {
// Our own picture: the title on a gradient, 400 x 295 like the window it replaces.
QPixmap splash_picture() {
    QPixmap pixmap(400, 295);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, 295);
    gradient.setColorAt(0, QColor(180, 30, 30));
    gradient.setColorAt(1, QColor(90, 10, 10));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(program_title));
    return pixmap;
}
}  // namespace

Tf_runpic::Tf_runpic() : QSplashScreen(splash_picture()) { setObjectName("f_runpic"); }
