#include "shell/ui/tf_memo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_memo::Tf_memo(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_memo");
    setWindowTitle("编辑");
    m_content = new QPlainTextEdit(this);
    m_content->setObjectName("m_content");
    m_content->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l_hint = new QLabel("提示：增加项目请另起一行，删除项目则将其所在行去除，修改项目在其所在行修改。", this);
    l_hint->setObjectName("l_hint");
    l_hint->setWordWrap(true);
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_content, 1);
    layout->addWidget(l_hint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    layout->addLayout(buttons);
    resize(420, 360);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

Tf_memo* f_memo() { return shared_instance<Tf_memo>(); }
