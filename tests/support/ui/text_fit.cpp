#include "support/ui/text_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

// Controls that may show less than their text, by object name, each with the reason. None yet:
// add {"name", "why it may be cut"} here, or set text_fit_elides on a control that elides itself.
struct known_exception {
    const char* name;
    const char* reason;
};
constexpr std::array<known_exception, 0> known_exceptions{};

bool excepted(const QWidget& w) {
    if (w.property(text_fit_elides).toBool()) return true;
    const QString name = w.objectName();
    return std::any_of(known_exceptions.begin(), known_exceptions.end(),
                       [&](const known_exception& e) { return name == QString::fromUtf8(e.name); });
}

QString where(const QWidget& w) {
    const QWidget* window = w.window();
    return QStringLiteral("%1 [%2x%3]/%4 (%5)")
        .arg(window->objectName())
        .arg(window->width())
        .arg(window->height())
        .arg(w.objectName(), QString::fromLatin1(w.metaObject()->className()));
}

int text_width(const QWidget& w, const QString& text) {
    return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// A push button draws its caption inside the contents rectangle of its style (padding and border
// of a style sheet included).
int push_button_room(const QPushButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (b.isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (b.menu()) opt.features |= QStyleOptionButton::HasMenu;
    if (b.autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b.isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b).width();
}

// A combo draws the current item in the edit field of its style. Every item must fit, measured as
// Qt sizes a combo to its contents.
int combo_needs(const QComboBox& c) {
    const QFontMetrics fm = c.fontMetrics();
    int widest = c.isEditable() ? fm.boundingRect(c.currentText()).width() : 0;
    for (int i = 0; i < c.count(); ++i) {
        int w = fm.boundingRect(c.itemText(i)).width();
        if (!c.itemIcon(i).isNull()) w += c.iconSize().width() + 4;
        widest = std::max(widest, w);
    }
    return widest;
}

int combo_room(const QComboBox& c) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    opt.currentText = c.currentText();
    opt.iconSize = c.iconSize();
    opt.subControls = QStyle::SC_All;
    const int room = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c).width();
    // A style sheet that borders a combo without placing its drop-down leaves the label to the
    // application's own style, which keeps its own room for the arrow.
    if (!c.style()->inherits("QStyleSheetStyle")) return room;
    // The sheet's style names no base; offscreen and on a desktop without a theme that is Fusion.
    static QStyle* const base = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!base) return room;
    opt.rect = c.rect();
    return std::min(room,
                    base->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, nullptr).width());
}

// A spin box must show the text of either end of its range (with prefix and suffix) and of its
// special value in its edit field, with room for the cursor, as Qt sizes a spin box.
int spin_box_needs(const QAbstractSpinBox& s) {
    const QFontMetrics fm = s.fontMetrics();
    int widest = fm.horizontalAdvance(s.specialValueText());
    if (const auto* i = qobject_cast<const QSpinBox*>(&s)) {
        for (const int v : {i->minimum(), i->maximum()})
            widest = std::max(widest, fm.horizontalAdvance(i->prefix() + QString::number(v) + i->suffix()));
    } else {
        widest = std::max(widest, fm.horizontalAdvance(s.text()));
    }
    return widest + 2;
}

int spin_box_room(const QAbstractSpinBox& s) {
    QStyleOptionSpinBox opt;
    opt.initFrom(&s);
    opt.frame = s.hasFrame();
    opt.buttonSymbols = s.buttonSymbols();
    opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (s.buttonSymbols() != QAbstractSpinBox::NoButtons)
        opt.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return s.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, &s).width();
}

// A line edit whose content the program sets (read-only, or a mask of fixed length).
bool fixed_content(const QLineEdit& e) {
    if (qobject_cast<const QComboBox*>(e.parent()) || qobject_cast<const QAbstractSpinBox*>(e.parent())) return false;
    return e.isReadOnly() || !e.inputMask().isEmpty();
}

int line_edit_needs(const QLineEdit& e) {
    const QMargins text = e.textMargins();
    const QMargins contents = e.contentsMargins();
    // 2 pixels of margin on either side of the text and one for the cursor, as QLineEdit keeps them.
    const int inner = e.fontMetrics().horizontalAdvance(e.displayText()) + 5 + text.left() + text.right() +
                      contents.left() + contents.right();
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    opt.state |= QStyle::State_Sunken;
    return e.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, e.fontMetrics().height()), &e).width();
}

