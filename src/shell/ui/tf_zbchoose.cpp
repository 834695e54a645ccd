/*
 * Lets the user choose an indicator from a tree or type its code and name, with model_ holding the
 * current pair. Typing writes to the model at once; a tree node or the formula input changes the
 * model, and show_fields() copies it back. start() clears result_, b_okClick() sets it and read()
 * hands it out, in that order within one modal call. The tree is filled at show time, after
 * start() has given the model its request.
 */
#include "shell/ui/tf_zbchoose.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "shell/ui/indicator_tree.h"

Tf_zbchoose::Tf_zbchoose(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbchoose");
    setWindowTitle(indicator_picker_caption);
    e_zbcode = new QLineEdit(this);
    e_zbcode->setObjectName("e_zbcode");
    e_zbname = new QLineEdit(this);
    e_zbname->setObjectName("e_zbname");
    tv_zbzs = new QTreeWidget(this);
    tv_zbzs->setObjectName("tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    b_fzsr = new QPushButton("辅助输入", this);
    b_fzsr->setObjectName("b_fzsr");
    // The OK button gets its own handler instead of closing at once, so a refused entry can keep
    // the window open.
    QHBoxLayout* const standard =
        standard_button_row(b_ok, b_cancel, button_row_kind::ok_cancel, [this] { b_okClick(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(tv_zbzs, 0, 0, 1, 3);
    grid->addWidget(new QLabel("指标代码", this), 1, 0);
    grid->addWidget(e_zbcode, 1, 1);
    grid->addWidget(b_fzsr, 1, 2);
    grid->addWidget(new QLabel("指标名称", this), 2, 0);
    grid->addWidget(e_zbname, 2, 1, 1, 2);
    grid->addLayout(standard, 3, 0, 1, 3);
    resize(360, 460);

    connect(tv_zbzs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { node_selected(item); });
    // Clicking the node that is already current does not change the current item, so this second
    // signal lets such a click restore fields the user has typed over.
    connect(tv_zbzs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { node_selected(item); });
    connect(e_zbcode, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_code(t.toStdString()); });
    connect(e_zbname, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_name(t.toStdString()); });
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_zbchoose::b_fzsrClick);
}

std::optional<indicator_pick_result> Tf_zbchoose::run(const indicator_pick_request& request) {
    return modal_call::run<Tf_zbchoose>(request);
}

indicator_pick_result Tf_zbchoose::read() const {
    // "确定" closes only with an accepted result; anything else ending the window with 1 gets the fields.
    return result_.value_or(indicator_pick_result{model_.code(), model_.name()});
}

void Tf_zbchoose::start(const indicator_pick_request& request) {
    // The window is reused: without the reset, read() could return the result accepted in an
    // earlier call.
    result_.reset();
    setWindowTitle(QString::fromStdString(request.caption));
    model_.start(request);
    show_fields();
}

void Tf_zbchoose::showEvent(QShowEvent* event) {
    rebuild_tree();
    b_fzsr->setEnabled(indicator_picker_model::formula_input_available());
    shared_dialog::showEvent(event);
}

void Tf_zbchoose::rebuild_tree() { fill_indicator_tree(tv_zbzs, model_.tree()); }

void Tf_zbchoose::show_fields() {
    // Setting a field fires its textChanged handler, which stores the same text in the model and
    // does not come back here, so there is no loop.
    e_zbcode->setText(QString::fromStdString(model_.code()));
    e_zbname->setText(QString::fromStdString(model_.name()));
}

void Tf_zbchoose::node_selected(QTreeWidgetItem* item) {
    const auto node = indicator_tree_node_of(item);
    // An entry that yields no node leaves the model and both fields as they are.
    if (!node) return;
    model_.select(node->set, node->pair);
    show_fields();
}

void Tf_zbchoose::b_fzsrClick() {
    if (model_.formula_input()) show_fields();
}

void Tf_zbchoose::b_okClick() {
    // The fields are refreshed whether or not there is a result, so they show what the model holds
    // after accept(); only a result closes the window.
    result_ = model_.accept();
    show_fields();
    if (result_) ok();
}

Tf_zbchoose* f_zbchoose() { return shared_instance<Tf_zbchoose>(); }
