/*
 * Lets the user enter a draw by clicking numbered labels, which fill a row of slots. The picker
 * holds the state of the choice; the labels only mirror it and are repainted after each event
 * passed to it. Mouse events reach the picker through one event filter, which knows a number label
 * by a property. Each showing lays out the numbers and resets the picker before anything can be
 * clicked, and adding stores the draw and ends the dialog only when a result comes back.
 */
#include "shell/ui/tf_addsj.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/draw_changes.h"
#include "shell/draw_editor.h"
#include "shell/ui/edit_mask.h"

namespace {
// Labels of 30 in cells of 35 leave a gap of 5 between neighbours.
constexpr int cell = 35;
constexpr int label_size = 30;
// Set on the number labels alone; the event filter uses it both to recognise them and to learn
// which number was meant.
const char* number_property = "ball_number";

// The colour shows only because the labels fill their own background; label_colour() reads it back
// from the same palette role.
void paint(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

QColor colour_of(draw_picture_picker::look look) {
    switch (look) {
    case draw_picture_picker::look::hover: return Tf_addsj::hover_colour;
    case draw_picture_picker::look::chosen: return Tf_addsj::chosen_colour;
    case draw_picture_picker::look::normal: break;
    }
    return Tf_addsj::number_colour;
}
}  // namespace

Tf_addsj::Tf_addsj(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_addsj");
    setWindowTitle("添加开奖数据");
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    // Labels are stored under their own number, from 1, so no index needs shifting when a number
    // is looked up.
    for (int i = 1; i <= picture_number_count; ++i) {
        auto* n = new QLabel(QString::fromStdString(format_ball_number(i)), Panel1);
        n->setObjectName(QString("label%1").arg(i));
        n->setAlignment(Qt::AlignCenter);
        n->setFixedSize(label_size, label_size);
        n->setAutoFillBackground(true);
        n->setProperty(number_property, i);
        // Makes Qt send hover moves without a pressed button, which the event filter relies on.
        n->setAttribute(Qt::WA_Hover);
        n->installEventFilter(this);
        n->hide();
        paint(n, number_colour);
        number_labels[static_cast<std::size_t>(i)] = n;
        auto* s = new QLabel(Panel2);
        s->setObjectName(QString("slot%1").arg(i));
        s->setAlignment(Qt::AlignCenter);
        s->setFixedSize(label_size, label_size);
        s->setAutoFillBackground(true);
        s->hide();
        slot_labels[static_cast<std::size_t>(i)] = s;
    }
    e_qs = new QLineEdit(this);
    e_qs->setObjectName("e_qs");
    set_edit_mask(e_qs, draw_editor_issue_mask);
    b_reset = new QPushButton("重置", this);
    b_reset->setObjectName("b_reset");
    b_add = new QPushButton("添加", this);
    b_add->setObjectName("b_add");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("期数", this));
    row->addWidget(e_qs);
    row->addStretch();
    row->addWidget(b_reset);
    row->addWidget(b_add);
    row->addWidget(b_cancel);
    layout->addLayout(row);
    connect(b_reset, &QPushButton::clicked, this, &Tf_addsj::b_resetClick);
    connect(b_add, &QPushButton::clicked, this, &Tf_addsj::b_addClick);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<draw_picture_result> Tf_addsj::run(const draw_picture_request& request) {
    return modal_call::run<Tf_addsj>(request);
}

// Only the request and the old result are dealt with here; the picker and the labels are reset in
// showEvent, which exec() triggers afterwards.
void Tf_addsj::start(const draw_picture_request& request) {
    request_ = request;
    result_.reset();
}

QColor Tf_addsj::label_colour(int number) const {
    return number_labels.at(static_cast<std::size_t>(number))->palette().color(QPalette::Window);
}

void Tf_addsj::paint_number(int number) {
    paint(number_labels[static_cast<std::size_t>(number)], colour_of(picker_.label_look(number)));
}

// Fills row by row and stops at the grid's end or the last number. With 10 columns, number 13
// falls in row 2, column 3, so it stands at (2 * 35 + 2, 1 * 35 + 2) = (72, 37).
void Tf_addsj::layout_number_labels(int rows, int columns) {
    for (int i = 1; i <= picture_number_count; ++i) number_labels[static_cast<std::size_t>(i)]->hide();
    int i = 1;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns && i <= picture_number_count; ++c, ++i) {
            QLabel* l = number_labels[static_cast<std::size_t>(i)];
            l->move((c - 1) * cell + 2, (r - 1) * cell + 2);
            l->show();
        }
    }
    Panel1->setFixedSize(columns * cell - 1, rows * cell - 1);
}

