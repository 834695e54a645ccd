#include "shell/ui/tf_xgzh.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString qt_input_mask(const std::string& mask) {
    QString m = QString::fromUtf8(mask);
    if (m.startsWith('!')) m.remove(0, 1);
    const QStringList parts = m.split(';');
    QString body;
    for (const QChar c : parts.value(0)) {
        if (c == '9') {
            body += '0';  // optional digit
        } else if (c == '0') {
            body += '9';  // required digit
        } else {
            body += c;
        }
    }
    if (body.isEmpty()) return {};  // no numbers: no mask
    const QString blank = parts.size() >= 3 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral("_");
    return body + ';' + blank;
}

void set_edit_mask(QLineEdit* edit, const std::string& mask) {
    edit->setInputMask(qt_input_mask(mask));
}

Tf_xgzh::Tf_xgzh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_xgzh");
    setWindowTitle("修改组号");
    auto* grid = new QGridLayout(this);
    const auto add_row = [&](int row, QLabel*& label, QLineEdit*& edit, const char* caption, const char* label_name,
                             const char* edit_name, const std::string& mask) {
        label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(label_name);
        edit = new QLineEdit(this);
        edit->setObjectName(edit_name);
        set_edit_mask(edit, mask);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    add_row(0, l_qs, e_qs, "期数", "l_qs", "e_qs", "!9999999;1;_");
    add_row(1, l_zh, e_zh, "开奖号", "l_zh", "e_zh", "!9-9-9-9-9-9-9-9-9;1;_");
    add_row(2, l_spec, e_spec, "蓝号", "l_spec", "e_spec", "!99;1;_");
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(b_ok, &QPushButton::clicked, this, &Tf_xgzh::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_xgzh::b_cancelClick);
}

void Tf_xgzh::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    for (QLineEdit* e : {e_qs, e_zh, e_spec}) {
        if (!e->isHidden()) {
            e->setFocus();
            break;
        }
    }
}

Tf_xgzh* f_xgzh() { return shared_instance<Tf_xgzh>(); }
