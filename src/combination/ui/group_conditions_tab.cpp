/*
 * Builds one condition-list page for either number groups or tail groups, with the control names
 * taken from a table chosen by the kind. Buttons and menu entries read the list's selected or
 * focused lines at the click and pass them, with the kind, to functions that work on the shared
 * model. No action here refreshes the list itself: the model's notification about conditions does
 * so through show_lines, so changes made elsewhere appear as well. The subscription lasts from the
 * end of the constructor to the destructor.
 */
#include "combination/ui/group_conditions_tab.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combination/condition_lines.h"
#include "combination/group_conditions.h"
#include "combination/ui/condition_list_box.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_capacity.h"
#include "combination/zh_model.h"
#include "platform/errors_shown.h"
#include "platform/ui/qt_text.h"

namespace {

// The object names of the two tabs' controls, in the window's own naming.
struct tab_names {
    const char* list;
    const char* add;
    const char* remove;
    const char* modify;
    const char* more;
    const char* menu;
    std::array<const char*, 7> menu_items;                            // pack selected, pack all, tolerance x4, clear
    std::vector<std::pair<const char*, zh_command_id>> file_buttons;  // caption, command
};

// The tables are built at the first call and live until the program ends, so the reference handed
// out stays valid. A kind other than number_group gets the tail names.
const tab_names& names_of(group_kind kind) {
    static const tab_names numbers{
        "lb_selfcond",
        "b_addanyzh",
        "b_selfcondsub",
        "b_selfcond_modify",
        "b_selfcond_moreoper",
        "pm_selfcond",
        {"MenuItem10", "MenuItem11", "MenuItem14", "MenuItem16", "MenuItem18", "MenuItem19", "MenuItem21"},
        {{"保存", zh_command_id::b_chset_dc},
         {"载入", zh_command_id::b_chset_dr},
         {"记事版", zh_command_id::b_chset_jsb}}};
    static const tab_names tails{"lb_wsset",
                                 "b_wsset_add",
                                 "b_wsset_delete",
                                 "b_wsset_modify",
                                 "b_chset_moreoper",
                                 "pm_chset",
                                 {"n_chset_seltofz", "n_chset_alltofz", "n_chset_selrc", "n_chset_selnorc",
                                  "n_chset_allrc", "n_chset_allnorc", "n_chset_clear"},
                                 {{"保存", zh_command_id::ws_button1}, {"载入", zh_command_id::ws_button2}}};
    return kind == group_kind::number_group ? numbers : tails;
}

// The widget name of a text-list button: the command's name without the tab's name in front.
std::string button_name(zh_command_id command) {
    const std::string_view name = zh_command_name(command);
    const std::size_t slash = name.find('/');
    // The cut is at the first slash: "a/b" gives "b", "a/b/c" gives "b/c", and a name without a
    // slash is kept whole.
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

// The page keeps references to the window and its model, so both must outlive it; the destructor
// still calls the model.
group_conditions_tab::group_conditions_tab(Tf_zh& window, group_kind kind, QWidget* parent)
    : QWidget(parent), window_(window), model_(window.model()), kind_(kind) {
    const tab_names& n = names_of(kind);
    setObjectName(kind == group_kind::number_group ? "selfcond_tab" : "wsset_tab");
    list_ = new condition_list_box(
        n.list, [](int line, int count, const std::string&) { return list_line_hint(line, count); }, this);

    auto* add = button("增加  ", n.add, this);
    add->setToolTip(q(kind == group_kind::number_group ? number_group_full_text() : tail_group_full_text()));
    auto* remove = button("删除", n.remove, this);
    auto* modify = button("修改", n.modify, this);
    auto* more = button("更多", n.more, this);
    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { add_group_condition(model_, kind_); }); });
    // Deleting takes the whole selection, while 修改 below works on the one focused line.
    connect(remove, &QPushButton::clicked, this,
            [this] { guarded([this] { delete_group_conditions(model_, kind_, list_->selected_lines()); }); });
    connect(modify, &QPushButton::clicked, this,
            [this] { guarded([this] { modify_group_condition(model_, kind_, list_->focused_line()); }); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, remove, modify}) buttons->addWidget(b);
    for (const auto& [caption, command] : n.file_buttons) {
        auto* b = button(caption, button_name(command).c_str(), this);
        // command is captured by value, as the handler outlives the loop; the command itself runs
        // at the click.
        connect(b, &QPushButton::clicked, this,
                [this, command] { guarded([&] { run_zh_command(command, window_); }); });
        buttons->addWidget(b);
    }
    // The tail tab has no such button and clears through the last menu entry.
    if (kind == group_kind::number_group) {
        auto* clear = button("清除", "b_selfcond_clear", this);
        connect(clear, &QPushButton::clicked, this,
                [this] { guarded([this] { clear_group_conditions(model_, kind_); }); });
        buttons->addWidget(clear);
    }
    buttons->addWidget(more);
    buttons->addStretch();

    menu_ = new QMenu(this);
    menu_->setObjectName(n.menu);
    // action is copied into the connection, because item's parameter is gone by the time the entry
    // is triggered.
    const auto item = [this](const char* name, const char* caption, auto action) {
        QAction* a = menu_->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [action] { guarded(action); });
    };
    const auto& m = n.menu_items;
    // In the calls below std::nullopt stands for the whole list; the entries for chosen lines pass
    // the selection as it is at the click.
    item(m[0], "所选条件打包到条件分组", [this] { pack_group_conditions(model_, kind_, list_->selected_lines()); });
    item(m[1], "全部条件打包到条件分组", [this] { pack_group_conditions(model_, kind_, std::nullopt); });
    menu_->addSeparator();
    item(m[2], "所选条件容错", [this] { set_group_tolerance(model_, kind_, list_->selected_lines(), true); });
    item(m[3], "所选条件不容错", [this] { set_group_tolerance(model_, kind_, list_->selected_lines(), false); });
    menu_->addSeparator();
    item(m[4], "全部条件容错", [this] { set_group_tolerance(model_, kind_, std::nullopt, true); });
    item(m[5], "全部条件不容错", [this] { set_group_tolerance(model_, kind_, std::nullopt, false); });
    menu_->addSeparator();
    item(m[6], "清除", [this] { clear_group_conditions(model_, kind_); });
    pop_up_below(more, menu_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // changes is a set of flags, so a report of several changes at once still matches, and one
    // without the conditions bit leaves the list alone.
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::conditions) show_lines();
    });
    // The subscription serves later changes; this call fills the list for the first time.
    show_lines();
}

// The callback holds this, so leaving it subscribed would let the model call a destroyed page.
group_conditions_tab::~group_conditions_tab() { model_.unsubscribe(subscription_); }

void group_conditions_tab::show_lines() {
    list_->show_lines(model_.lines(kind_ == group_kind::number_group ? zh_list::number_groups : zh_list::tail_groups));
}
