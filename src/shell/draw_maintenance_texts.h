#pragma once
// Captions and messages of the draw maintenance window and its two dialogs.
namespace draw_texts {
inline constexpr const char* window_caption = "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）";
inline constexpr const char* issue_not_seven_add = "期号不正确，必须是7个数字";
inline constexpr const char* issue_not_seven_change = "期数必须是七位比如2009001";
inline constexpr const char* please_enter = "请输入";  // followed by the extra label
inline constexpr const char* issue_exists = "数据库中已经存在此期的记录";
inline constexpr const char* select_to_change = "请先在上边的列表中选择一期需要修改的号码";
inline constexpr const char* select_to_delete = "请先在上边的列表中选择一期需要删除的号码";
inline constexpr const char* ask_delete = "是否删除当前记录？";
inline constexpr const char* ask_delete_caption = "删除";
inline constexpr const char* ask_clear = "清空数据库后，数据库里的数据都将被删除，是否继续?";
inline constexpr const char* ask_clear_caption = "确认";
inline constexpr const char* too_few_slots = "本彩票中，添加的开奖数据不能少于";  // + count + "个"
inline constexpr const char* import_filter = " 所要导入的文件(*.txt)|*.txt";
inline constexpr const char* import_title_append = " 追加方式导入文件";
inline constexpr const char* import_title_replace = " 覆盖方式导入文件";
inline constexpr const char* export_filter = "文本文件(*.txt)|*.txt";
inline constexpr const char* export_title = "导出到文本文件";
inline constexpr const char* ask_has_extra = "是否有";  // + extra label + "?" (import) or "？" (export)
inline constexpr const char* ask_has_extra_caption = "选择";
inline constexpr const char* change_caption = "修改开奖号";
inline constexpr const char* forecast_row = "预测区";
// "在线更新" refills the grid; the program downloads no draws (the poll only tells of a newer one),
// so the button says where new draws come from.
inline constexpr const char* online_update_refilled =
    "列表已刷新。本程序不在线下载开奖数据，新的开奖号码请用“添加”录入或用“追加导入”从文本文件导入。";
}  // namespace draw_texts
