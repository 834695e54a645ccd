#include "shell/ui/tf_xtqz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/picker_logic.h"

std::function<void(const QString&, int32_t, int32_t)> Tf_xtqz::show_filter_assistant;

namespace {
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

Tf_xtqz::Tf_xtqz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_xtqz");
    setWindowTitle("取值");
    cb_xtqz = new QListWidget(this);
    cb_xtqz->setObjectName("cb_xtqz");
    // Three columns of values, each row 20 pixels high.
    cb_xtqz->setFlow(QListView::TopToBottom);
    cb_xtqz->setWrapping(true);
    cb_xtqz->setResizeMode(QListView::Adjust);
    cb_xtqz->setGridSize(QSize(100, 20));
    e_zbmm = new QLineEdit(this);
    e_zbmm->setObjectName("e_zbmm");
    cb_xtqz_rc = new QCheckBox("容错", this);
    cb_xtqz_rc->setObjectName("cb_xtqz_rc");
    b_ok = button(this, "b_ok", "确定");
    b_cancel = button(this, "b_cancel", "返回");
    b_all = button(this, "b_all", "全选");
    b_allnot = button(this, "b_allnot", "全不选");
    b_reverse = button(this, "b_reverse", "反选");
    b_glzs = button(this, "b_glzs", "过滤助手");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("指标名称", this), 0, 0);
    grid->addWidget(e_zbmm, 0, 1, 1, 3);
    grid->addWidget(cb_xtqz, 1, 0, 1, 4);
    grid->addWidget(cb_xtqz_rc, 2, 0);
    grid->addWidget(b_all, 2, 1);
    grid->addWidget(b_allnot, 2, 2);
    grid->addWidget(b_reverse, 2, 3);
    grid->addWidget(b_glzs, 3, 0);
    grid->addWidget(b_ok, 3, 2);
    grid->addWidget(b_cancel, 3, 3);
    resize(340, 420);

    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
    connect(b_all, &QPushButton::clicked, this, [this] { set_all(true); });
    connect(b_allnot, &QPushButton::clicked, this, [this] { set_all(false); });
    connect(b_reverse, &QPushButton::clicked, this, &Tf_xtqz::reverse);
    connect(b_glzs, &QPushButton::clicked, this, &Tf_xtqz::b_glzsClick);
}

void Tf_xtqz::add_value(const QString& text) {
    auto* item = new QListWidgetItem(text, cb_xtqz);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

std::vector<int> Tf_xtqz::ticked_rows() const {
    std::vector<int> rows;
    for (int i = 0; i < cb_xtqz->count(); ++i) {
        if (cb_xtqz->item(i)->checkState() == Qt::Checked) rows.push_back(i);
    }
    return rows;
}

void Tf_xtqz::set_all(bool ticked) {
    for (int i = 0; i < cb_xtqz->count(); ++i) cb_xtqz->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Tf_xtqz::reverse() {
    for (int i = 0; i < cb_xtqz->count(); ++i) {
        QListWidgetItem* item = cb_xtqz->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void Tf_xtqz::b_glzsClick() {
    try {
        const auto view = prepare_filter_assistant(value_formula.toStdString());
        if (!view) return;  // its callers pass the formula of an existing indicator
        if (show_filter_assistant)
            show_filter_assistant(QString::fromStdString(view->caption), view->range.low, view->range.high);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_xtqz::showEvent(QShowEvent* event) {
    set_all(false);
    cb_xtqz_rc->setChecked(false);
    shared_dialog::showEvent(event);
}

Tf_xtqz* f_xtqz() { return shared_instance<Tf_xtqz>(); }
