/*
 * Shows two lists, the components in use and those still usable, over a model that holds their
 * contents and both selected rows. The move buttons change the model and then refill both widgets
 * through show_lists, while row changes in the widgets flow back into the model. run reuses one
 * shared instance, so the model must be prepared and the lists refilled before exec.
 */
#include "indicators/ui/tf_zj1.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

Tf_zj1::Tf_zj1(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zj1");
    setWindowTitle("组件");
    lb_using = named(new QListWidget(this), "lb_using");
    lb_usable = named(new QListWidget(this), "lb_usable");
    b_left = named(new QPushButton("<<", this), "b_left");
    b_right = named(new QPushButton(">>", this), "b_right");
    b_close = named(new QPushButton("关闭", this), "b_close");
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(b_left);
    middle->addWidget(b_right);
    middle->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(caption_label("当前使用组件:", this), 0, 0);
    grid->addWidget(caption_label("可使用组件:", this), 0, 2);
    grid->addWidget(lb_using, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lb_usable, 1, 2);
    grid->addWidget(b_close, 2, 2, Qt::AlignRight);
    resize(420, 380);
    // add_selected and remove_selected take no row, so the model has to learn the selection from
    // these signals; a list without a current row reports -1.
    connect(lb_using, &QListWidget::currentRowChanged, this, [this](int r) { model_.in_use_selected = r; });
    connect(lb_usable, &QListWidget::currentRowChanged, this, [this](int r) { model_.usable_selected = r; });
    connect(b_left, &QPushButton::clicked, this, [this] {
        model_.add_selected();
        show_lists();
    });
    connect(b_right, &QPushButton::clicked, this, [this] {
        model_.remove_selected();
        show_lists();
    });
    connect(b_close, &QPushButton::clicked, this, &shared_dialog::ok);
}

void Tf_zj1::run() {
    Tf_zj1* d = shared_instance<Tf_zj1>();
    d->model_.show();
    d->show_lists();
    d->exec();
}

void Tf_zj1::done(int result) {
    // Closing by the frame counts as "关闭": the list in use is taken either way.
    model_.close();
    shared_dialog::done(result);
}

void Tf_zj1::show_lists() {
    // Both rows are saved first because clear() drops the current row, and the resulting signal
    // writes -1 into the model. The setCurrentRow calls at the end restore the widgets and,
    // through the same signals, the model.
    const int using_row = model_.in_use_selected;
    const int usable_row = model_.usable_selected;
    lb_using->clear();
    lb_usable->clear();
    for (const std::string& s : model_.in_use) lb_using->addItem(q(s));
    for (const std::string& s : model_.usable) lb_usable->addItem(q(s));
    lb_using->setCurrentRow(using_row);
    lb_usable->setCurrentRow(usable_row);
}
