/*
 * Lets the user give values either as typed text or as a from/to range. The mode and the three
 * texts live in model_, and the widgets only mirror them: a handler copies the texts in with
 * read_texts(), lets the model change, then redraws with refresh(). On OK, accept_values() stores
 * the model's answer in result_ before closing, and read() returns that copy.
 */
#include "combination/ui/tf_quickqz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/ui/tf_hint.h"

namespace {

// The items run from 0 to quick_pick_widest inclusive, so an item's index equals its number. The
// box is editable, so a text that is not in the list can reach the model too.
QComboBox* range_box(const char* name, QWidget* parent) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    QStringList items;
    for (int v = 0; v <= quick_pick_widest; ++v) items << QString::number(v);
    c->addItems(items);
    c->setMinimumContentsLength(5);
    return c;
}

}  // namespace

Tf_quickqz::Tf_quickqz(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_quickqz");
    setWindowTitle(quick_pick_caption);
    rb_qz = named(new QRadioButton("取值", this), "rb_qz");
    rb_qz->setChecked(true);
    e_qz = named(new QLineEdit(this), "e_qz");
    e_qz->setMinimumWidth(260);
    rb_setfw = named(new QRadioButton("设定范围", this), "rb_setfw");
    gb_from = range_box("gb_from", this);
    gb_to = range_box("gb_to", this);
    gb_from->setCurrentText("0");
    gb_to->setCurrentText(QString::number(quick_pick_widest));
    l_between = new QLabel("<=指标值<=", this);
    const auto button = [this](const char* caption, const char* name) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), this), name);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("提示", "Button1");
    b_cgfw = button("常规范围", "b_cgfw");
    Button2 = button("过滤助手", "Button2");
    b_ok = button("确定", "b_ok");
    b_cancel = button("取消", "b_cancel");
    b_ok->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(rb_qz, 0, 0);
    grid->addWidget(e_qz, 0, 1, 1, 3);
    grid->addWidget(rb_setfw, 1, 0);
    grid->addWidget(gb_from, 1, 1);
    grid->addWidget(l_between, 1, 2, Qt::AlignCenter);
    grid->addWidget(gb_to, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, b_cgfw, Button2}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(rb_qz, &QRadioButton::clicked, this, [this] {
        // The typed texts go into the model first, because refresh() writes the model's texts back
        // over the widgets and would wipe anything not yet copied.
        read_texts();
        model_.choose_values();
        refresh();
    });
    connect(rb_setfw, &QRadioButton::clicked, this, [this] {
        read_texts();
        model_.choose_range();
        refresh();
    });
    connect(b_cgfw, &QPushButton::clicked, this, [this] {
        read_texts();
        model_.regular_range();
        refresh();
    });
    connect(Button1, &QPushButton::clicked, this, [] { Tf_hint::run({.lines = {quick_pick_hint_text}}); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so the error is turned into a message
        // here.
        try {
            model_.filter_assistant();
        } catch (const orvanta_error& e) {
            show_message(e.what());
        }
    });
    connect(b_ok, &QPushButton::clicked, this, [this] { accept_values(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
    refresh();
}

std::optional<quick_pick_result> Tf_quickqz::run(const quick_pick_request& request) {
    return modal_call::run<Tf_quickqz>(request);
}

void Tf_quickqz::start(const quick_pick_request& request) {
    model_.start(request);
    // The dialog is reused, so the result of the last use is dropped before the new one begins.
    result_ = {};
    setWindowTitle(QString::fromStdString(request.caption));
    refresh();
}

// Only the input widgets of the chosen mode are enabled. setChecked() emits toggled but not
// clicked, so the mode handlers, which listen to clicked, do not run again from here.
void Tf_quickqz::refresh() {
    const bool range = model_.range_mode();
    rb_qz->setChecked(!range);
    rb_setfw->setChecked(range);
    e_qz->setEnabled(!range);
    gb_from->setEnabled(range);
    gb_to->setEnabled(range);
    b_cgfw->setEnabled(range);
    Button2->setEnabled(quick_pick_model::filter_assistant_available());
    e_qz->setText(QString::fromStdString(model_.values_text));
    gb_from->setCurrentText(QString::fromStdString(model_.from_text));
    gb_to->setCurrentText(QString::fromStdString(model_.to_text));
}

void Tf_quickqz::read_texts() {
    model_.values_text = e_qz->text().toStdString();
    model_.from_text = gb_from->currentText().toStdString();
    model_.to_text = gb_to->currentText().toStdString();
}

// result_ is assigned only when accept() returns. On an error the method leaves before ok(), so
// the dialog stays open with the typed texts still in place.
void Tf_quickqz::accept_values() {
    read_texts();
    try {
        result_ = model_.accept();
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    ok();
}

// The mode can differ from one showing to the next, so the focus is chosen each time. In value
// mode the cursor goes behind the last character, so typing appends to the text.
void Tf_quickqz::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    if (model_.range_mode()) {
        gb_from->setFocus();
    } else {
        e_qz->setFocus();
        e_qz->setCursorPosition(static_cast<int>(e_qz->text().size()));
    }
}

Tf_quickqz* f_quickqz() { return shared_instance<Tf_quickqz>(); }
