/*
 * Builds the custom-condition list with its buttons and menu, and hands each operation to the
 * model together with the rows selected at that moment. The handlers never redraw the list
 * themselves: the subscription does so from the model's lines when the model reports changed
 * conditions. The menu entries and the editing buttons all run through guarded().
 */
#include "combination/ui/custom_conditions_tab.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "combination/condition_lines.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/ui/condition_list_box.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "platform/errors_shown.h"
#include "platform/ui/qt_text.h"

custom_conditions_tab::custom_conditions_tab(Tf_zh& window, QWidget* parent)
    : QWidget(parent), window_(window), model_(window.model()) {
    setObjectName("selfzb_tab");
    lb_selfzb = new condition_list_box(
        "lb_selfzb",
        [](int line, int count, const std::string& text) { return custom_list_line_hint(text, line, count); }, this);
    b_addselfzb = button("添加", "b_addselfzb", this);
    b_addselfzb->setToolTip(q(custom_indicator_full_text()));
    b_deleteselfzb = button("删除", "b_deleteselfzb", this);
    b_selfzb_modify = button("修改", "b_selfzb_modify", this);
    b_addfz = button("添加分组", "b_addfz", this);
    b_selfzb_moreoper = button("更多", "b_selfzb_moreoper", this);

    pm_selfzb = new QMenu(this);
    pm_selfzb->setObjectName("pm_selfzb");
    // The action is copied into the connection and runs long after this constructor has returned,
    // so it may capture this but no local of the constructor by reference.
    const auto item = [this](const char* name, const char* caption, auto action) {
        QAction* a = pm_selfzb->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [action] { guarded(action); });
    };
    item("n_selfzb_selectto", "所选条件打包到条件分组",
         [this] { pack_custom_conditions(model_, lb_selfzb->selected_lines()); });
    // std::nullopt asks for the whole list. It stays distinct from an empty selection, which the
    // entry above passes as an empty vector.
    item("n_selfzb_allto", "全部条件打包到条件分组", [this] { pack_custom_conditions(model_, std::nullopt); });
    pm_selfzb->addSeparator();
    item("n_selfzb_selrc", "所选条件容错", [this] { set_custom_tolerance(model_, lb_selfzb->selected_lines(), true); });
    item("n_selfzb_selnorc", "所选条件不容错",
         [this] { set_custom_tolerance(model_, lb_selfzb->selected_lines(), false); });
    pm_selfzb->addSeparator();
    item("n_selfzb_allrc", "全部条件容错", [this] { set_all_custom_tolerance(model_, true); });
    item("n_selfzb_allnorc", "全部条件不容错", [this] { set_all_custom_tolerance(model_, false); });
    pm_selfzb->addSeparator();
    item("N27", "按滤除注数排序", [this] { run_zh_command(zh_command_id::N27, window_); });
    pm_selfzb->addSeparator();
    item("N30", "清除", [this] { model_.N30Click(); });
    pop_up_below(b_selfzb_moreoper, pm_selfzb);

    connect(b_addselfzb, &QPushButton::clicked, this, [this] { guarded([this] { b_addselfzbClick(model_); }); });
    connect(b_deleteselfzb, &QPushButton::clicked, this,
            [this] { guarded([this] { b_deleteselfzbClick(model_, lb_selfzb->selected_lines()); }); });
    // Modifying takes a single row, so this uses focused_line() and not the whole selection; with
    // nothing selected, -1 is passed on.
    connect(b_selfzb_modify, &QPushButton::clicked, this,
            [this] { guarded([this] { b_selfzb_modifyClick(model_, lb_selfzb->focused_line()); }); });
    connect(b_addfz, &QPushButton::clicked, this, [this] { guarded([this] { b_addfzClick(model_); }); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_addselfzb, b_deleteselfzb, b_selfzb_modify, b_addfz, b_selfzb_moreoper})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(lb_selfzb, 1);
    layout->addLayout(buttons);

    // The changes arrive as a bit set, so the list is also redrawn when conditions changed
    // together with something else.
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::conditions) show_lines();
    });
    show_lines();
}

// The callback holds this, so it has to go before the page does; a later change would otherwise
// call into a destroyed object. The model must therefore still exist here.
custom_conditions_tab::~custom_conditions_tab() { model_.unsubscribe(subscription_); }

// Unchanged lines leave the list and its selection as they are, so a notification without a new
// text does not disturb the user.
void custom_conditions_tab::show_lines() { lb_selfzb->show_lines(model_.lines(zh_list::custom)); }
