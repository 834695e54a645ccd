/*
 * Lists, for the period picked in a combo, the lines that lead transformed values back to their
 * originals. Each show reloads the periods, selects the last one and fills the memo; a later pick
 * refills it through the same method.
 */
#include "charts/ui/tf_dyz.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/data_transform.h"
#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

Tf_dyz::Tf_dyz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_dyz");
    setWindowTitle(q("数据变换对应原始值"));
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(130);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    b_back = button("返回", "b_back", this);

    auto* top = new QHBoxLayout;
    top->addWidget(caption_label("要计算对应原始值的期数：", this));
    top->addWidget(ComboBox1);
    top->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(b_back);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Memo1, 1);
    layout->addLayout(foot);
    resize(1000, 200);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(b_back, &QPushButton::clicked, this, [this] { ok(); });
}

void Tf_dyz::showEvent(QShowEvent* event) {
    {
        // Filling and selecting would each fire the change signal; blocked, they leave one fill of
        // the memo to the call below.
        const QSignalBlocker block(ComboBox1);
        fill_combo(ComboBox1, transform_value_periods(), 0);
        // With no periods this is -1, which leaves the combo without a selection.
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    }
    ComboBox1Change();
    // Centres the dialog on its owner: an owner centred at 700, 400 and a dialog of 1000 by 200
    // give a top left corner of 201, 301.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    shared_dialog::showEvent(event);
}

// The period is passed both as its position in the list and as its text, so the combo must keep
// the order of transform_value_periods.
void Tf_dyz::ComboBox1Change() {
    Memo1->clear();
    for (const std::string& line : transform_value_lines(ComboBox1->currentIndex(), ss(ComboBox1->currentText())))
        Memo1->appendPlainText(q(line));
}
