#pragma once
// The shared wait box: show_wait(text) before a long step, show_wait("") after it.
// The core only forwards the text; the program installs the window that shows it.
#include <functional>
#include <string>

void show_wait(const std::string& text);

// Installs what shows the text (empty text: hide). Returns the previous handler.
using wait_handler = std::function<void(const std::string&)>;
wait_handler set_wait_handler(wait_handler handler);

// The step texts used by the long operations.
inline constexpr const char* wait_text_configuring = "请稍候，正在配置中...";
inline constexpr const char* wait_text_saving_settings = "正保存配置...";
inline constexpr const char* wait_text_saving = "正在保存中，请稍候...";
inline constexpr const char* wait_text_loading = "正在载入中，请稍候...";
