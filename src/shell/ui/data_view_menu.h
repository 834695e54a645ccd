#pragma once
// Registers the main window's data-view, profile, transfer and lottery-type commands ("玩法设置",
// "排列方式", "隔期处理", "数据变换荐杀", "保存用户配置", "载入用户配置", "智能推荐",
// "极限条件搜索", "彩种选择"), run on the main window through shell/data_view_commands.h.
void register_data_view_commands();
