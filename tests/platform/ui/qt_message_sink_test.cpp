// The Qt message boxes: Chinese standard buttons once Qt's translations are loaded, and the default
// button that the caller names; the file dialogs write dates in the program's locale.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/ui/qt_message_sink.h"
#include "platform/ui/qt_translations.h"
#include "support/ui/eventually.h"

namespace {

struct seen_box {
    QString yes, no, default_text;
};

// Runs ask and answers the box it shows with its No button, noting what it showed.
seen_box look_at_question(const std::function<void()>& ask) {
    seen_box seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.yes = box->button(QMessageBox::Yes)->text();
        seen.no = box->button(QMessageBox::No)->text();
        seen.default_text = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(QMessageBox::No)->click();
    });
    ask();
    return seen;
}

TEST(qt_message_sink, buttons_are_chinese_and_the_default_is_the_callers) {
    ASSERT_TRUE(install_qt_translations(*QCoreApplication::instance()));
    qt_message_sink sink;
    const seen_box import_question = look_at_question([&] { sink.ask_yes_no("是否有蓝号?", "选择", answer::yes); });
    EXPECT_TRUE(import_question.yes.startsWith(QString::fromUtf8("是"))) << import_question.yes.toStdString();
    EXPECT_TRUE(import_question.no.startsWith(QString::fromUtf8("否"))) << import_question.no.toStdString();
    EXPECT_EQ(import_question.default_text, import_question.yes);
    const seen_box close_question =
        look_at_question([&] { sink.ask_yes_no("是否退出本软件？", "关闭软件确认", answer::no); });
    EXPECT_EQ(close_question.default_text, close_question.no);
    // The file dialogs speak Chinese too.
    EXPECT_NE(QFileDialog::tr("Look in:"), QStringLiteral("Look in:"));
}

TEST(qt_message_sink, the_file_dialog_writes_the_dates_in_the_program_s_locale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QTemporaryDir folder;
    QFile file(folder.filePath("history.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 9), QTime(8, 5)), QFileDevice::FileModificationTime));
    file.close();
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QAbstractItemModel* files = dialog->findChild<QTreeView*>("treeView")->model();
        // The folder is read in the background.
        QModelIndex name;
        eventually([&] {
            const QModelIndexList found =
                files->match(files->index(0, 0, dialog->findChild<QTreeView*>("treeView")->rootIndex()),
                             Qt::DisplayRole, QStringLiteral("history.txt"), 1, Qt::MatchExactly);
            if (!found.isEmpty()) name = found.front();
            return name.isValid();
        });
        if (name.isValid()) shown = name.siblingAtColumn(3).data().toString();
        dialog->reject();
    });
    qt_message_sink sink;
    EXPECT_EQ(sink.choose_open_file("打开", "文本文件(*.txt)|*.txt", folder.path().toStdString()), std::nullopt);
    EXPECT_EQ(shown.toStdString(),
              QLocale().toString(QFileInfo(file.fileName()).lastModified(), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(shown.toStdString(), "2026/3/9 08:05");
    QLocale::setDefault(before);
}

}  // namespace
