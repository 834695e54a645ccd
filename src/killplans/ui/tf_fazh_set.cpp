/*
 * Moves plans between the list in use and the list of spare ones, editing the caller's
 * synthesis_plan_selection in place. Each successful move changes that object at once, and
 * show_lists() then rebuilds both widgets from it, so closing the dialog has nothing left to apply
 * or undo. The selection is held by reference and must outlive the dialog.
 */
#include "killplans/ui/tf_fazh_set.h"
#include "platform/ui/qt_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {}  // namespace

Tf_fazh_set::Tf_fazh_set(synthesis_plan_selection& selection, QWidget* parent)
    : QDialog(parent), selection_(selection) {
    setObjectName("f_fazh_set");
    setWindowTitle("方案组合设置");
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("当前使用组件:", box), 0, 0);
    grid->addWidget(new QLabel("可使用组件:", box), 0, 2);
    lb_using = new QListWidget(box);
    lb_using->setObjectName("lb_using");
    lb_usable = new QListWidget(box);
    lb_usable->setObjectName("lb_usable");
    b_left = new QPushButton("<<", box);
    b_left->setObjectName("b_left");
    b_right = new QPushButton(">>", box);
    b_right->setObjectName("b_right");
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(b_left);
    arrows->addWidget(b_right);
    arrows->addStretch();
    grid->addWidget(lb_using, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(lb_usable, 1, 2);
    b_close = new QPushButton("关闭", this);
    b_close->setObjectName("b_close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(b_close, 0, Qt::AlignHCenter);
    resize(439, 357);
    show_lists();
    connect(b_left, &QPushButton::clicked, this, [this] {
        // The row goes to the selection as an index, so the widget must list the items in the
        // selection's own order. The rebuild loses the current row; choosing row 0 again lets
        // repeated clicks move one item after another, and -1 covers a list just emptied.
        if (selection_.move_to_using(lb_usable->currentRow())) {
            show_lists();
            lb_usable->setCurrentRow(lb_usable->count() > 0 ? 0 : -1);
        }
    });
    connect(b_right, &QPushButton::clicked, this, [this] {
        if (selection_.move_to_usable(lb_using->currentRow())) {
            show_lists();
            lb_using->setCurrentRow(0);
        }
    });
    connect(b_close, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_fazh_set::show_lists() {
    lb_using->clear();
    lb_usable->clear();
    for (const std::string& item : selection_.using_items) lb_using->addItem(q(item));
    for (const std::string& item : selection_.usable_items) lb_usable->addItem(q(item));
}

void Tf_fazh_set::showEvent(QShowEvent* event) {
    // The selection may have changed since the last showing, so the lists are read again.
    show_lists();
    lb_using->setCurrentRow(lb_using->count() > 0 ? 0 : -1);
    lb_usable->setCurrentRow(lb_usable->count() > 0 ? 0 : -1);
    QDialog::showEvent(event);
}
