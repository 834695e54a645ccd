/*
 * Two entry points fill the one shared window through start() and then either block in exec()
 * until it closes or return at once from show().
 */
#include "shell/ui/tf_hint.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include "shell/memo_lines.h"

Tf_hint::Tf_hint(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_hint");
    setWindowTitle(hint_caption);
    m_hint = new QPlainTextEdit(this);
    m_hint->setObjectName("m_hint");
    m_hint->setReadOnly(true);
    m_hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint);
    resize(420, 300);
}

void Tf_hint::run(const hint_request& request) {
    Tf_hint* d = f_hint();
    d->start(request);
    d->exec();
}

void Tf_hint::show_hint(const hint_request& request) {
    Tf_hint* d = f_hint();
    d->start(request);
    d->show();
    // The window may already be open behind others, where show() changes nothing.
    d->raise();
}

void Tf_hint::start(const hint_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    m_hint->setPlainText(QString::fromStdString(memo_text(request.lines)));
}

void Tf_hint::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    m_hint->setFocus();
    // The window is reused, so each show event puts the cursor back at the start, which scrolls
    // the first line into view.
    QTextCursor cursor = m_hint->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_hint->setTextCursor(cursor);
}

Tf_hint* f_hint() { return shared_instance<Tf_hint>(); }