// The room a control has for its text and the room it needs; needed 0 = nothing to check.
struct fit {
    QString text;
    int room = 0;
    int needed = 0;
};

fit measure(const QWidget& w) {
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        if (b->text().isEmpty()) return {};
        int needed = text_width(w, b->text());
        if (!b->icon().isNull()) needed += b->iconSize().width() + 4;
        return {b->text(), push_button_room(*b), needed};
    }
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        const auto* b = static_cast<const QAbstractButton*>(&w);
        if (b->text().isEmpty()) return {};
        return {b->text(), w.width(), w.sizeHint().width()};
    }
    if (const auto* b = qobject_cast<const QToolButton*>(&w)) {
        if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly || !b->icon().isNull()) return {};
        const int frame = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
        return {b->text(), w.width(), text_width(w, b->text()) + 2 * frame};
    }
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        if (c->count() == 0 && c->currentText().isEmpty()) return {};
        return {c->currentText(), combo_room(*c), combo_needs(*c)};
    }
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w))
        return {s->text(), spin_box_room(*s), spin_box_needs(*s)};
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        if (!fixed_content(*e) || e->displayText().isEmpty()) return {};
        return {e->displayText(), w.width(), line_edit_needs(*e)};
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || l->wordWrap()) return {};
        return {l->text(), w.width(), w.sizeHint().width()};
    }
    return {};
}

bool checked_window(const QWidget& w) {
    const Qt::WindowType type = w.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

void check_one(const QWidget& w, std::vector<text_misfit>& out) {
    if (!w.isVisible() || excepted(w)) return;
    const fit f = measure(w);
    if (f.needed > f.room) out.push_back({where(w), f.text, f.room, f.needed});
}

// A window that is shown checks its pages too, so a failure seen twice in one test is told once.
void report_once(const std::string& line) {
    static std::set<std::string> told;
    static std::string test;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string now = info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
    if (now != test) {
        told.clear();
        test = now;
    }
    if (told.insert(line).second) ADD_FAILURE() << line;
}

void report(const std::vector<text_misfit>& misfits) {
    for (const text_misfit& m : misfits)
        report_once(QStringLiteral("text does not fit: %1 \"%2\" is %3 px wide, its text needs %4 px")
                        .arg(m.where, m.text)
                        .arg(m.width)
                        .arg(m.needed)
                        .toStdString());
}

void expect_within_screen(const QWidget& w) {
    const QSize needed = minimum_size_of(w);
    if (needed.width() <= usable_screen_width && needed.height() <= usable_screen_height) return;
    const QWidget* window = w.window();
    const QString name = &w == window ? w.objectName() : window->objectName() + "/" + w.objectName();
    report_once(QStringLiteral("larger than the screen: %1 (%2) needs at least %3 x %4 px, the screen has %5 x %6")
                    .arg(name, QString::fromLatin1(w.metaObject()->className()))
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(usable_screen_width)
                    .arg(usable_screen_height)
                    .toStdString());
}

class text_fit_filter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        const auto* w = static_cast<const QWidget*>(o);
        if (w->isWindow() ? checked_window(*w) : qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr) {
            expect_text_fits(*w);
            expect_fits_screen(*w);
        }
        return false;
    }
};

}  // namespace

std::vector<text_misfit> text_misfits(const QWidget& root) {
    std::vector<text_misfit> out;
    if (!checked_window(*root.window())) return out;
    check_one(root, out);
    for (const QWidget* w : root.findChildren<QWidget*>())
        if (w->window() == root.window()) check_one(*w, out);
    return out;
}

void expect_text_fits(const QWidget& root) { report(text_misfits(root)); }

QSize minimum_size_of(const QWidget& w) { return w.minimumSize().expandedTo(w.minimumSizeHint()); }

void expect_fits_screen(const QWidget& w) {
    if (!checked_window(*w.window())) return;
    expect_within_screen(w);
    if (!w.isWindow()) expect_within_screen(*w.window());
}

void install_text_fit_check() { qApp->installEventFilter(new text_fit_filter(qApp)); }
