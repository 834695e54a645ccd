/*
 * Chooses a picture, centres the window and starts a clock in the constructor; finish_after_start
 * later reads that clock to close now or after the remaining time. Closing also deletes the
 * object, so it has to be created with new.
 */
#include "shell/ui/tf_runpic.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/app_dir.h"
#include "shell/program_title.h"

namespace {
constexpr int picture_width = 400;
constexpr int picture_height = 295;

// Our own picture: the title on a gradient.
QPixmap drawn_picture() {
    QPixmap pixmap(picture_width, picture_height);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, picture_height);
    gradient.setColorAt(0, QColor(180, 30, 30));
    gradient.setColorAt(1, QColor(90, 10, 10));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(program_title));
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(pixmap.rect().adjusted(0, 0, 0, -16), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("正在启动，请稍候..."));
    return pixmap;
}

QPixmap splash_picture() {
    const QPixmap file(QString::fromStdString(app_path("pic/splash.jpg")));
    // A missing or unreadable file both give a null pixmap, so either case ends in the drawn
    // picture.
    if (file.isNull()) return drawn_picture();
    return file.scaled(picture_width, picture_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

Tf_runpic::Tf_runpic() : QSplashScreen(splash_picture()) {
    setObjectName("f_runpic");
    setAttribute(Qt::WA_DeleteOnClose);
    // Puts centre on centre: on a 1920 x 1080 screen at the origin, (959, 539) - (199, 147) moves
    // the window to (760, 392).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    shown_.start();
}

void Tf_runpic::mousePressEvent(QMouseEvent*) { close(); }

void Tf_runpic::finish_after_start() {
    const qint64 left = shortest_show_ms - shown_.elapsed();
    if (left <= 0 || !isVisible()) {
        close();
        return;
    }
    // The splash is the timer's context, so a click that deletes it first also drops the pending
    // close.
    QTimer::singleShot(static_cast<int>(left), this, &QWidget::close);
}
