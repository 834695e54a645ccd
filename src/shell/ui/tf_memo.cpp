/*
 * Shows the request's items as one text, a line each, and turns the edited text back into items
 * when read. run() hands over to modal_call, which as a friend can reach the private start() and
 * read().
 */
#include "shell/ui/tf_memo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/memo_lines.h"

Tf_memo::Tf_memo(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_memo");
    setWindowTitle(list_editor_caption);
    m_content = new QPlainTextEdit(this);
    m_content->setObjectName("m_content");
    // Without wrapping a long item stays on one row, so each visible row is one item.
    m_content->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l_hint = new QLabel(list_editor_hint, this);
    l_hint->setObjectName("l_hint");
    l_hint->setWordWrap(true);
    QHBoxLayout* const standard = standard_button_row(b_ok, b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_content, 1);
    layout->addWidget(l_hint);
    layout->addLayout(standard);
    resize(420, 360);
}

std::optional<list_edit_result> Tf_memo::run(const list_edit_request& request) {
    return modal_call::run<Tf_memo>(request);
}

list_edit_result Tf_memo::read() const { return {memo_lines(m_content->toPlainText().toStdString())}; }

// Caption, text and hint are all set again here, so nothing from an earlier call stays in the
// widgets.
void Tf_memo::start(const list_edit_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    m_content->setPlainText(QString::fromStdString(memo_text(request.lines)));
    l_hint->setVisible(request.show_hint);
}

Tf_memo* f_memo() { return shared_instance<Tf_memo>(); }
