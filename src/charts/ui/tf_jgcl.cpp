/*
 * Lets the user choose which periods stay in view: no interval, every so many periods with an
 * offset, or issues by their tail. The radio buttons and boxes are gathered by choice() and
 * applied by apply_and_fill, which refills the grid whether or not the choice was accepted. start
 * sets the controls without applying them; the show event does that, so start has to come before
 * exec.
 */
#include "charts/ui/tf_jgcl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/ui/number_grid_view.h"
#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"
#include "store/lottery_types.h"
#include "store/settings.h"

namespace {

// An editable combo whose typed text is applied when the user leaves it or presses Enter, and
// whose chosen item at once.
void apply_interval_combo(QComboBox* combo, QWidget* owner, const std::function<void()>& handler) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from the user's choice and not from code that sets the combo, so
    // start can write the boxes without applying half a request.
    QObject::connect(combo, &QComboBox::activated, owner, [handler] { handler(); });
    QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, owner, [handler] { handler(); });
}

}  // namespace

Tf_jgcl::Tf_jgcl(QWidget* owner) : number_grid_window("f_jgcl", "隔期处理", owner) {
    rb_nojg = named(new QRadioButton(q("无间隔"), this), "rb_nojg");
    rb_jgqs = named(new QRadioButton(q("间隔期数"), this), "rb_jgqs");
    rb_qwh = named(new QRadioButton(q("期尾号"), this), "rb_qwh");
    rb_nojg->setChecked(true);
    gb_jgqs = item_combo(this, "gb_jgqs", number_items(0, 100), "1", true);
    gb_jgqs_wy = item_combo(this, "gb_jgqs_wy", number_items(0, 100), "0", true);
    // The tail is a single digit, hence the ten items 0 to 9.
    gb_qwh = item_combo(this, "gb_qwh", number_items(0, 9), "3", true);
    for (QComboBox* c : {gb_jgqs, gb_jgqs_wy, gb_qwh}) c->setMinimumWidth(64);
    // Called once here so that the boxes match the radio button checked above; with no interval
    // chosen all three are disabled.
    enable_for_mode();

    auto* controls = new QHBoxLayout;
    controls->addWidget(rb_nojg);
    controls->addSpacing(12);
    controls->addWidget(rb_jgqs);
    controls->addWidget(gb_jgqs);
    controls->addWidget(caption_label("位移", this));
    controls->addWidget(gb_jgqs_wy);
    controls->addSpacing(12);
    controls->addWidget(rb_qwh);
    controls->addWidget(gb_qwh);
    lay_out(controls);

    for (QRadioButton* rb : {rb_nojg, rb_jgqs, rb_qwh}) {
        // Uses clicked, which setChecked does not emit: start and the restoring step in
        // apply_and_fill can check a button without coming back here.
        connect(rb, &QRadioButton::clicked, this, [this] {
            enable_for_mode();
            apply_and_fill();
        });
    }
    for (QComboBox* c : {gb_jgqs, gb_jgqs_wy, gb_qwh}) apply_interval_combo(c, this, [this] { apply_and_fill(); });
}

void Tf_jgcl::run(const interval_view_request& request) {
    Tf_jgcl* d = shared_instance<Tf_jgcl>();
    d->start(request);
    d->exec();
}

// A request with style 1, periods 3 and offset 1 writes 3 and 1 into the interval boxes and checks
// their button. The boxes of the modes not requested keep their text, and a style other than 1 or
// 2 means no interval.
void Tf_jgcl::start(const interval_view_request& request) {
    if (request.style == 1) {
        gb_jgqs->setEditText(QString::number(request.periods));
        gb_jgqs_wy->setEditText(QString::number(request.offset));
        rb_jgqs->setChecked(true);
    } else if (request.style == 2) {
        gb_qwh->setEditText(QString::number(request.tail));
        rb_qwh->setChecked(true);
    } else {
        rb_nojg->setChecked(true);
    }
    enable_for_mode();
}

void Tf_jgcl::showEvent(QShowEvent* event) {
    // The old selection is cleared before the grid is filled, and both happen before the base
    // class handles the show.
    prepare_show();
    apply_and_fill();
    shared_dialog::showEvent(event);
}

// Must follow each change of the radio buttons made in code, since no signal does it then.
void Tf_jgcl::enable_for_mode() {
    gb_jgqs->setEnabled(rb_jgqs->isChecked());
    gb_jgqs_wy->setEnabled(rb_jgqs->isChecked());
    gb_qwh->setEnabled(rb_qwh->isChecked());
}

// All three texts are passed on as typed, whatever the mode; nothing is converted or checked here,
// so judging them is left to apply_interval_choice.
interval_choice Tf_jgcl::choice() const {
    interval_choice c;
    c.mode = rb_jgqs->isChecked()  ? interval_mode::periods
             : rb_qwh->isChecked() ? interval_mode::issue_tail
                                   : interval_mode::none;
    c.periods = ss(gb_jgqs->currentText());
    c.offset = ss(gb_jgqs_wy->currentText());
    c.tail = ss(gb_qwh->currentText());
    return c;
}

void Tf_jgcl::apply_and_fill() {
    // Starts as false, so a call that ends without a result is treated like a refused choice.
    bool applied = false;
    guarded([&] { applied = apply_interval_choice(choice()); });
    if (!applied) {
        // The stored mode stayed: the radio buttons show it again.
        const int32_t mode = cpdatainfo.types.at(cur_lottery_type).b_jgcl_style;
        (mode == 1 ? rb_jgqs : mode == 2 ? rb_qwh : rb_nojg)->setChecked(true);
        // Checking a button in code does not emit clicked, so the boxes are enabled to match by
        // hand.
        enable_for_mode();
    }
    // Runs after a refusal too, so the grid shows the data under the mode that stayed in force.
    fill_grid();
}

std::string Tf_jgcl::export_text() { return interval_export_text(); }
