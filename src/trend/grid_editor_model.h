#pragma once
// The chart editor "走势图编辑器" without its widgets: columns built from the editor's options,
// their list lines, "批量添加" lines, "批量特征", "刷新取值", and the sub-chart files (one column in
// an INI file, section "grid").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_records.h"

// The attribute names of "特征类型", kinds 1..11 in order.
const std::vector<std::string>& attribute_style_names();

// What the editor's controls say about the next column.
struct column_options {
    uint8_t kind = 1;       // 走势图 1, 数据单列 0, 分布图 2, 列表 3, 分组图 4, 空列 5
    uint8_t attribute = 0;  // 0, or 1..11 when "特征类型" is ticked
    uint8_t digits = 0;
    bool omission_bars = false;
    bool different_backgrounds = false;
    std::string replacement;  // the trimmed replacement texts, empty when not ticked
    std::string instruction;  // the instruction of 分布图, 列表 and 分组图
    std::string note;         // the memo, each line followed by CR LF
};

// The caption, with "（特征：" + the attribute name + "）" for an attribute column.
std::string column_list_line(const titem_data_info& c);

// Fills a column from the options; 分组图 takes 1..(number of "\"-items - 1) as its range.
void apply_column_options(titem_data_info& c, const column_options& o, int32_t low, int32_t high);

// Appends a column (draw polyline and show omissions on); false when the chart has 61 columns.
bool add_editor_column(tgrid_item& chart, const column_options& o, const std::string& code, const std::string& caption,
                       int32_t high, int32_t low);

// "批量特征": one 走势图 column per attribute kind 1..11; false when the chart filled up on the way.
bool add_feature_columns(tgrid_item& chart, column_options o, const std::string& code, const std::string& caption,
                         int32_t high, int32_t low);

// A line of a "批量添加" file: name, a blank, then the code; nothing for a line without a blank.
struct named_code {
    std::string name;
    std::string code;
};
std::optional<named_code> parse_named_code_line(const std::string& line);

// "刷新取值": every column whose code compiles takes its values' smallest and largest over the
// whole working set as its range.
void refresh_column_ranges(tgrid_item& chart);

// Sub-chart files. The writer writes the keys in their fixed order; the reader takes the defaults
// for missing keys, checks the values (chart_column_check.h) and raises io_error for a file that
// does not exist or cannot be read.
void save_sub_chart(const std::string& file, const titem_data_info& c);
titem_data_info load_sub_chart(const std::string& file);

// The line-list files of "替换文字编辑" ("save/wz_replace.txt", "save/wz_fq.txt"): one item a line.
std::vector<std::string> read_line_list(const std::string& file);
void write_line_list(const std::string& file, const std::vector<std::string>& lines);
