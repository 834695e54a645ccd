#pragma once
// The bet-list menu's own operations (结果处理): save, load, copy and print the bets, their format,
// the forecast area, and adding, deleting and modifying one bet. The window's widgets ask the user
// (file dialogs go through the message interface; the bet editor, the separator and format dialogs
// are the window's) and hand the answers here. Every change of the list ends with the refresh: the
// count label, the page, the chime.
#include <cstdint>
#include <string>
#include <vector>

#include "combination/bet_list_file.h"
#include "combination/zh_model.h"
#include "store/history_snapshot.h"

struct tdm_record;

namespace bet_texts {
inline constexpr const char* file_filter = "组号结果文件(*.txt)|*.txt";
inline constexpr const char* save_title = "保存组号结果";
inline constexpr const char* load_title = " 打开组号结果存储文件";
inline constexpr const char* chime = "sound/chimes.wav";
inline constexpr const char* choose_a_bet = "请先在上边的列表中选择一组号码";
inline constexpr const char* choose_to_delete = "请先在上边的列表中选择一组需要删除的号码";
inline constexpr const char* choose_to_modify = "请先在上边的列表中选择一组需要修改的号码";
inline constexpr const char* saving = "正在保存中，请稍候...";
inline constexpr const char* loading = "正在载入中，请稍候...";
inline constexpr const char* add_caption = "添加组号";
inline constexpr const char* modify_caption = "修改组号";
}  // namespace bet_texts

// Bets above this many ask before their text goes to the clipboard or the printout.
constexpr int32_t large_text_bets = 2'000'000;

// The entry mask of k numbers: "!" + "99-" k times without the last "-" + ";1;_".
std::string bet_entry_mask(int k);
// A bet as the editor shows it: two-digit numbers joined by "-".
std::string bet_entry_text(const tcombo_row& row, int k);

// The format of the current type for files and copies.
bet_text_format current_bet_format();

// 保存组号 / 载入组号: through the file dialogs; errors are shown, and a load that fails keeps the list.
void save_bets(zh_model& window);
void load_bets(zh_model& window);
// Saving to / loading from a chosen file, as the dialogs' OK does.
void save_bets_to(zh_model& window, const std::string& chosen);
void load_bets_from(zh_model& window, const std::string& path);

// 复制组号: the text onto the clipboard (asking first for a very long list).
void copy_bets(zh_model& window);
// 打印组号: the printout in the viewer; lotto style joins the numbers with the separator.
void print_bets(zh_model& window, const std::string& separator);
// The folder of this process's own for printouts, made once (mode 0700), never the current folder;
// io_error when it cannot be made.
std::string print_folder();
// The separator text of the dialog as used: "无" nothing, "空格" a blank, any other as typed.
std::string separator_of(const std::string& choice);

// 组号格式: the bets a digit-style line holds; a value that is no number or below 1 is refused.
void set_bets_per_line(const std::string& text);

// The bet of the grid row (1-based) on the current page; 0 for no row or one past the list.
int32_t bet_of_grid_row(const zh_model& window, int32_t grid_row);

// 加到预测区 / 清除预测区.
void add_to_forecast(zh_model& window, int32_t grid_row);
void clear_forecast(zh_model& window);
// Whether work_set holds the forecast row.
bool forecast_row_present();
// The forecast row of work_set (issue forecast_issue), 0 for none.
int32_t forecast_row();
// Its record, a clean row appended at the end when there is none (the cursor is then on it: the
// caller puts it back). The caller writes the numbers and the issue.
tdm_record& forecast_record();
// Puts the numbers (ascending main numbers) into the forecast row, appending it when there is
// none; the next two fields hold 1 and 2. The chart pages are not told; work_set's cursor stays.
void write_forecast_row(const std::vector<int32_t>& numbers);
// Deletes it without saving and without telling the chart pages; work_set's cursor stays.
void delete_forecast_row();
// The history a plan job reads (the plan evaluations, the magic analyses, the plan synthesis): a
// forecast row that another window left in work_set goes for good first, as every plan run has it,
// then work_set as it stands. On the GUI thread, before the job starts.
history_snapshot history_for_plan_job();

// 添加组号 / 删除组号 / 修改组号; text: the editor's main-number text ("01-07-..").
void add_bet(zh_model& window, const std::string& text);
void delete_bet(zh_model& window, int32_t grid_row);
void modify_bet(zh_model& window, int32_t grid_row, const std::string& text);

// The count label, the page shown again, the chime.
void refresh_bets(zh_model& window);
