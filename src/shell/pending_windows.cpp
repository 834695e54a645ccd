/*
 * Tells whether a menu entry depends on a window that has to be registered, and gives the tooltip
 * text while it is not. The entry is resolved through the menu table and matched against a small
 * table whose rows each carry a registration check. That check runs on each call to
 * missing_window_text, so callers should ask again rather than keep an old answer.
 */
#include "shell/pending_windows.h"

#include <array>

#include "shell/dialog_requests.h"
#include "shell/menu_table.h"

namespace {

struct later_window {
    std::string_view entry;    // the entry that opens it
    std::string_view caption;  // the window, as the user knows it
    bool (*provided)();
};

const std::array<later_window, 4>& later_windows() {
    static const std::array<later_window, 4> table{{
        {"n_sjbh", "数据变换荐杀", [] { return is_provided<transform_request>(); }},
        {"n_zntj", "智能推荐", [] { return is_provided<recommendation_request>(); }},
        {"n_jzcondsearch", "极限条件搜索", [] { return is_provided<condition_search_request>(); }},
        {"n_gqcl", "隔期处理", [] { return is_provided<interval_view_request>(); }},
    }};
    return table;
}

const later_window* find_later_window(std::string_view entry) {
    const menu_item_def* item = resolve_menu_item(entry);
    // "n_cpdatainfo_sjbh" is matched as "n_sjbh"; a name that resolves to no entry is matched as
    // it stands.
    const std::string_view name = item ? item->name : entry;
    for (const later_window& w : later_windows()) {
        if (w.entry == name) return &w;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> missing_window_text(std::string_view entry) {
    const later_window* w = find_later_window(entry);
    if (!w || w->provided()) return std::nullopt;
    return std::string(w->caption) + "窗口尚未提供，暂时不能打开";
}

bool opens_later_window(std::string_view entry) { return find_later_window(entry) != nullptr; }
