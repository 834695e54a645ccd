#pragma once
// The main window's own menu commands (tools, skins, help, "关闭当前页"), registered under their
// entries' object names by the shell's install function.
void register_main_window_commands();
