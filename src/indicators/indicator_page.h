#pragma once
// The indicator management page "指标管理" (f_zbpx) without its widgets: the system sets to browse,
// the user's own sets with their members (add, modify, delete, edit as text, rename the sets,
// export and import a set as a text file), looking an indicator up by code or name, and "开始剖析",
// which opens the analysis window on an existing indicator or a typed formula.
//
// Every change of the own sets ends by telling the pages (msg_indicators_changed), which also
// refreshes this page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/indicator_picker.h"

inline constexpr const char* pick_member_first_text = "请在列表框中单击你要输入的内容";
inline constexpr const char* modify_unselected_text = "请先在列表中点击你要修改的指标，再点击修改按钮。";
inline constexpr const char* delete_unselected_text = "请先在列表中点击你要删除的指标，再点击删除按钮。";
inline constexpr const char* lookup_failed_text = "未检索到相关指标信息！";
inline constexpr const char* own_sets_file_filter = "自定义指标(*.txt)|*.txt";
inline constexpr const char* export_title = "保存自定义指标";
inline constexpr const char* import_title = " 打开自定义指标存储文件";
// What separates the caption from the code in a member's line.
inline constexpr std::string_view member_separator = "    ";

struct own_member {
    std::string caption;
    std::string code;
    bool operator==(const own_member&) const = default;
};
// caption + four blanks + code.
std::string member_line(const own_member& m);
// A line split at its first blank: the caption before it, the code after it without leading
// blanks (trimmed); without a blank both are the whole line.
own_member split_member_line(std::string_view line);
// A line of an imported file, trimmed and split the same way, except that a line without a blank
// gives an empty caption.
own_member split_imported_line(std::string_view line);

class indicator_page_model {
public:
    // ---- what to analyse ----
    bool analyse_existing = true;        // rb_yyzb "选择已有指标", else rb_selfzb "手工编辑指标"
    std::string existing = "z_num1";     // e_yyzb
    std::string typed;                   // e_selfzb
    std::string range_from;              // me_zbqzfrom
    std::string range_to;                // me_zbqzto
    std::string series_name = "红号一";  // e_zbmm
    // rb_yyzbClick: "手工编辑指标" also names the series "自定义指标" and empties the range.
    void choose_existing(bool existing_indicator);
    // b_fzsrClick: the formula dialog's text into e_selfzb; false when nothing came back.
    bool formula_input();
    // b_okClick: the formula compiled (else "无权限使用该指标，或指标有误"), then the analysis
    // window on it, named after e_zbmm, over the typed range or, when a range field is empty, the
    // range of the values.
    void open_analysis();

    // ---- system sets (ts_syszb) ----
    void fill_system_tree();
    const std::vector<picker_indicator_set>& system_tree() const { return system_tree_; }
    // A node caption: caption + four blanks + code.
    static std::string node_text(const picker_indicator& i);
    // tv_syszbChange on an indicator: its code and caption become the indicator to analyse.
    void system_node_selected(std::size_t set, std::size_t member);

    // ---- own sets (ts_selfzb) ----
    // ts_selfzbShow: the set names again, the chosen set kept while it exists (else the first),
    // then its members.
    void fill_own_set_combo();
    // cb_fzChange: the members of the set as lines, the first line selected.
    void choose_set(int index);
    const std::vector<std::string>& set_names() const { return set_names_; }
    int set_index() const { return set_index_; }
    bool has_set() const;
    const std::vector<std::string>& member_lines() const { return member_lines_; }
    int selected_line = -1;  // lb_save's selection, -1 = none
    // lb_cgxlDblClick: the selected member becomes the indicator to analyse.
    void member_clicked();

    void add();            // "添加"
    void modify();         // "修改"
    void remove();         // "删除"
    void simple_modify();  // "简易编辑"
    void edit_groups();    // "编辑分组"
    void export_set();     // "导出"
    void import_set();     // "导入"

    // ---- look-up (TabSheet1) ----
    bool lookup_by_code = true;              // rb_js_zbcode, else rb_js_zbcaption
    std::string lookup_code;                 // e_js_zbcode
    std::string lookup_caption;              // e_js_zbcaption
    std::vector<std::string> lookup_result;  // m_js_result
    void lookup();

private:
    // The sets changed: every page is told, this page shows them again, and the line is selected.
    void changed(int line_to_select);
    // Members of lines, or nothing after a message (a code that does not compile, too many lines).
    std::optional<std::vector<own_member>> checked_members(const std::vector<own_member>& members,
                                                           const std::vector<std::string>& lines) const;

    std::vector<picker_indicator_set> system_tree_;
    std::vector<std::string> set_names_;
    int set_index_ = -1;
    std::vector<std::string> member_lines_;
};
