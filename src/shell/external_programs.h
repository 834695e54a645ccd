#pragma once
// The helper programs and help files the main window opens. Programs are found by absolute path or
// in the absolute folders of PATH, never in the current folder, and are started without a shell;
// help files are built on app_dir.
#include <string>
#include <vector>

// The executable for `program`: a name holding '/' must be an absolute path to an executable file;
// a bare name is looked up in the folders of `path_list` (':'-separated). Empty and relative entries
// of the list (the current folder) are skipped. Empty result when nothing fits.
std::string find_program(const std::string& program, const std::string& path_list);
// The same with the process's PATH.
std::string find_program(const std::string& program);
// The first candidate find_program finds; empty when none.
std::string first_installed(const std::vector<std::string>& candidates);

// Desktop calculators and text editors, in the order they are preferred.
const std::vector<std::string>& calculator_candidates();
const std::vector<std::string>& text_editor_candidates();

// What the user is told when the desktop has no program for 计算器 or 记事本: the tool by its menu
// caption and the programs looked for ("没有找到计算器程序（已查找 gnome-calculator、…）。").
std::string program_missing_text(const std::string& what, const std::vector<std::string>& candidates);
// ... and when the program or file was there but could not be opened ("无法打开计算器：<program>").
std::string open_failed_text(const std::string& what, const std::string& target);

// The help topics, app_dir + "database/help.html"; "帮助文件丢失" when it is missing.
std::string help_file_path();
// The help start page, app_dir + "help.htm", opened after the topics when it exists.
std::string help_start_page_path();
inline constexpr const char* help_missing_text = "帮助文件丢失";
