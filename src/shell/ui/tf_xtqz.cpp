/*
 * Lets the user tick values in a list and keeps the answer in model_ rather than in the widgets.
 * Single edits flow from widget signals into the model, while the whole-list buttons change the
 * model first and then have show_ticks() copy it back. start() loads the model and builds the list
 * from it, so list row i stands for value i, and both directions rely on that order.
 */
#include "shell/ui/tf_xtqz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

Tf_xtqz::Tf_xtqz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_xtqz");
    setWindowTitle("取值");
    cb_xtqz = new QListWidget(this);
    cb_xtqz->setObjectName("cb_xtqz");
    // Three columns of values, each row 20 pixels high.
    cb_xtqz->setFlow(QListView::TopToBottom);
    // With wrapping, a full column continues at the top of the next; the window's 340 pixels leave
    // room for three cells of 100.
    cb_xtqz->setWrapping(true);
    cb_xtqz->setResizeMode(QListView::Adjust);
    cb_xtqz->setGridSize(QSize(100, 20));
    e_zbmm = new QLineEdit(this);
    e_zbmm->setObjectName("e_zbmm");
    cb_xtqz_rc = new QCheckBox("容错", this);
    cb_xtqz_rc->setObjectName("cb_xtqz_rc");
    b_ok = named_button("确定", "b_ok", this);
    b_cancel = named_button("返回", "b_cancel", this);
    b_all = named_button("全选", "b_all", this);
    b_allnot = named_button("全不选", "b_allnot", this);
    b_reverse = named_button("反选", "b_reverse", this);
    b_glzs = named_button("过滤助手", "b_glzs", this);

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

    // itemChanged also fires for changes made by code, which is why start() and show_ticks() block
    // the list's signals.
    connect(cb_xtqz, &QListWidget::itemChanged, this, &Tf_xtqz::item_changed);
    connect(e_zbmm, &QLineEdit::textChanged, this, [this](const QString& t) { model_.set_name(t.toStdString()); });
    connect(cb_xtqz_rc, &QCheckBox::toggled, this, [this](bool on) { model_.set_tolerance(on); });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    // Closes with the cancel result, so the caller gets no value whatever was ticked.
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
    connect(b_all, &QPushButton::clicked, this, [this] {
        model_.tick_all();
        show_ticks();
    });
    connect(b_allnot, &QPushButton::clicked, this, [this] {
        model_.untick_all();
        show_ticks();
    });
    connect(b_reverse, &QPushButton::clicked, this, [this] {
        model_.invert();
        show_ticks();
    });
    connect(b_glzs, &QPushButton::clicked, this, &Tf_xtqz::b_glzsClick);
}

std::optional<value_pick_result> Tf_xtqz::run(const value_pick_request& request) {
    return modal_call::run<Tf_xtqz>(request);
}

void Tf_xtqz::start(const value_pick_request& request) {
    model_.start(request);
    // Setting a check state on an item already in the list would otherwise call item_changed() and
    // write to the model while the list is still being filled.
    const QSignalBlocker block(cb_xtqz);
    cb_xtqz->clear();
    for (const std::string& v : model_.values()) {
        auto* item = new QListWidgetItem(QString::fromStdString(v), cb_xtqz);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Only the list is blocked, so this text passes through textChanged and hands the model its
    // own name back.
    e_zbmm->setText(QString::fromStdString(model_.name()));
    // toggled fires only if the last use left the box on, and then switches the model's tolerance
    // off along with it.
    cb_xtqz_rc->setChecked(false);
}

void Tf_xtqz::showEvent(QShowEvent* event) {
    // Asked again at each show, because the window is kept between calls and the answer may have
    // changed.
    b_glzs->setEnabled(value_picker_model::filter_assistant_available());
    shared_dialog::showEvent(event);
}

void Tf_xtqz::show_ticks() {
    // The model is already right here, so the list must not report back. After inverting ticks on,
    // off, on, the loop clears rows 0 and 2 and ticks row 1, with no call to item_changed().
    const QSignalBlocker block(cb_xtqz);
    for (int i = 0; i < cb_xtqz->count(); ++i)
        cb_xtqz->item(i)->setCheckState(model_.ticked(static_cast<std::size_t>(i)) ? Qt::Checked : Qt::Unchecked);
}

void Tf_xtqz::item_changed(QListWidgetItem* item) {
    model_.tick(static_cast<std::size_t>(cb_xtqz->row(item)), item->checkState() == Qt::Checked);
}

void Tf_xtqz::b_glzsClick() {
    // The error becomes a message here, since an exception must not leave a slot and pass through
    // Qt's event loop.
    try {
        model_.filter_assistant();
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

Tf_xtqz* f_xtqz() { return shared_instance<Tf_xtqz>(); }
