/*
 * Builds a separate dialog around a text browser for one local help page and returns it already
 * shown.
 */
#include "shell/ui/help_viewer.h"

#include <QDialog>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/ui/shared_dialog.h"

QWidget* show_help_viewer(const std::string& path) {
    auto* viewer = new QDialog(dialog_owner());
    viewer->setObjectName("f_helpview");
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle("帮助主题");
    auto* page = new QTextBrowser(viewer);
    page->setObjectName("m_help");
    // Without this the browser would try to load a web address itself instead of passing it to the
    // desktop.
    page->setOpenExternalLinks(true);
    page->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(page);
    viewer->resize(900, 640);
    viewer->show();
    return viewer;
}
