/*
 * Keeps the check marks in a model and uses the list widget as its view. A click on an item goes
 * to the model at once, while the three bulk buttons change the model first and then have
 * show_checks repaint the list. OK copies the accepted texts into result_, which read returns
 * after the dialog has closed.
 */
#include "shell/ui/tf_selectwh.h"
#include "platform/ui/qt_text.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

Tf_selectwh::Tf_selectwh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_selectwh");
    setWindowTitle(number_picker_caption);
    cb1 = new QListWidget(this);
    cb1->setObjectName("cb1");
    // Five columns, row after row.
    cb1->setFlow(QListView::LeftToRight);
    cb1->setWrapping(true);
    cb1->setResizeMode(QListView::Adjust);
    cb1->setGridSize(QSize(58, 24));
    // Five cells take 290 pixels; the extra 24 are too few for a sixth column at this width.
    cb1->setMinimumWidth(5 * 58 + 24);
    b_selall = named_button("全选", "b_selall", this);
    b_reset = named_button("复位", "b_reset", this);
    Button2 = named_button("反选", "Button2", this);
    b_ok = named_button("确定", "b_ok", this);
    Button1 = named_button("取消", "Button1", this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(cb1, 0, 0, 1, 5);
    grid->addWidget(b_selall, 1, 0);
    grid->addWidget(b_reset, 1, 1);
    grid->addWidget(Button2, 1, 2);
    grid->addWidget(b_ok, 1, 3);
    grid->addWidget(Button1, 1, 4);
    resize(5 * 58 + 48, 300);

    connect(cb1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The row is used as the model's index, so the list must stay in the order of
        // model_.items() and must not be sorted.
        model_.set_checked(static_cast<std::size_t>(cb1->row(item)), item->checkState() == Qt::Checked);
    });
    connect(b_selall, &QPushButton::clicked, this, [this] {
        model_.check_all();
        show_checks();
    });
    connect(b_reset, &QPushButton::clicked, this, [this] {
        model_.uncheck_all();
        show_checks();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        model_.invert();
        show_checks();
    });
    connect(b_ok, &QPushButton::clicked, this, &Tf_selectwh::b_okClick);
    connect(Button1, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

std::optional<std::vector<std::string>> Tf_selectwh::run(const number_pick_request& request) {
    return modal_call::run<Tf_selectwh>(request);
}

void Tf_selectwh::start(const number_pick_request& request) {
    setWindowTitle(QString::fromStdString(request.caption));
    model_.start(request);
    // Drops the texts of an earlier run of the same dialog object.
    result_.clear();
    // setFlags raises itemChanged while an item has no check state yet. The handler would take
    // that as unchecked and overwrite the model's mark.
    const QSignalBlocker block(cb1);
    cb1->clear();
    for (const std::string& text : model_.items()) {
        auto* item = new QListWidgetItem(QString::fromStdString(text), cb1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    show_checks();
}

void Tf_selectwh::show_checks() {
    // Keeps the repaint from being written back to the model item by item. When start calls this,
    // its own block stays in force afterwards, because a blocker restores the state it found.
    const QSignalBlocker block(cb1);
    for (int i = 0; i < cb1->count(); ++i)
        cb1->item(i)->setCheckState(model_.checked(static_cast<std::size_t>(i)) ? Qt::Checked : Qt::Unchecked);
}

void Tf_selectwh::b_okClick() {
    // An empty answer from the model leaves the dialog open with the marks unchanged.
    if (auto picked = model_.accept()) {
        result_ = std::move(*picked);
        ok();
    }
}

Tf_selectwh* f_selectwh() { return shared_instance<Tf_selectwh>(); }
