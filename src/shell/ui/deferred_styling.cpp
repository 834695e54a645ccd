#include "shell/ui/deferred_styling.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {
// Marks a combo box whose style changed while it was hidden.
constexpr const char* style_change_pending = "style_change_pending";
}  // namespace

deferred_styling::deferred_styling(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

deferred_styling::~deferred_styling() {
    if (qApp) qApp->removeEventFilter(this);
}

void deferred_styling::hold(QWidget* page) {
    if (!page || held_.contains(page)) return;
    held_.insert(page);
    connect(page, &QObject::destroyed, this, [this, page] { held_.remove(page); });
}

void deferred_styling::release(QWidget* page) {
    held_.remove(page);
    // A widget polished early (a size hint asks for it) is passed over with its children when the
    // page's polish reaches it, so every widget of the page is asked on its own; each is done once.
    page->ensurePolished();
    for (QWidget* child : page->findChildren<QWidget*>()) child->ensurePolished();
}

bool deferred_styling::on_held_page(const QObject* object) const {
    for (const QObject* o = object; o; o = o->parent()) {
        if (held_.contains(o)) return true;
    }
    return false;
}

bool deferred_styling::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::PolishRequest: return !held_.isEmpty() && on_held_page(watched);
    case QEvent::StyleChange:
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !combo->isVisible()) {
            combo->setProperty(style_change_pending, true);
            return true;
        }
        return false;
    case QEvent::Show:
        if (held_.contains(watched)) release(static_cast<QWidget*>(watched));
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->property(style_change_pending).toBool()) {
            combo->setProperty(style_change_pending, QVariant());
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(combo, &change);
        }
        return false;
    default: return false;
    }
}
