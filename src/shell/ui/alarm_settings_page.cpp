/*
 * The settings page for alarms: a list of the alarm conditions with command buttons, and a box
 * with the alarm switch and delay. The page keeps no copy of the data; its handlers change
 * alarm_list() or cpdatainfo and then bring the widgets into line. Row i of the list widget stands
 * for alarm_list()[i], and the handlers use rows as indices on that basis. Handlers that change
 * the list first ask may_edit_alarm_list, and the switch and delay ask may_edit_store.
 */
#include "shell/ui/alarm_settings_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "store/settings.h"
#include "platform/messages.h"
#include "shell/alarm_data.h"
#include "shell/alarm_evaluation.h"
#include "shell/alarm_list_editing.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/tf_alarm.h"
#include "shell/ui/tf_alarm_set.h"
#include "shell/ui/tf_edit.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_tjfh.h"
#include "platform/ui/qt_text.h"

// Builds the widgets, lays them out and connects them. Every widget has a parent, so Qt deletes
// them along with the page.
alarm_settings_page::alarm_settings_page(QWidget* parent) : QWidget(parent) {
    setObjectName("alarm_page");
    lb_alarm_set = new QListWidget(this);
    lb_alarm_set->setObjectName("lb_alarm_set");
    // Deleting and compounding work on several rows at once, which needs a multiple selection.
    lb_alarm_set->setSelectionMode(QAbstractItemView::ExtendedSelection);
    b_alarm_add = named_button("添加", "b_alarm_add", this);
    b_alarm_modify = named_button("修改", "b_alarm_modify", this);
    b_alarm_name = named_button("修改名称", "b_alarm_name", this);
    b_alarm_delete = named_button("删除", "b_alarm_delete", this);
    b_alarm_clear = named_button("清空", "b_alarm_clear", this);
    b_alarm_tjfh = named_button("条件复合", "b_alarm_tjfh", this);
    b_alarm_save = named_button("保存设置", "b_alarm_save", this);
    b_alarm_load = named_button("载入设置", "b_alarm_load", this);
    b_alarm_refresh = named_button("刷新", "b_alarm_refresh", this);
    b_alarm_history = named_button("历史信息", "b_alarm_history", this);
    cb_alarm_active = new QCheckBox("是否启动警报", this);
    cb_alarm_active->setObjectName("cb_alarm_active");
    e_alarm_delay = new QSpinBox(this);
    e_alarm_delay->setObjectName("e_alarm_delay");
    // In seconds. The upper bound becomes 10,000,000 milliseconds in Button2Click, well within 32
    // bits.
    e_alarm_delay->setRange(0, 10000);
    e_alarm_delay->setValue(10);
    Button2 = named_button("确认", "Button2", this);

    auto* window_box = new QGroupBox("警报窗口", this);
    auto* window_row = new QHBoxLayout(window_box);
    window_row->addWidget(cb_alarm_active);
    window_row->addSpacing(12);
    window_row->addWidget(new QLabel("延迟", window_box));
    window_row->addWidget(e_alarm_delay);
    window_row->addWidget(new QLabel("秒", window_box));
    window_row->addWidget(Button2);
    window_row->addStretch();

    auto* commands = new QGridLayout;
    // The order of the buttons from top to bottom; the loop below counts on exactly ten.
    QPushButton* const order[] = {b_alarm_add,  b_alarm_modify, b_alarm_name, b_alarm_delete,  b_alarm_clear,
                                  b_alarm_tjfh, b_alarm_save,   b_alarm_load, b_alarm_refresh, b_alarm_history};
    for (int i = 0; i < 10; ++i) {
        order[i]->setMinimumWidth(96);
        commands->addWidget(order[i], i, 0);
    }
    // The empty row below the ten buttons takes the spare height, so they stay together at the
    // top.
    commands->setRowStretch(10, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(lb_alarm_set, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(window_box);
    layout->addLayout(body, 1);

    connect(b_alarm_add, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_addClick);
    connect(b_alarm_modify, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_modifyClick);
    connect(b_alarm_name, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_nameClick);
    connect(b_alarm_delete, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_deleteClick);
    connect(b_alarm_clear, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_clearClick);
    connect(b_alarm_tjfh, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_tjfhClick);
    connect(b_alarm_save, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_saveClick);
    connect(b_alarm_load, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_loadClick);
    connect(b_alarm_refresh, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_refreshClick);
    connect(Button2, &QPushButton::clicked, this, &alarm_settings_page::Button2Click);
    connect(b_alarm_history, &QPushButton::clicked, this, &alarm_settings_page::b_alarm_historyClick);
    // A double click acts like the modify button. Qt drops the signal's item argument because the
    // slot takes none.
    connect(lb_alarm_set, &QListWidget::itemDoubleClicked, this, &alarm_settings_page::b_alarm_modifyClick);
}

// The page is filled again each time it is shown, so changes made elsewhere appear. Window
// settings that were not confirmed are replaced by the stored ones.
void alarm_settings_page::showEvent(QShowEvent* event) {
    ts_alarmShow();
    QWidget::showEvent(event);
}

// Rebuilds every row in the order of alarm_list(), which keeps rows and indices equal. An index
// outside the list, such as -1 or the result for an emptied list, selects nothing.
void alarm_settings_page::fill_list(int current) {
    lb_alarm_set->clear();
    for (const talarminfodata& alarm : alarm_list()) lb_alarm_set->addItem(QString::fromStdString(alarm.str_caption));
    if (current >= 0 && current < lb_alarm_set->count()) lb_alarm_set->setCurrentRow(current);
}

// Rows come out in ascending order, whatever order the user clicked them in.
std::vector<std::size_t> alarm_settings_page::selected_rows() const {
    std::vector<std::size_t> rows;
    for (int i = 0; i < lb_alarm_set->count(); ++i) {
        if (lb_alarm_set->item(i)->isSelected()) rows.push_back(static_cast<std::size_t>(i));
    }
    return rows;
}

// Returns -1 after showing the given message, so callers only need to stop on a negative row.
int alarm_settings_page::current_row_or_say(const char* unselected) const {
    const int row = lb_alarm_set->currentRow();
    // A current line the user unselected again is no choice either.
    if (row < 0 || !lb_alarm_set->item(row)->isSelected()) {
        show_message(unselected);
        return -1;
    }
    return row;
}

void alarm_settings_page::ts_alarmShow() {
    fill_list(-1);
    show_window_settings();
}

void alarm_settings_page::show_window_settings() {
    cb_alarm_active->setChecked(cpdatainfo.b_alarm_active == 1);
    // The stored delay is in milliseconds and the division drops the rest: 2500 shows as 2
    // seconds.
    e_alarm_delay->setValue(cpdatainfo.i_alarm_delay / 1000);
}

void alarm_settings_page::b_alarm_addClick() {
    // Asked before the dialog opens, so the user does not fill in something that would then be
    // refused.
    if (!may_edit_alarm_list()) return;
    const auto texts = Tf_alarm_set::run({});
    if (!texts) return;
    add_alarms(*texts);
    // Selects the last alarm of the list after the adding.
    fill_list(static_cast<int>(alarm_list().size()) - 1);
}

void alarm_settings_page::b_alarm_modifyClick() {
    const int row = current_row_or_say(alarm_modify_unselected);
    if (row < 0 || !may_edit_alarm_list()) return;
    const auto param = alarm_param_for_modify(static_cast<std::size_t>(row));
    if (!param) return;
    const auto texts = Tf_alarm_set::run({*param});
    // Only the text of this row changes, so the selection stays as it was, which a refill would
    // lose.
    if (texts && modify_alarm(static_cast<std::size_t>(row), *texts))
        lb_alarm_set->item(row)->setText(
            QString::fromStdString(alarm_list()[static_cast<std::size_t>(row)].str_caption));
}

void alarm_settings_page::b_alarm_nameClick() {
    const int row = current_row_or_say(alarm_rename_unselected);
    if (row < 0 || !may_edit_alarm_list()) return;
    const auto name = Tf_edit::run({"修改", "警报条件的名称：", lb_alarm_set->item(row)->text().toStdString()});
    if (!name) return;
    rename_alarm(static_cast<std::size_t>(row), *name);
    lb_alarm_set->item(row)->setText(QString::fromStdString(*name));
}

void alarm_settings_page::b_alarm_deleteClick() {
    if (!may_edit_alarm_list()) return;
    // The selection is read before fill_list clears the widget. The result of delete_alarms is the
    // row to select afterwards.
    fill_list(delete_alarms(selected_rows(), lb_alarm_set->currentRow()));
}

void alarm_settings_page::b_alarm_clearClick() {
    if (!may_edit_alarm_list()) return;
    // The list is refilled only when the call returns true; otherwise rows and selection stay
    // untouched.
    if (clear_alarms_asking()) fill_list(-1);
}

void alarm_settings_page::b_alarm_tjfhClick() {
    if (!may_edit_alarm_list()) return;
    const std::vector<std::size_t> rows = selected_rows();
    // Checked before the dialog opens; the captions of the chosen alarms are then passed to it in
    // list order.
    if (!can_compound(rows)) return;
    compound_request request;
    for (const std::size_t i : rows) request.captions.push_back(alarm_list()[i].str_caption);
    const auto choice = Tf_tjfh::run(request);
    if (!choice) return;
    // The rows are still valid here as long as the list did not change while the dialog was open.
    // On success the last alarm of the list is selected.
    if (compound_alarms(rows, choice->relation, choice->caption)) fill_list(static_cast<int>(alarm_list().size()) - 1);
}

// Does not ask may_edit_alarm_list, unlike the handlers that change the list.
void alarm_settings_page::b_alarm_saveClick() { save_alarms_as(); }

void alarm_settings_page::b_alarm_loadClick() {
    if (!may_edit_alarm_list()) return;
    // Refreshes the switch and delay as well as the list.
    if (load_alarms_from()) ts_alarmShow();
}

void alarm_settings_page::b_alarm_refreshClick() {
    // Evaluates at once, then starts the timer with the stored delay, not with a value still
    // unconfirmed in the spin box. Without a main window there is no timer to start.
    run_alarm_evaluation();
    if (f_main) {
        f_main->start_alarm_timer(cpdatainfo.i_alarm_delay);
    }
}

// Takes over the switch and delay only on confirmation. They are changed in memory here; this
// handler writes no file and starts no timer.
void alarm_settings_page::Button2Click() {
    if (!may_edit_store(store_id::datainfo)) {
        show_window_settings();  // the switch and delay in force again
        return;
    }
    cpdatainfo.b_alarm_active = cb_alarm_active->isChecked() ? 1 : 0;
    // Back from seconds to milliseconds: 10 is stored as 10000.
    cpdatainfo.i_alarm_delay = e_alarm_delay->value() * 1000;
}

void alarm_settings_page::b_alarm_historyClick() {
    // With no history recorded, the message takes the place of opening the alarm window.
    if (!alarm_history_recorded()) {
        show_message(alarm_history_empty_text);
        return;
    }
    f_alarm()->show_history();
}
