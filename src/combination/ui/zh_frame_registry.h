#pragma once
// What later pieces of the combination window plug into its frame from install_combination():
// the widget of each tab, at the tab's place (a tab without one stays empty), and the handler of
// each menu entry and button of the frame at its command's place (one without a handler does
// nothing; the run is noted). The window's own steps are zh_model::steps().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combination/zh_frame_table.h"
#include "store/enum_table.h"

class QWidget;
class Tf_zh;

// Makes the content of a tab inside `page`, which the frame has laid out to fill.
using zh_tab_factory = std::function<QWidget*(Tf_zh& window, QWidget* page)>;
using zh_tab_widget_table = enum_table<zh_tab, zh_tab_factory, zh_tab_count>;
zh_tab_widget_table& zh_tab_widgets();

using zh_command = std::function<void(Tf_zh& window)>;
using zh_command_handler_table = enum_table<zh_command_id, zh_command, zh_command_count>;
zh_command_handler_table& zh_commands();
// Runs the handler of `id` for `window`; without one the run is noted and false returned.
bool run_zh_command(zh_command_id id, Tf_zh& window);

struct zh_frame_item {
    std::string kind;  // "zh_tab", "zh_command", "zh_step" or "zh_builder" (an advanced builder)
    std::string name;
    bool registered;
};
// Every tab, command, step and advanced builder of the frame that something is to provide, and
// whether it is there.
std::vector<zh_frame_item> zh_frame_items();
