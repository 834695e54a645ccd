#include "combination/ui/zh_frame_registry.h"

#include "combination/advanced_panel.h"
#include "combination/zh_frame_table.h"
#include "combination/zh_model.h"

zh_tab_widget_table& zh_tab_widgets() {
    static zh_tab_widget_table tabs;
    return tabs;
}

named_registry<zh_command>& zh_commands() {
    static named_registry<zh_command> commands("zh_command");
    return commands;
}

std::vector<zh_frame_item> zh_frame_items() {
    std::vector<zh_frame_item> items;
    for (const zh_tab_def& t : zh_tab_table()) {
        if (t.id == zh_tab::zqgl) continue;  // the frame's own page
        items.push_back({"zh_tab", std::string(t.name), zh_tab_widgets().has(t.id)});
    }
    for (std::string_view name : zh_command_names())
        items.push_back({"zh_command", std::string(name), zh_commands().has(name)});
    for (const auto& [name, filled] : zh_model::steps().filled()) items.push_back({"zh_step", name, filled});
    for (const adv_kind& k : adv_kinds())
        items.push_back({"zh_builder", std::string(k.dialog), adv_builder_dialogs().has(k.dialog)});
    return items;
}
