#pragma once
// The pattern trend and the pattern table of two or three indicators without their widgets: the
// pattern formula of a pattern kind, its legend, the codes of a common indicator combination, the
// rows of the pattern table and the colour of each label character.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pattern kinds 0..21 (single and group per attribute) and 22 + i for the i-th "更多组合指标".
inline constexpr int32_t pattern_kind_count = 22;
inline constexpr int32_t more_pattern_count = 17;

// "e_2zbxt(c1,c2,t)" or "e_3zbxt(c1,c2,c3,t)"; codes beyond the count are ignored.
std::string pattern_formula(const std::vector<std::string>& codes, bool three, int32_t kind);
// The labels of a pattern kind for two or three indicators; empty for the further kinds.
std::span<const std::string_view> pattern_labels(int32_t kind, bool three);
// For each value v: six blanks, v, "=  " and the label; empty for the further kinds.
std::string pattern_legend(int32_t kind, bool three);

// The code of an indicator edit: the part after its first blank without leading blanks (the whole
// text without a blank).
std::string indicator_edit_code(const std::string& edit_text);
// The codes of a common combination line (name, blanks, codes): at most ten, split at runs of blanks.
std::vector<std::string> combination_line_codes(const std::string& line);

// The eleven pattern columns of the table: kinds 0, 2, .., 20.
inline constexpr std::array<const char*, 11> pattern_table_headers{
    "奇偶", "质合", "尾的大小", "尾的大中小", "012路", "复隔中", "邻孤传", "阴阳", "升降", "升平降", "上下平"};

struct pattern_table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    int32_t fixed_columns = 0;  // the first pattern column
};

// The table from the row with the start issue for row_count rows. An indicator that does not compile
// shows "第一个公式有误" (二, 三) and gives the header with no rows; false then.
bool build_pattern_table(const std::vector<std::string>& codes, bool three, int32_t start_issue, int32_t row_count,
                         pattern_table& out);

enum class pattern_char_colour : uint8_t { blue, green, red };
// The colour of one character of a pattern label ("邻", "2", ...): green 邻复小温2偶升上阳, red
// 传中冷0奇合平阴, blue for every other.
pattern_char_colour pattern_colour_of(std::string_view character);
// A label cut into its characters (UTF-8).
std::vector<std::string> label_characters(std::string_view label);

// The picker's items of a pattern kind: v + "=  " + label.
std::vector<std::string> pattern_picker_items(int32_t kind, bool three);
// The custom-condition line of a pattern filter: caption, "  容错" when set, "  取值: ", each value
// and two blanks.
std::string pattern_condition_line(const std::string& caption, bool tolerance, const std::vector<int32_t>& values);
inline constexpr const char* pattern_filter_done_text =
    "指标组合形态设置条件现已成功导出到vava，可在vava中的自定义指标列表中查看。点击过滤即可得到投注结果。";
// The pattern kind of a column of the pattern table with its fixed columns: 2 j for column F + j,
// nothing for a fixed column.
std::optional<int32_t> pattern_kind_of_column(int32_t column, int32_t fixed_columns);

// The indicator group and the common combinations the pattern trend and the pattern table share.
struct pattern_group_state {
    std::array<std::string, 3> edits{"百位 z_num1", "十位 z_num2", "个位 z_num3"};
    std::vector<std::string> styles;
    int style_index = 0;
};
pattern_group_state& pattern_group();
// The edit text for the codes of a common combination line: caption + " " + code for each of the
// first three codes found in the indicator sets, empty otherwise.
std::array<std::string, 3> pattern_edits_of_line(const std::string& line);
