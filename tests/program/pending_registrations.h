#pragma once
// What the menus and the program name but no install function registers yet, by kind. The lists
// only shrink: each entry goes when the work that registers it lands, and they are empty when the
// program is complete.
#include <map>
#include <set>
#include <string>

inline const std::map<std::string, std::set<std::string>>& pending_registrations() {
    static const std::map<std::string, std::set<std::string>> pending{
        {"command", {}},
        {"page",
         {
             // Kill-number plans.
             "f_tdsh",
             // Prediction schemes and search plans.
             "f_predict",
             "f_zhgl",
             // Extra charts and the statistics page.
             "f_moredb",
             "f_tjq",
         }},
        {"store", {}},
        {"step", {}},
        {"slot", {}},
        {"event",
         {
             // The kill-number window reloads its plan files after a profile load.
             "profile_unpacked",
             // The recommendation window stores its plans after a transfer.
             "recommendation_taken",
         }},
        // The combination window's later pieces: the condition tabs and the second-zone pages, the
        // entries of its condition and bet-list menus.
        {"zh_tab", {}},
        {"zh_command", {}},
        {"zh_step", {}},
        {"dialog",
         {
             // The extra-charts subsystem's interval view and data transformation window, opened by
             // "隔期处理" and "数据变换荐杀".
             "interval_view",
             "transform",
             // The prediction subsystem's recommendation and limit-condition search windows, opened by
             // "智能推荐" and "极限条件搜索".
             "recommendation",
             "condition_search",
         }},
    };
    return pending;
}

inline bool is_pending(const std::string& kind, const std::string& name) {
    const auto it = pending_registrations().find(kind);
    return it != pending_registrations().end() && it->second.count(name) > 0;
}
