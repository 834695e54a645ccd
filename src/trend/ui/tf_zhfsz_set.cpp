/*
 * Builds a small modal dialog with two kill rules, each a tick box beside a threshold list, and
 * turns the controls into a kill_settings. The constructor sets the opening state, and run() goes
 * through modal_call, a friend so that it can reach the private start() and read().
 */
#include "trend/ui/tf_zhfsz_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

Tf_zhfsz_set::Tf_zhfsz_set(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zhfsz_set");
    setWindowTitle(q("转换法杀值标准设置"));
    cb_repeat = named(new QCheckBox(q("重复次数>="), this), "cb_repeat");
    cb_dj = named(new QCheckBox(q("等距递增或递减次数>="), this), "cb_dj");
    cb_dj1 = named(new QCheckBox(q("仅限等距为1的情况"), this), "cb_dj1");
    combo_repeat_cs = named(new QComboBox(this), "combo_repeat_cs");
    combo_dj_cs = named(new QComboBox(this), "combo_dj_cs");
    add_numbers(combo_repeat_cs, 1, 20);
    add_numbers(combo_dj_cs, 1, 20);
    cb_repeat->setChecked(true);
    cb_dj->setChecked(true);
    // The lists begin at 1, so index 1 is the number 2, the opening threshold of both rules.
    combo_repeat_cs->setCurrentIndex(1);
    combo_dj_cs->setCurrentIndex(1);
    cb_dj1->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->addWidget(cb_repeat, 0, 0);
    grid->addWidget(combo_repeat_cs, 0, 1);
    grid->addWidget(cb_dj, 1, 0);
    grid->addWidget(combo_dj_cs, 1, 1);
    grid->addWidget(cb_dj1, 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(standard_button_row());
    setFixedSize(sizeHint());
}

// The 0 only fills the argument of start(int), which does nothing: ticks and thresholds stay as
// the last showing left them.
std::optional<kill_settings> Tf_zhfsz_set::run() { return modal_call::run<Tf_zhfsz_set>(0); }

kill_settings Tf_zhfsz_set::read() const {
    kill_settings s;
    s.repeat = cb_repeat->isChecked();
    // The index counts from 0 and the numbers from 1, so index 1 is read as 2. This holds only
    // while the lists begin at 1 without gaps.
    s.repeat_at = combo_repeat_cs->currentIndex() + 1;
    s.steps = cb_dj->isChecked();
    s.steps_at = combo_dj_cs->currentIndex() + 1;
    s.unit_steps_only = cb_dj1->isChecked();
    return s;
}

Tf_zhfsz_set* f_zhfsz_set() { return shared_instance<Tf_zhfsz_set>(); }
