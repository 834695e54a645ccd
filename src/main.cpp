// The program: one Qt application with the main window.
#include <QApplication>
#include <QMainWindow>

#include "platform/ui/qt_message_sink.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanta");
    qt_message_sink sink;
    set_message_sink(&sink);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8("Orvanta 彩票分析"));
    window.resize(1024, 700);
    sink.set_parent(&window);
    window.show();
    const int rc = app.exec();
    set_message_sink(nullptr);
    return rc;
}
