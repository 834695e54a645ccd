#include "platform/ui/qt_message_sink.h"
#include "platform/ui/qt_text.h"

#include <algorithm>

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QHeaderView>
#include <QTreeView>

#include <cstdio>

namespace {

constexpr int size_column = 1;  // name, size, type, date
constexpr int type_column = 2;
constexpr int date_column = 3;

// Qt's own file dialog writes the files' sizes and dates in the locale of the environment, English
// under LANG=C, as its model asks the system's locale, and calls a folder "Folder", which its
// Chinese catalogue leaves untranslated (the kinds of files come translated from the desktop's type
// descriptions); the program's file dialogs write them in Chinese, as everything else they show.
class files_in_program_locale final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() >= size_column && index.column() <= date_column)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                if (index.column() == date_column)
                    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
                if (index.column() == size_column)
                    return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
                if (files->isDir(source)) return QStringLiteral("文件夹");
            }
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens a column to the text plus the cell's margins and the sort mark, when it is narrower.
void widen_column(QTreeView& view, int column, const QString& text) {
    const int needed = view.fontMetrics().horizontalAdvance(text) + 24;
    if (view.header()->sectionSize(column) < needed) view.header()->resizeSection(column, needed);
}

// The dialog's default widths cut the dates (a date and time of this locale with two-digit month,
// day and hour) and the kinds of files, and its default size cuts the date column off: the
// columns get the room their texts need, the dialog the room its columns need.
void fit_columns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;  // the desktop's own dialog
    widen_column(*view, date_column,
                 QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat));
    widen_column(*view, type_column, QStringLiteral("纯文本文档"));
    const auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    // Besides the columns: the places, the frames, the splitter's handle and the scroll bar.
    const int needed = view->header()->length() + (places ? places->sizeHint().width() : 0) + 80;
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::min(std::max(hint.width(), needed), 1260), hint.height());
}

std::optional<std::string> choose_file(QWidget* parent, const std::string& caption, const std::string& filter,
                                       const std::string& folder, bool save) {
    QFileDialog dialog(parent, q(caption), q(folder), qt_message_sink::qt_filter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProxyModel(new files_in_program_locale(&dialog));
    fit_columns(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

void report_box(const std::string& text) {
    static const bool wanted = qEnvironmentVariableIsSet("ORVANTA_MESSAGE_REPORT");
    if (!wanted) return;
    std::fprintf(stderr, "message: %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace

void qt_message_sink::show_message(const std::string& text, const std::string& caption) {
    if (instead_) return instead_->show_message(text, caption);
    report_box(text);
    QMessageBox box(QMessageBox::Information, q(caption), q(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool qt_message_sink::ask_yes_no(const std::string& text, const std::string& caption, answer default_button) {
    if (instead_) return instead_->ask_yes_no(text, caption, default_button);
    report_box(text);
    QMessageBox box(QMessageBox::Question, q(caption), q(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button == answer::yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

answer qt_message_sink::ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    if (instead_) return instead_->ask_yes_no_cancel(text, caption);
    report_box(text);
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
    if (instead_) return instead_->choose_open_file(caption, filter, folder);
    return choose_file(parent_, caption, filter, folder, false);
}

std::optional<std::string> qt_message_sink::choose_save_file(const std::string& caption, const std::string& filter,
                                                             const std::string& folder) {
    if (instead_) return instead_->choose_save_file(caption, filter, folder);
    return choose_file(parent_, caption, filter, folder, true);
}
