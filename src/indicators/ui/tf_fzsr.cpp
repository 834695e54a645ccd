/*
 * Builds a formula from typing and from clicks on a list of operators and functions and on a tree
 * of indicators. model_ owns the text: typing is copied into it, clicks change it there, and
 * show_text then brings it back to the edit. Showing the dialog rebuilds the tree and empties the
 * formula, and OK lets the model finish the text before read returns it.
 */
#include "indicators/ui/tf_fzsr.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/ui/indicator_tree.h"

Tf_fzsr::Tf_fzsr(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_fzsr");
    setWindowTitle("辅助输入");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    e_fzsr = new QLineEdit(this);
    e_fzsr->setObjectName("e_fzsr");
    lb_computor = new QListWidget(this);
    lb_computor->setObjectName("lb_computor");
    lb_computor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // lb_computorClick turns the text of a row back into its token with token_of_line, so that
    // function has to keep understanding the lines formula_token_line produces.
    for (const formula_token& t : formula_tokens) lb_computor->addItem(QString::fromStdString(formula_token_line(t)));
    tv_zbzs = new QTreeWidget(this);
    tv_zbzs->setObjectName("tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    QHBoxLayout* const standard =
        standard_button_row(b_ok, b_cancel, button_row_kind::ok_cancel, [this] { b_okClick(); });

    auto* input = new QHBoxLayout;
    input->addWidget(new QLabel("公式输入：", this));
    input->addWidget(e_fzsr, 1);
    auto* operators = new QGroupBox("运算符及函数", this);
    (new QVBoxLayout(operators))->addWidget(lb_computor);
    auto* indicators = new QGroupBox("指标", this);
    (new QVBoxLayout(indicators))->addWidget(tv_zbzs);
    auto* lists = new QHBoxLayout;
    lists->addWidget(operators, 3);
    lists->addWidget(indicators, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(input);
    layout->addWidget(new QLabel("单击下面列表可自动将指标或运算符代码填入上面的文本框", this));
    layout->addLayout(lists, 1);
    layout->addLayout(standard);
    resize(760, 520);

    // textEdited reports only the user's typing, so the setText in show_text does not come back
    // here.
    connect(e_fzsr, &QLineEdit::textEdited, this, [this](const QString& t) { model_.set_text(t.toStdString()); });
    // itemClicked fires on every click, so the same operator can be added several times in a row.
    connect(lb_computor, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lb_computorClick(lb_computor->row(item)); });
    // This fires only when the current item changes; clicking the item that is already current
    // does not select it again.
    connect(tv_zbzs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { tv_zbzsChange(item); });
}

std::optional<formula_input_result> Tf_fzsr::run(const formula_input_request& request) {
    return modal_call::run<Tf_fzsr>(request);
}

void Tf_fzsr::start(const formula_input_request&) {
    model_.start();
    show_text();
}

formula_input_result Tf_fzsr::read() const { return {model_.text()}; }

void Tf_fzsr::showEvent(QShowEvent* event) {
    // The tree comes first because refilling it can change the current item and so reach the
    // model; the text is emptied after that, and the dialog opens with a blank formula.
    rebuild_tree();
    model_.set_text({});
    show_text();
    e_fzsr->setFocus();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    shared_dialog::showEvent(event);
}

void Tf_fzsr::rebuild_tree() { fill_indicator_tree(tv_zbzs, model_.tree()); }

void Tf_fzsr::show_text() {
    e_fzsr->setText(QString::fromStdString(model_.text()));
    e_fzsr->setFocus();
    // A selection left standing would be replaced by the next key; with the cursor at the end,
    // typing carries on after the part just added.
    e_fzsr->deselect();
    e_fzsr->setCursorPosition(static_cast<int>(e_fzsr->text().size()));
}

void Tf_fzsr::tv_zbzsChange(QTreeWidgetItem* item) {
    const auto node = indicator_tree_node_of(item);
    // Headings of the tree carry no pair, so choosing one leaves the formula unchanged.
    if (!node || !node->pair) return;
    model_.select(node->set, node->pair);
    show_text();
}

void Tf_fzsr::lb_computorClick(int row) {
    // QListWidget::row gives -1 for an item that is not in the list, and item(-1) would be null.
    if (row < 0) return;
    model_.append(token_of_line(lb_computor->item(row)->text().toStdString()));
    show_text();
}

void Tf_fzsr::b_okClick() {
    // accept may rewrite the text, so it runs before the edit is refreshed and before the dialog
    // closes; read takes the text from the model, not from the edit.
    model_.accept();
    show_text();
    ok();
}
