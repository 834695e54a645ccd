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
        {"page", {}},
        {"store", {}},
        {"step", {}},
        {"slot", {}},
        {"event", {}},
        // The combination window's later pieces: the condition tabs and the second-zone pages, the
        // entries of its condition and bet-list menus.
        {"zh_tab", {}},
        // The kill-number window's later pieces: the tabs' evaluations, the commands of its buttons and
        // grid menus.
        {"tdsh_evaluation", {}},
        {"tdsh_command", {}},
        {"zh_command", {}},
        {"zh_step", {}},
        {"dialog", {}},
    };
    return pending;
}

inline bool is_pending(const std::string& kind, const std::string& name) {
    const auto it = pending_registrations().find(kind);
    return it != pending_registrations().end() && it->second.count(name) > 0;
}
