/*
 * Opens a text file in its own read-only window and returns at once, without waiting for it to
 * close.
 */
#include "shell/ui/text_file_viewer.h"

#include <QDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/ui/shared_dialog.h"

QWidget* show_text_file_viewer(const std::string& caption, const std::string& path) {
    auto* viewer = new QDialog(dialog_owner());
    viewer->setObjectName("f_textview");
    // The returned pointer is dead once the window closes, so a caller that keeps it needs a
    // guarded pointer.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QString::fromStdString(caption) + " - " +
                           QFileInfo(QString::fromStdString(path)).fileName());
    auto* text = new QPlainTextEdit(viewer);
    text->setObjectName("m_text");
    text->setReadOnly(true);
    // Unwrapped lines and the fixed-width font together keep the columns of a listing aligned.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Reading and decoding share the try block, so an orvanta_error from either becomes the
    // window's text and the window still opens.
    try {
        text->setPlainText(QString::fromStdString(gbk_to_utf8(read_file_bytes(path))));
    } catch (const orvanta_error& e) {
        text->setPlainText(QString::fromStdString(e.what()));
    }
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(text);
    viewer->resize(720, 520);
    viewer->show();
    return viewer;
}
