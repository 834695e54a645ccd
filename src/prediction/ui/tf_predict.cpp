/*
 * Holds three analysis tabs over one common progress bar and decides when they run. Switching to a
 * tab starts its analysis, and a message about new draws reaches all three but restarts only the
 * one in front. Requests the tabs raise for conditions are wired to the page's own handlers.
 */
#include "prediction/ui/tf_predict.h"

#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/messages.h"
#include "prediction/ui/magic_groups_tab.h"
#include "prediction/ui/magic_kill_tab.h"
#include "shell/messages_ids.h"
#include "store/lottery_types.h"

Tf_predict::Tf_predict(QWidget* owner) : QWidget(owner) {
    setObjectName("f_predict");
    setWindowTitle(QStringLiteral("预测集锦"));
    pc_predict = new QTabWidget(this);
    pc_predict->setObjectName("pc_predict");
    ts_mlszh = new magic_kill_tab(pc_predict);
    ts_mldz = new magic_groups_tab(magic_groups_kind::fixed, pc_predict);
    ts_dz = new magic_groups_tab(magic_groups_kind::split, pc_predict);
    pc_predict->addTab(ts_mlszh, QStringLiteral("魔力定杀组合"));
    pc_predict->addTab(ts_mldz, QStringLiteral("魔力胆组"));
    pc_predict->addTab(ts_dz, QStringLiteral("魔力断组"));
    pc_predict->setCurrentIndex(0);
    pb_predict = new QProgressBar(this);
    pb_predict->setObjectName("pb_predict");
    pb_predict->setTextVisible(false);
    pb_predict->setMaximumHeight(12);
    ts_mlszh->set_progress_bar(pb_predict);
    ts_mldz->set_progress_bar(pb_predict);
    ts_dz->set_progress_bar(pb_predict);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    all->addWidget(pc_predict, 1);
    all->addWidget(pb_predict);
    // Connected after the tabs are added: QTabWidget already emits currentChanged for the first
    // tab it gets, which would start an analysis while the page is still being built.
    connect(pc_predict, &QTabWidget::currentChanged, this, &Tf_predict::tab_shown);
    connect(ts_dz, &magic_groups_tab::conditions_requested, this, &Tf_predict::b_dz_tjzClick);
    connect(ts_mldz, &magic_groups_tab::conditions_requested, this, &Tf_predict::b_mldz_tjzClick);
    connect(ts_mlszh, &magic_kill_tab::conditions_requested, this, &Tf_predict::b_mlszh_tjzClick);
    connect(ts_dz, &magic_groups_tab::condition_requested, this, &Tf_predict::n_dz_tjClick);
    connect(ts_mldz, &magic_groups_tab::condition_requested, this, &Tf_predict::n_mldz_tjClick);
    connect(ts_mlszh, &magic_kill_tab::condition_requested, this, &Tf_predict::n_mlszh_tjClick);
}

// Both conditions must hold, so a game with lotto_style 1 or with five main numbers hides the 断组
// tab. If that tab was in front, Qt moves to another one, which calls tab_shown.
void Tf_predict::FormShow() {
    const bool digits = lottery_types[cur_lottery_type].lotto_style != 1 && work_main_count == 3;
    pc_predict->setTabVisible(pc_predict->indexOf(ts_dz), digits);
}

void Tf_predict::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// For an index of -1 widget returns null, which matches no tab, so nothing starts. The cast is
// valid because both compared members are magic_groups_tab objects.
void Tf_predict::tab_shown(int index) {
    QWidget* shown = pc_predict->widget(index);
    guarded([&] {
        if (shown == ts_mlszh) ts_mlszh->b_mlszh_startClick();
        if (shown == ts_mldz || shown == ts_dz) static_cast<magic_groups_tab*>(shown)->startClick();
    });
}

void Tf_predict::handle_message(int message) {
    guarded([&] {
        switch (message) {
        case msg_draws_changed:
            ts_mlszh->draws_changed();
            ts_mldz->draws_changed();
            ts_dz->draws_changed();
            // A hidden page does not start the analysis, which would be work nobody sees.
            if (isVisible()) tab_shown(pc_predict->currentIndex());
            break;
        case msg_lottery_changed:
            // While the page is hidden this can wait, as showEvent calls FormShow each time the
            // page appears.
            if (isVisible()) FormShow();
            ts_mlszh->lottery_changed();
            break;
        default: break;
        }
    });
}
