/*
 * Shows two prepared result texts in read-only boxes: run() passes a request to the dialog,
 * start() writes it into the widgets, and the button ends the call through ok().
 */
#include "killplans/ui/tf_resultjq.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

Tf_resultjq::Tf_resultjq(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_resultjq");
    setWindowTitle(q("统计结果"));
    auto* layout = new QVBoxLayout(this);
    m_resultjq_1 = named(new QPlainTextEdit(this), "m_resultjq_1");
    m_resultjq_2 = named(new QPlainTextEdit(this), "m_resultjq_2");
    for (QPlainTextEdit* m : {m_resultjq_1, m_resultjq_2}) {
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    layout->addWidget(new QLabel(q("按号码序（括号内的数字是运算中出现的次数）："), this));
    layout->addWidget(m_resultjq_1);
    layout->addWidget(new QLabel(q("按次数序："), this));
    layout->addWidget(m_resultjq_2);
    auto* back = named_button("返回", "Button1", this);
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, [this] { ok(); });
    resize(560, 420);
}

// The 1 that read() returns carries no data; only the presence of a result counts, and it tells
// closing by the button from a dismissal.
bool Tf_resultjq::run(const frequency_result_request& request) {
    return modal_call::run<Tf_resultjq>(request).has_value();
}

Tf_resultjq* f_resultjq() { return shared_instance<Tf_resultjq>(); }

void Tf_resultjq::start(const frequency_result_request& request) {
    m_resultjq_1->setPlainText(q(request.by_number));
    m_resultjq_2->setPlainText(q(request.by_count));
    // Set on every start, since the shared dialog would otherwise keep the caption of the call
    // before.
    setWindowTitle(q(request.caption.empty() ? std::string("统计结果") : request.caption));
}
