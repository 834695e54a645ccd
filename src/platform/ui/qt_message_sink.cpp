#include "platform/ui/qt_message_sink.h"
#include "platform/ui/qt_text.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace {}  // namespace

void qt_message_sink::show_message(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Information, q(caption), q(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool qt_message_sink::ask_yes_no(const std::string& text, const std::string& caption, answer default_button) {
    QMessageBox box(QMessageBox::Question, q(caption), q(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button == answer::yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

answer qt_message_sink::ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, q(caption), q(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes: return answer::yes;
    case QMessageBox::No: return answer::no;
    default: return answer::cancel;
    }
}

QString qt_message_sink::qt_filter(const std::string& filter) {
    const QStringList parts = q(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        QString label = parts[i];
        const int paren = label.indexOf('(');
        if (paren > 0) label = label.left(paren).trimmed();
        out << label + " (" + patterns + ")";
    }
    return out.join(";;");
}

std::optional<std::string> qt_message_sink::choose_open_file(const std::string& caption, const std::string& filter,
                                                             const std::string& folder) {
    const QString name = QFileDialog::getOpenFileName(parent_, q(caption), q(folder), qt_filter(filter));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> qt_message_sink::choose_save_file(const std::string& caption, const std::string& filter,
                                                             const std::string& folder) {
    const QString name = QFileDialog::getSaveFileName(parent_, q(caption), q(folder), qt_filter(filter));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}
