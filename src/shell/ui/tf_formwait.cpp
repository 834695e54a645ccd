#include "shell/ui/tf_formwait.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "shell/wait_box.h"

namespace {
QPointer<Tf_formwait> instance;
QPointer<QWidget> wait_owner;
}  // namespace

Tf_formwait::Tf_formwait(QWidget* owner) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), owner_(owner) {
    setObjectName("f_formwait");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(pal);
    Animate1 = new QProgressBar(this);
    Animate1->setObjectName("Animate1");
    Animate1->setGeometry(8, 4, 16, 16);
    Animate1->setTextVisible(false);
    Animate1->setRange(0, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(32, 4);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { repaint(); });
    setFixedHeight(24);
}

bool Tf_formwait::animation_running() const { return Animate1->maximum() == 0; }

void Tf_formwait::centre_on_owner() {
    QRect area;
    if (owner_ && owner_->isVisible()) {
        area = owner_->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void Tf_formwait::show_text(const QString& text) {
    Label1->setFixedWidth(Label1->fontMetrics().horizontalAdvance(text) + 30);
    setFixedWidth(Label1->x() + Label1->width() + 10);
    Label1->setText(text);
    if (text.isEmpty()) {
        Animate1->setRange(0, 1);
        Timer1->stop();
        hide();
        return;
    }
    if (isHidden()) {
        centre_on_owner();
        show();
    }
    if (!animation_running()) Animate1->setRange(0, 0);  // busy: the indicator moves by itself
    if (!Timer1->isActive()) Timer1->start();
    repaint();
}

Tf_formwait* f_formwait() {
    if (!instance) instance = new Tf_formwait(wait_owner);
    return instance;
}

void install_qt_wait_box(QWidget* owner) {
    wait_owner = owner;
    set_wait_handler([](const std::string& text) { f_formwait()->show_text(QString::fromStdString(text)); });
}
