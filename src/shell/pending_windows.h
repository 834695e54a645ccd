#pragma once
// Menu entries that open a window of a later subsystem (数据变换荐杀, 智能推荐, 极限条件搜索,
// 隔期处理 and the pop-up's 数据变换): while nothing has registered the window, the entry is off and
// its tooltip says why; it turns on by itself once the owner's install function provides the window.
#include <optional>
#include <string>
#include <string_view>

// The tooltip of an entry whose window is not there ("数据变换荐杀窗口尚未提供，暂时不能打开");
// nothing when the window is there or the entry opens no such window. A forwarder answers for the
// entry it runs.
std::optional<std::string> missing_window_text(std::string_view entry);

// Whether the entry depends on such a window at all (registered or not).
bool opens_later_window(std::string_view entry);
