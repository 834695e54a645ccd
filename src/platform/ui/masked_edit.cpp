/*
 * Puts the cursor of a masked edit back on the first blank when a mouse click left it further
 * right. The installer hangs an event filter on the edit, which owns it; at each mouse release the
 * filter asks for the first blank and compares the cursor with it.
 */
#include "platform/ui/masked_edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

class first_blank_on_click final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the release the edit has placed its cursor at the click; a drag selection stays.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* edit = static_cast<QLineEdit*>(watched);
            const int blank = first_blank_position(edit);
            if (blank >= 0 && !edit->hasSelectedText() && edit->cursorPosition() > blank)
                edit->setCursorPosition(blank);
        }
        return false;
    }
};

}  // namespace

int first_blank_position(const QLineEdit* edit) {
    const QString mask = edit->inputMask();
    if (mask.isEmpty()) return -1;
    const int separator = mask.lastIndexOf(';');
    // A mask can name its blank after the last ';': "000;_" gives '_', while "000" or "000;" gives
    // Qt's default, a space.
    const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask[separator + 1] : QChar(' ');
    return static_cast<int>(edit->displayText().indexOf(blank));
}

void type_from_first_blank_on_click(QLineEdit* edit) {
    static const char* const installed = "orvanta_first_blank_on_click";
    if (edit->property(installed).toBool()) return;
    edit->setProperty(installed, true);
    edit->installEventFilter(new first_blank_on_click(edit));
}