void Tf_addsj::layout_slot_labels(int rows, int columns) {
    for (int i = 1; i <= picker_.slot_count(); ++i) slot_labels[static_cast<std::size_t>(i)]->hide();
    int i = 1;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns && i <= picture_number_count; ++c, ++i) {
            QLabel* l = slot_labels[static_cast<std::size_t>(i)];
            l->move((c - 1) * cell + 2, (r - 1) * cell + 2);
            l->show();
        }
    }
    // Without slots the width would come to 0 * 35 - 1 = -1; the lower bound keeps the size valid.
    // Seven slots in one row give 244 by 34.
    Panel2->setFixedSize(std::max(1, columns * cell - 1), std::max(1, rows * cell - 1));
}

void Tf_addsj::show_slots() {
    const auto texts = picker_.slot_texts();
    // The picker's texts count from 0, the slot labels from 1.
    for (std::size_t k = 0; k < texts.size(); ++k) slot_labels[k + 1]->setText(QString::fromStdString(texts[k]));
}

void Tf_addsj::b_resetClick() {
    // Has to come first: the looks, the main count and the slot count used below all depend on the
    // type configured here.
    picker_.configure_for_current_type();
    for (int i = 1; i <= picture_number_count; ++i) {
        paint_number(i);
        QLabel* s = slot_labels[static_cast<std::size_t>(i)];
        s->clear();
        // The first main_count() slots take the main colour, the rest the extra one; with a main
        // count of 6, slot 7 is the first extra.
        paint(s, i <= picker_.main_count() ? main_slot_colour : extra_slot_colour);
    }
    layout_slot_labels(1, picker_.slot_count());
}

void Tf_addsj::label1Click(int number) {
    // Any other outcome of the click leaves the labels as they are.
    if (picker_.click(number) != draw_picture_picker::click_result::chosen) return;
    paint_number(number);
    show_slots();
}

void Tf_addsj::label1MouseMove(int number) {
    picker_.hover(number);
    paint_number(number);
}

void Tf_addsj::label1MouseLeave(int number) {
    picker_.leave(number);
    paint_number(number);
}

void Tf_addsj::b_addClick() {
    try {
        // The result is kept before ok() ends the dialog, so it is there when the modal call reads
        // it. An empty result or an orvanta_error leaves the dialog open with the choice intact.
        result_ = store_picture_draw(picker_, e_qs->text().toStdString(), request_.mode);
        if (result_) ok();
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Runs on each showing because the one instance is reused, so a lottery type changed in between is
// picked up here.
void Tf_addsj::showEvent(QShowEvent* event) {
    layout_number_labels(4, 10);
    b_resetClick();
    shared_dialog::showEvent(event);
}

bool Tf_addsj::eventFilter(QObject* watched, QEvent* event) {
    const QVariant n = watched->property(number_property);
    if (n.isValid()) {
        switch (event->type()) {
        // Any mouse button counts as a click, and the press is consumed; the enter, move and leave
        // events still go on to the label.
        case QEvent::MouseButtonPress: label1Click(n.toInt()); return true;
        case QEvent::Enter:
        case QEvent::HoverMove: label1MouseMove(n.toInt()); break;
        case QEvent::Leave: label1MouseLeave(n.toInt()); break;
        default: break;
        }
    }
    return shared_dialog::eventFilter(watched, event);
}

// The same instance that run() uses, created here if it does not exist yet.
Tf_addsj* f_addsj() { return shared_instance<Tf_addsj>(); }
