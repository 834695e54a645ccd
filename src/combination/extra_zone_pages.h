#pragma once
// The three second-zone pages of the combination window without their widgets: what their
// controls show and what their buttons and menu entries do, on the process-wide lists and
// work_set. The blue-number page ("蓝号过滤") for types with one extra number, the second-zone page
// ("副区过滤") for two, the double-zone page ("双区匹配") pairing either's results with the bets.
// Errors are shown and end the operation; nothing is half changed.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "combination/blue_filter.h"
#include "combination/double_zone.h"
#include "combination/second_zone_filter.h"

#include "combination/zh_model.h"

// The extra-zone label of the current type ("蓝号", "副号").
std::string extra_zone_label();

// The second-zone custom lists of both pages: "添加" (an extra-zone indicator and its values),
// "删除" and "修改" of a line (-1: none), each keeping the list box's lines.
void add_extra_condition(zh_model& w, zh_list box);
void delete_extra_condition(zh_model& w, zh_list box, int line);
void modify_extra_condition(zh_model& w, zh_list box, int line);
// Button 0 添加, 1 删除, 2 修改 of a page's custom list.
void custom_list_action(zh_model& w, zh_list box, int button, int line);

// The value-set buttons ("..."): the value picker on the condition's formula over the working draws,
// its ticked values the set. Entry i (0..4) of the blue page's and of the second-zone page's sets.
void pick_blue_values(int i);
void pick_extra_values(int i);

class blue_page_model {
public:
    blue_page_state state;
    std::vector<std::string> result_lines;    // lb_bluefilter
    std::string result_label = "投注结果：";  // l_lhgl_tzresult

    // resetbluecond: every condition unticked, the custom list emptied; value sets and results stay.
    void reset(zh_model& w);
    // "重置": the reset, and the result list emptied.
    void b_lhgl_resetClick(zh_model& w);
    // "开始过滤 ".
    void b_bluefilterClick(zh_model& w);
    // "添加" of the number chosen in cb_spec_add, "删除" of a line (-1: none).
    void b_spec_addClick(const std::string& number);
    void b_spec_deleteClick(int line);
    // "加到预测区" of a line (-1: none), "清除预测区".
    void n_lhgl_1Click(int line);
    // Also the second-zone page's 清除预测区: the forecast row goes, the chart pages are not told.
    void n_lhgl_2Click();
    // "保存条件" / "载入条件" through the file dialogs, and to / from a chosen file.
    void b_lhgl_savecondClick();
    void b_lhgl_loadcondClick(zh_model& w);
    void save_to(const std::string& chosen);
    void load_from(zh_model& w, const std::string& path);

private:
    void show_results();
};

// The optional and fixed numbers are the window's (extra_optional_flags, extra_fixed_flags, the
// memos m_fqkxhm and m_fqdm), chosen through its number chooser.
class sub_page_model {
public:
    sub_page_state state;
    std::string result_label = "投注结果：";  // l_fqgl_tzresult
    std::string window_caption;               // the window's caption after a run

    // resetsubcond: every number optional, none fixed, the value sets emptied, nothing ticked, the
    // custom list emptied. The pair list stays.
    void reset(zh_model& w);
    // "开始过滤 ".
    void b_fqgl_startClick(zh_model& w);
    // The pair editor; row is the grid row (1-based, 0 for none).
    void n_fqgl_addzhClick(const std::string& text);
    void n_fqgl_deletzhClick(int32_t row);
    void n_fqgl_modifyzhClick(int32_t row, const std::string& text);
    // "加到预测区" of a row (rows outside the list take row 1).
    void n_fqgl_addycqClick(int32_t row);
    // The pair file, through the dialogs and to / from a file.
    void n_fqgl_savezhClick();
    void n_fqgl_loadzhClick();
    void save_pairs_to(const std::string& chosen);
    void load_pairs_from(const std::string& path);
    // The condition file.
    void b_savefqClick(const zh_model& w);
    void b_loadfqClick(zh_model& w);
    void save_to(const zh_model& w, const std::string& chosen);
    void load_from(zh_model& w, const std::string& path);

    // The grid: "序号", "副号一", "副号二" and one row per pair.
    static std::vector<std::string> grid_headers() { return {"序号", "副号一", "副号二"}; }
    void showsubzhpage();
};

class double_zone_model {
public:
    std::vector<tdouble_zone_row> rows;
    std::string count_label = "投注结果：";  // l_sqzh_zs
    std::string reward_memo;                 // m_reward
    bool prize_column = false;               // the grid shows "中奖情况" after a prize check
    std::string style = double_zone_texts::sequential;
    std::string random_count = "  10";  // me_zh_jxzh
    std::mt19937_64 random{std::random_device{}()};

    void b_kszhClick();
    void b_zh_jxhmClick();
    // 打印 with the separators of the print dialog.
    void b_zh_printClick(const std::string& separator, const std::string& zone_separator);
    // The grid's row (1-based; 0 for none).
    void MenuItem1Click(int32_t row);  // 加到预测区
    void MenuItem2Click();             // 清除预测区
    void MenuItem4Click();             // 保存组号
    void MenuItem5Click();             // 载入组号
    void save_to(const std::string& chosen);
    void load_from(const std::string& path);
    void MenuItem7Click(const std::string& main_text, const std::string& extra_text);               // 添加组号
    void MenuItem8Click(int32_t row);                                                               // 删除组号
    void MenuItem9Click(int32_t row, const std::string& main_text, const std::string& extra_text);  // 修改组号
    // 对奖 with the dialog's texts.
    void Button14Click(const std::string& main_text, const std::string& extra_text);

    // The grid's header cells and a row's cells ("第i条", two-digit numbers, the level's text).
    std::vector<std::string> headers() const;
    std::vector<std::string> cells(int32_t row) const;
    std::string cell(int32_t row, int column) const;
    void showsqzhpage();
};

// 对奖 of the bet list: the draw of the chosen issue (the current row when no draw has it) against
// every bet; the list ordered by hits, the hit column shown. conversion_error for an issue text
// that is not a number, before anything changes.
void n_zqrewardClick(zh_model& w, const std::string& issue_text);
// The drawn numbers of an issue typed into the prize dialog: main and second zone as "03-08-..";
// nothing for an issue that is not a working draw.
struct drawn_texts {
    std::string main;
    std::string extra;
};
std::optional<drawn_texts> drawn_numbers_of(const std::string& issue_text);

// The process's pages (the window is one per process, as its lists are).
blue_page_model& blue_page();
sub_page_model& sub_page();
double_zone_model& double_zone_page();
