#pragma once
// What the menus and the program name but no install function registers yet, by kind. The lists
// only shrink: each entry goes when the work that registers it lands, and they are empty when the
// program is complete.
#include <map>
#include <set>
#include <string>

inline const std::map<std::string, std::set<std::string>>& pending_registrations() {
    static const std::map<std::string, std::set<std::string>> pending{
        {"command",
         {
             // The shell's data-view commands, user profiles and transfers: play way, interval
             // processing, draw order, data transformation, saving and loading a user profile,
             // the recommendation and the limit-condition search.
             "n_playway", "n_gqcl", "n_perm_style", "n_sjbh", "n_saveset", "n_loadset", "n_zntj", "n_jzcondsearch",
         }},
        {"page",
         {
             // The shell's settings window.
             "f_set",
             // Indicator management.
             "f_zbpx",
             // The combination window.
             "f_zh",
             // Trend analysis.
             "f_fxd",
             // Kill-number plans.
             "f_tdsh",
             // Prediction schemes and search plans.
             "f_predict", "f_zhgl",
             // Extra charts and the statistics page.
             "f_moredb", "f_tjq",
         }},
        {"store",
         {
             // The shell's settings files: alarms, the default trend-chart grid, the prediction
             // schemes and the search plans.
             "alarm_settings", "vergrid_default", "predict_xml", "zhgl_xml",
         }},
        {"step",
         {
             // The combination window writes its conditions to "exitset.zh" at close.
             "exit_conditions",
         }},
        {"slot",
         {
             // The shell's alarm evaluation and alarm window.
             "evaluate_alarms", "show_alarm_window",
             // The chart options onto the charts of the trend analysis and indicator analysis windows.
             "apply_chart_settings",
         }},
        {"dialog",
         {
             // The indicator analysis subsystem's formula input dialog and its analysis window,
             // opened from the shell's pickers ("辅助输入", "过滤助手").
             "f_fzsr", "f_zbpxz",
         }},
    };
    return pending;
}

inline bool is_pending(const std::string& kind, const std::string& name) {
    const auto it = pending_registrations().find(kind);
    return it != pending_registrations().end() && it->second.count(name) > 0;
}
