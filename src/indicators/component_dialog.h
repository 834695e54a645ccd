#pragma once
// The dialog "组件" of the characteristics tab without its widgets: the components in use and the
// ones that can be added, moved between the two lists; closing writes the list in use into
// zbpxz_zj1_list. The dialog keeps its lists from one showing to the next.
#include <string>
#include <vector>

class component_dialog_model {
public:
    component_dialog_model();

    std::vector<std::string> in_use;  // "当前使用组件:"
    std::vector<std::string> usable;  // "可使用组件:"
    int in_use_selected = -1;
    int usable_selected = -1;

    // Shown: both lists select their first item.
    void show();
    // "<<": the selected usable component joins the end of the list in use.
    void add_selected();
    // ">>": the selected component in use goes back to the usable ones, unless it is the last one.
    void remove_selected();
    // "关闭" (also closing the window): zbpxz_zj1_list := the components in use, in order.
    void close() const;
};
