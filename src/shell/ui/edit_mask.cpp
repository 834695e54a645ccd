/*
 * Translates the program's edit masks into Qt's form and applies them to line edits.
 */
#include "shell/ui/edit_mask.h"

#include <QLineEdit>
#include <QStringList>

#include "platform/ui/masked_edit.h"

QString qt_input_mask(const std::string& mask) {
    QString m = QString::fromUtf8(mask);
    // In a Qt mask "!" would switch off case conversion, so the leading one is dropped.
    if (m.startsWith('!')) m.remove(0, 1);
    const QStringList parts = m.split(';');
    QString body;
    for (const QChar c : parts.value(0)) {
        if (c == '9') {
            body += '0';  // optional digit
        } else if (c == '0') {
            body += '9';  // required digit
        } else {
            body += c;
        }
    }
    if (body.isEmpty()) return {};  // no numbers: no mask
    // "!99-99;1;_" splits into "99-99", "1" and "_", giving "00-00;_"; the middle part is not
    // used. A missing or empty third part falls back to "_".
    const QString blank = parts.size() >= 3 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral("_");
    return body + ';' + blank;
}

void set_edit_mask(QLineEdit* edit, const std::string& mask) {
    edit->setInputMask(qt_input_mask(mask));
    type_from_first_blank_on_click(edit);
}
