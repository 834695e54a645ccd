// The Qt message boxes: Chinese standard buttons once Qt's translations are loaded, and the default
// button that the caller names; the file dialogs write dates in the program's locale.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <map>

#include <gtest/gtest.h>

#include "platform/ui/qt_message_sink.h"
#include "platform/ui/qt_translations.h"
#include "support/ui/eventually.h"
#include "support/ui/screenshot.h"

namespace {

// The button captions as shown; default_text stays empty if the box has no default button.
struct seen_box {
    QString yes, no, default_text;
};

// Runs ask and answers the box it shows with its No button, noting what it showed.
seen_box look_at_question(const std::function<void()>& ask) {
    seen_box seen;
    // The question blocks in its own event loop until it is answered, so the answer must be queued
    // beforehand; the zero timer fires once that loop runs.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.yes = box->button(QMessageBox::Yes)->text();
        seen.no = box->button(QMessageBox::No)->text();
        seen.default_text = box->defaultButton() ? box->defaultButton()->text() : QString();
        // The click closes the box and lets ask() return, so seen is still alive while the lambda
        // writes to it.
        box->button(QMessageBox::No)->click();
    });
    ask();
    return seen;
}

TEST(qt_message_sink, buttons_are_chinese_and_the_default_is_the_callers) {
    // Must come before the first box, because the standard buttons take their captions when they
    // are made.
    ASSERT_TRUE(install_qt_translations(*QCoreApplication::instance()));
    qt_message_sink sink;
    const seen_box import_question = look_at_question([&] { sink.ask_yes_no("是否有蓝号?", "选择", answer::yes); });
    // Only the start is compared, since a translated caption may carry a shortcut letter after the
    // word.
    EXPECT_TRUE(import_question.yes.startsWith(QString::fromUtf8("是"))) << import_question.yes.toStdString();
    EXPECT_TRUE(import_question.no.startsWith(QString::fromUtf8("否"))) << import_question.no.toStdString();
    EXPECT_EQ(import_question.default_text, import_question.yes);
    const seen_box close_question =
        look_at_question([&] { sink.ask_yes_no("是否退出本软件？", "关闭软件确认", answer::no); });
    // The same two buttons with the other default: it follows the argument, not the order of the
    // buttons.
    EXPECT_EQ(close_question.default_text, close_question.no);
    // The file dialogs speak Chinese too.
    EXPECT_NE(QFileDialog::tr("Look in:"), QStringLiteral("Look in:"));
}

// Touches a file with the given modification time.
void make_file(const QString& name, const QDateTime& modified) {
    // Nothing is written, so the size column has to show zero bytes.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Qt can set the time only while the file is open.
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
}

TEST(qt_message_sink, the_file_dialog_writes_its_columns_in_chinese_and_shows_the_dates_whole) {
    // The default locale belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QTemporaryDir folder;
    make_file(folder.filePath("history.txt"), QDateTime(QDate(2026, 3, 9), QTime(8, 5)));
    // Two digits in month, day and hour give the longest date text, while history.txt shows which
    // parts are padded: 3 and 9 are not, 08 and 05 are.
    make_file(folder.filePath("wide.txt"), QDateTime(QDate(2026, 12, 28), QTime(23, 58)));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("数据")));
    struct row {
        QString size, date, kind;
    };
    std::map<QString, row> shown;
    int date_width = 0, date_right = 0, viewport_width = 0;
    // A placeholder; the view's own metrics replace it below, as the width has to be measured in
    // the font that draws the cells.
    QFontMetrics metrics{QFont()};
    // Everything is read while the dialog is open, because its view and model are gone once
    // choose_open_file returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Found by the object name that Qt's own file dialog gives its detail view.
        auto* view = dialog->findChild<QTreeView*>("treeView");
        const QAbstractItemModel* files = view->model();
        // The folder is read in the background.
        eventually([&] { return files->rowCount(view->rootIndex()) >= 3; });
        for (int r = 0; r < files->rowCount(view->rootIndex()); ++r) {
            const QModelIndex name = files->index(r, 0, view->rootIndex());
            // The model's columns are name, size, type and date, so the date comes from column 3
            // and the type from column 2.
            shown[name.data().toString()] = {name.siblingAtColumn(1).data().toString(),
                                             name.siblingAtColumn(3).data().toString(),
                                             name.siblingAtColumn(2).data().toString()};
        }
        date_width = view->header()->sectionSize(3);
        date_right = view->header()->sectionViewportPosition(3) + date_width;
        viewport_width = view->viewport()->width();
        metrics = view->fontMetrics();
        // Selects a row for the screenshot; without a match, value(0) gives an invalid index
        // instead of reading past an empty list.
        view->setCurrentIndex(files
                                  ->match(files->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                          QStringLiteral("wide.txt"), 1, Qt::MatchExactly)
                                  .value(0));
        save_screenshot(dialog, "file_dialog");
        // Cancelling is what makes the sink return nullopt below.
        dialog->reject();
    });
    qt_message_sink sink;
    EXPECT_EQ(sink.choose_open_file("打开", "文本文件(*.txt)|*.txt", folder.path().toStdString()), std::nullopt);
    // A name the view never listed gives an empty row here, so the comparisons fail instead of
    // reading a missing entry.
    const QString history_date = shown["history.txt"].date;
    EXPECT_EQ(history_date.toStdString(),
              QLocale()
                  .toString(QFileInfo(folder.filePath("history.txt")).lastModified(), QLocale::ShortFormat)
                  .toStdString());
    // The check above follows whatever the locale writes; this one fixes the exact text.
    EXPECT_EQ(history_date.toStdString(), "2026/3/9 08:05");
    EXPECT_EQ(shown["数据"].kind.toStdString(), "文件夹");
    EXPECT_EQ(shown["history.txt"].size.toStdString(), "0 字节");
    // The widest date of the year fits its column with the cell's margins.
    const QString wide = shown["wide.txt"].date;
    EXPECT_EQ(wide.toStdString(), "2026/12/28 23:58");
    // 12 pixels are allowed for the margins, so a column exactly as wide as the text counts as too
    // narrow.
    EXPECT_GE(date_width, metrics.horizontalAdvance(wide) + 12) << "the date column cuts " << wide.toStdString();
    // A column wide enough can still run past the right edge of the view, which would hide its
    // end.
    EXPECT_LE(date_right, viewport_width) << "the dialog cuts the date column off";
    QLocale::setDefault(before);
}

}  // namespace
