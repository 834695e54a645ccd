// The program's names and locale: no display name, which Qt would append to every window title
// and so cut the dialogs' titles, and the Chinese locale for what Qt's widgets write.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include "shell/ui/orvanta_application.h"

namespace {

TEST(program_names, dialogs_keep_their_own_titles_and_dates_are_written_in_chinese) {
    const QString name = QCoreApplication::applicationName();
    const QLocale locale;
    use_program_names_and_locale();
    EXPECT_EQ(QCoreApplication::applicationName(), "Orvanta");
    // Without a display name of its own the application adds nothing to a window's title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QLocale().name(), "zh_CN");
    EXPECT_EQ(QLocale().monthName(12), QString::fromUtf8("十二月"));
    QLocale::setDefault(locale);
    QCoreApplication::setApplicationName(name);
}

}  // namespace
