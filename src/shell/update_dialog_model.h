#pragma once
// The states of the update dialog "最新软件下载", told by the caption of its next button.
#include <string>
#include <vector>

enum class update_stage {
    start,        // "开始下载": nothing done
    downloading,  // "正下载文件..": both buttons off
    failed,       // a download failed part-way: "暂不下载" (discarding what was staged) is on again
    staged,       // "打开文件": files staged, only the next button on
    installing,   // "复制新文件..": both buttons off; ends with the program
};

struct update_dialog_view {
    std::string next_caption;
    bool next_enabled = false;
    bool cancel_enabled = false;
};

update_dialog_view view_of(update_stage stage);

inline constexpr const char* update_dialog_caption = "最新软件下载";
// Told before anything is downloaded: the update ends the program without its close.
inline constexpr const char* update_close_warning =
    "下载并复制新文件后，软件将直接退出，不再执行退出时的保存。\n现在将先保存当前的数据和设置。是否继续？";
inline constexpr const char* update_exit_message = "即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。";

// The texts that tell the user about refused entries and files.
std::string skipped_entries_message(const std::string& joined_entries);
// The items one a line, as the messages list them.
std::string joined_lines(const std::vector<std::string>& items);
std::string refused_files_message(const std::string& joined_names);
std::string files_to_open_message(const std::string& joined_paths);
