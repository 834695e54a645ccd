/*
 * Holds the two tables through which other code supplies tab contents and command handlers, runs a
 * command by its id, and reports which places are filled. The window looks entries up when it
 * needs them, so a handler has to be registered before its command is run.
 */
#include "combination/ui/zh_frame_registry.h"

#include "combination/advanced_panel.h"
#include "combination/zh_frame_table.h"
#include "combination/zh_model.h"
#include "store/named_registry.h"

zh_tab_widget_table& zh_tab_widgets() {
    // A local static is made on the first call, so registration works whatever the initialisation
    // order of other globals.
    static zh_tab_widget_table tabs;
    return tabs;
}

zh_command_handler_table& zh_commands() {
    static zh_command_handler_table commands;
    return commands;
}

bool run_zh_command(zh_command_id id, Tf_zh& window) {
    const zh_command* run = zh_commands().find(id);
    if (!run) {
        // A missing handler is noted by name and is not an error; the window carries on.
        note_unregistered_run("zh_command", zh_command_name(id));
        return false;
    }
    (*run)(window);
    return true;
}

std::vector<zh_frame_item> zh_frame_items() {
    std::vector<zh_frame_item> items;
    for (const zh_tab_def& t : zh_tab_table()) {
        if (t.id == zh_tab::zqgl) continue;  // the frame's own page
        items.push_back({"zh_tab", std::string(t.name), zh_tab_widgets().has(t.id)});
    }
    for (const zh_command_def& c : zh_command_table)
        items.push_back({"zh_command", std::string(c.name), zh_commands().has(c.id)});
    for (const auto& [name, filled] : zh_model::steps().filled()) items.push_back({"zh_step", name, filled});
    // Builders are listed by dialog name but looked up by builder id.
    for (const adv_kind& k : adv_kinds())
        items.push_back({"zh_builder", std::string(k.dialog), adv_builder_dialogs().has(k.builder)});
    return items;
}
