#pragma once
// The group dialog "条件分组" (f_tjfz) without its widgets: the members in cond_group_members with
// one line each, the name, the range 本级容错, 保留/滤除 and cb_rc; adding and changing members
// through the indicator and value pickers; the .fz file; and the three studies of the group over
// the draw history in the analysis window. The dialog writes nothing into the condition lists:
// its opener builds the group on OK. One dialog serves every opener and keeps its range and its
// 保留/滤除 choice from one use to the next.
#include <string>
#include <vector>

#include "combination/condition_dialogs.h"
#include "combination/condition_group.h"
#include "store/condition_records.h"

inline constexpr const char* member_modify_unselected_text = "请先在右边的条件列表框中选择一项要修改的条件";
inline constexpr const char* member_delete_unselected_text = "请先在右边条件列表框中选择一项要删除的条件";
inline constexpr const char* member_study_unselected_text =
    "请先在右边列表中选中一个条件，再对这个条件所用指标进行剖析.";
inline constexpr const char* group_list_hint = "按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件";
inline constexpr const char* group_dialog_hint_text =
    "（1）加入条件分组内的所有指标条件都服从本级容错。（2）按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件，"
    "从而可进行此多项选择上的相关操作。比如，点击高级菜单中的＂所选条件容错助手＂查看所选条件的错误个数的历史走势。"
    "（3）这里的“保留”与“滤除”是针对整个条件分组而言。（4）如果在组内不容错，可设置成0<=本级容错<=0即可。";

class group_dialog_model {
public:
    explicit group_dialog_model(tselfzb& members = cond_group_members) : members_(members) {}

    // The opener's fields; the range and 保留/滤除 stay as they were unless the request gives them.
    void start(const group_dialog_request& request);
    // "确定" closes with OK only when there is a member; otherwise it acts as "取消".
    bool accepts() const { return !lines_.empty(); }
    const group_settings& result() const { return settings_; }

    const std::string& caption() const { return caption_; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::string count_text() const { return std::to_string(lines_.size()); }  // l_count
    group_settings& settings() { return settings_; }
    const group_settings& settings() const { return settings_; }
    const tselfzb& members() const { return members_; }

    // "添加条件": an indicator and its values through the two pickers, appended as a member.
    void add_member();
    // "修改条件" / "删除条件": exactly one line must be selected (0-based lines).
    void modify_member(const std::vector<int>& selected);
    void delete_member(const std::vector<int>& selected);
    void clear_members();  // "全部清除"

    // "保存" / "载入" through the file choosers; a file that does not read is refused with its
    // message and changes nothing. io_error travels.
    void save() const;
    void load();
    void save_to(const std::string& file) const;
    void load_from(const std::string& file);

    // The studies in the analysis window: "过滤助手" of the one selected member, "所选条件容错助手"
    // of the selected members (any number), "全部条件容错助手", "历史对错" of the whole group.
    void filter_assistant(const std::vector<int>& selected) const;
    void error_count_assistant(const std::vector<int>& selected) const;
    void all_error_count_assistant() const;
    void history() const;

private:
    std::vector<tselfzbnode> chosen(const std::vector<int>& lines) const;
    void rebuild_lines();

    tselfzb& members_;
    std::string caption_{group_dialog_caption};
    std::vector<std::string> lines_;
    group_settings settings_;
};
