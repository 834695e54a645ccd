#pragma once
// The main window's commands that change how the stored draws are viewed (play way, draw order,
// interval processing, data transformation, lottery type), save and load a user profile, and carry
// the recommendation and limit-condition windows' results into the combination window.
//
// Each command runs on a host: the main window in the program, a recorder in the tests. The
// windows of later subsystems are asked for by request type (shell/dialog_requests.h) and told by
// typed events (shell/shell_events.h), the combination window too is asked by request type, so the
// checks, rebuilds and broadcasts around them stay here.
#include <optional>
#include <string>
#include <vector>

#include "shell/draw_order.h"
#include "shell/lottery_type_editor.h"
#include "shell/playway_list.h"
#include "shell/work_set_view.h"

class program_stores;

inline constexpr const char* interval_refused_text =
    "由于现在是变换过的开奖数据，不能使用间隔处理。请在数据变换荐杀窗口中将开奖数据恢复到原始数据，再使用此功能。";
inline constexpr const char* profile_filter = "用户配置文件(*.sst)|*.sst";
inline constexpr const char* profile_save_title = "保存用户配置";
inline constexpr const char* profile_load_title = "载入用户配置";
inline constexpr const char* profile_not_archive_text = "所选文件不是用户配置文件，未载入。";
inline constexpr const char* profile_wrong_version_text = "用户配置文件的版本不对，未载入。";
inline constexpr const char* profile_empty_text = "用户配置文件中没有配置，未载入。";
inline constexpr const char* transfer_single_text = "推荐结果已导出到超级组号的投注结果列表中。";
inline constexpr const char* transfer_compound_text = "预测期推荐复式已导出到vava的出号设置中";

class data_view_host {
public:
    virtual ~data_view_host() = default;

    virtual program_stores& stores() = 0;
    virtual void play_click_sound() = 0;
    virtual void send_to_pages(int message) = 0;
    virtual void show_data_view_status() = 0;

    // The shell's dialogs; empty when cancelled.
    virtual std::optional<playway_result> choose_playway(const playway_request& request) = 0;
    virtual std::optional<draw_order_result> choose_draw_order(const draw_order_request& request) = 0;
    virtual std::optional<lottery_type_edit_result> edit_lottery_types(const lottery_type_edit_request& request) = 0;
};

// "玩法设置": saves the leaving play way's files, asks, and on OK switches the play way.
void run_playway_command(data_view_host& host);
// "排列方式".
void run_draw_order_command(data_view_host& host);
// "隔期处理": refused on transformed draws.
void run_interval_command(data_view_host& host);
// "数据变换荐杀".
void run_transform_command(data_view_host& host);
// "保存用户配置" and "载入用户配置".
void run_profile_save_command(data_view_host& host);
void run_profile_load_command(data_view_host& host);
// "智能推荐" and "极限条件搜索".
void run_recommendation_command(data_view_host& host);
void run_condition_search_command(data_view_host& host);
// "彩种选择": the type editor; a different slot chosen, or the current one changed, switches to it.
void run_lottery_type_command(data_view_host& host);

// Makes slot the current lottery type as a start would: the old type's history and play-way files
// are saved, then the new type's history, working set, evaluation and play-way files are loaded
// and every page is told.
void switch_lottery_type(data_view_host& host, int slot);

// The list line of a number-group condition: "号码组: 1  2  ;出现个数: 6  ".
std::string group_condition_line(const std::vector<int>& numbers, const std::vector<int>& hit_counts);
