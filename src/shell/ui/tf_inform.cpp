/*
 * Shows the newest draw in a small window whose size follows its text and whose outline follows a
 * picture. Each notice sets the text first, then recomputes the layout, stretches and masks the
 * picture to the new size, and finally moves the window into the corner. The order matters because
 * the mask and the corner position both depend on the final size. The link runs the callback set
 * from outside and then hides the window.
 */
#include "shell/ui/tf_inform.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "platform/app_dir.h"
#include "shell/ui/shared_dialog.h"
#include "shell/ui/status_bar.h"

namespace {
constexpr int design_width = 248;
constexpr int design_height = 84;
}  // namespace

Tf_inform::Tf_inform(QWidget* parent) : QWidget(parent) {
    setObjectName("f_inform");
    // A top-level tool window even when owned: topmost, no border, never takes the focus.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("最新开奖信息"));

    Label1 = new QLabel(QStringLiteral("最新开奖信息："), this);
    Label1->setObjectName("Label1");
    l_info = new QLabel(this);
    l_info->setObjectName("l_info");
    l_info->setTextFormat(Qt::PlainText);  // feed text is never markup
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("×"));
    l_status_info1 = new hover_label("l_status_info1", "blue", "red", this);
    l_status_info1->setText(QStringLiteral("快速更新"));
    QFont plain = l_status_info1->font();
    plain.setBold(false);
    l_status_info1->setFont(plain);

    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
    connect(l_status_info1, &hover_label::pressed, this, &Tf_inform::l_status_info1MouseDown);

    // Loaded once and kept unscaled, so each resize stretches the original and not an already
    // stretched copy. A file that cannot be read leaves a null image, which selects the plain
    // rectangle.
    picture_ = QImage(QString::fromStdString(app_path("pic/inform_form.bmp")));
    fit_to_text();
}

QString Tf_inform::info_text() const { return l_info->text(); }

void Tf_inform::fit_to_text() {
    // The design's places, with heights from the font so that larger desktop fonts fit; the window
    // grows when the draw text is wider than the design's label.
    const int line = fontMetrics().height() + 2;
    const int info_width = std::max(233, fontMetrics().horizontalAdvance(l_info->text()) + 4);
    // With short text this gives 16 + 233 + 8 = 257. Text 300 pixels wide gives a label of 304 and
    // a window of 328.
    const int width = std::max(design_width, 16 + info_width + 8);
    Label1->setGeometry(16, 10, fontMetrics().horizontalAdvance(Label1->text()) + 4, line);
    const int close_side =
        std::max({17, fontMetrics().height(), fontMetrics().horizontalAdvance(SpeedButton1->text()) + 6});
    SpeedButton1->setGeometry(width - close_side - 16, 8, close_side, close_side);
    const int info_top = std::max(30, 10 + line + 2);
    l_info->setGeometry(16, info_top, info_width, line);
    const int link_width = std::max(73, l_status_info1->fontMetrics().horizontalAdvance(l_status_info1->text()) + 6);
    // Rows move down only when the font needs it: a line of 16 puts the draw text at 30 and the
    // link at 48, and the height stays 84.
    const int link_top = std::max(46, info_top + line + 2);
    l_status_info1->setGeometry(width - 88, link_top, link_width, line);
    setFixedSize(width, std::max(design_height, link_top + line + 8));
    shape_from_picture();
}

void Tf_inform::shape_from_picture() {
    if (picture_.isNull()) {
        inform_bitmap_ = QImage();
        clearMask();
        return;
    }
    // Fast scaling copies pixels unblended, so pure blue stays exactly pure blue. Smooth scaling
    // would mix it at the edges, and those pixels would miss the mask.
    inform_bitmap_ = picture_.convertToFormat(QImage::Format_RGB32)
                         .scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Pure blue pixels are cut out of the window.
    setMask(QBitmap::fromImage(inform_bitmap_.createMaskFromColor(qRgb(0, 0, 255), Qt::MaskOutColor)));
}

void Tf_inform::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!inform_bitmap_.isNull())
        painter.drawImage(0, 0, inform_bitmap_);
    else
        painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    // The outline is one pixel smaller each way because drawRect would otherwise put its right and
    // bottom lines outside the window.
    if (inform_bitmap_.isNull()) painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tf_inform::place_in_corner() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    // A 257 by 84 window in a free area of 1920 by 1040 at the origin goes to 1662, 955.
    move(work.left() + work.width() - width() - 1, work.top() + work.height() - height() - 1);
}

void Tf_inform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    place_in_corner();
}

void Tf_inform::show_notice(const QString& text) {
    l_info->setText(text);
    fit_to_text();
    show();
    // A window already visible gets no show event, yet its size may just have changed, so it is
    // placed again here.
    place_in_corner();
}

void Tf_inform::l_status_info1MouseDown() {
    // Calling an empty std::function would throw, so without a callback the link only hides the
    // window.
    if (quick_update) quick_update();
    hide();
}

Tf_inform* f_inform() {
    static QPointer<Tf_inform> instance;
    if (!instance) instance = new Tf_inform(shared_dialog_owner());
    return instance;
}
