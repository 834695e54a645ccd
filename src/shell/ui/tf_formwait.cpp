/*
 * Shows the progress text of a running step in a small frameless box. show_text passes each text
 * and its pixel width to model_, which decides the widths, whether the indicator runs and whether
 * the box is visible; the window only carries that out.
 */
#include "shell/ui/tf_formwait.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "shell/ui/shared_dialog.h"

Tf_formwait::Tf_formwait() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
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
    Label1->move(wait_box_model::label_left, 4);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { repaint(); });
    setFixedHeight(24);
}

// The centre of the box goes to the centre of the area. With an area of 1000 by 800 at 0,0 the
// centre is 499,399, so a box 200 wide and 24 high moves to 399,387.
void Tf_formwait::centre_on_owner() {
    // Centred on the main window (the shared dialogs' owner) when it shows, else on the screen.
    const QWidget* owner = shared_dialog_owner();
    QRect area;
    if (owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void Tf_formwait::show_text(const QString& text) {
    // The model must take the new text first, as all the lines below ask it for their values.
    model_.apply(text.toStdString(), Label1->fontMetrics().horizontalAdvance(text));
    Label1->setFixedWidth(model_.label_width());
    setFixedWidth(model_.box_width());
    Label1->setText(text);
    Animate1->setRange(0, model_.animating() ? 0 : 1);  // 0..0: busy, the indicator moves by itself
    if (!model_.animating()) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
    if (!model_.shown()) {
        hide();
        return;
    }
    // A box that is already visible is not centred again, so later texts change it in place.
    if (model_.just_shown() || isHidden()) {
        centre_on_owner();
        show();
    }
    // repaint draws at once, without waiting for the event loop, which a long step may not reach
    // for a while.
    repaint();
}

Tf_formwait* f_formwait() {
    static QPointer<Tf_formwait> instance;
    // QPointer turns null when the window is destroyed, so the next call makes a new one instead
    // of returning a dangling pointer.
    if (!instance) instance = new Tf_formwait;
    return instance;
}
