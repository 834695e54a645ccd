/*
 * Maps each update stage to the caption and enabled state of the dialog's buttons, and builds the
 * texts that list skipped, refused and waiting files.
 */
#include "shell/update_dialog_model.h"

update_dialog_view view_of(update_stage stage) {
    switch (stage) {
    case update_stage::start: return {"开始下载", true, true};
    case update_stage::downloading: return {"正下载文件..", false, false};
    case update_stage::failed: return {"正下载文件..", false, true};
    case update_stage::staged: return {"打开文件", true, false};
    case update_stage::installing: return {"复制新文件..", false, false};
    }
    // Reached only by a value outside the enumeration; the default view has both buttons off.
    return {};
}

std::string joined_lines(const std::vector<std::string>& items) {
    std::string out;
    // The break goes in front of an item once there is text, so "a" and "b" give two lines with no
    // trailing break.
    for (const std::string& s : items) out += (out.empty() ? "" : "\n") + s;
    return out;
}

std::string skipped_entries_message(const std::string& joined_entries) {
    return "服务器的更新列表中以下项目无效（版本号不是数字，或路径超出软件目录），已跳过：\n" + joined_entries;
}

std::string refused_files_message(const std::string& joined_names) {
    return "以下文件未通过签名校验，已删除。为避免新旧文件混用，本次没有复制任何文件：\n" + joined_names;
}

std::string files_to_open_message(const std::string& joined_paths) {
    return "以下新文件需要在退出软件后由用户打开安装：\n" + joined_paths;
}
