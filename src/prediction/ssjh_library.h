#pragma once
// The search-plan formula library (计划公式收集库): plan formulas that the user collected in the
// search-plan window, kept in "save\zhgl_ssjh_gs_library.txt" below app_dir.
//
// File: GBK text, one line per entry, CRLF line ends. Eight fields joined by "\": formula, kind,
// plan type, plan method, lottery name, number count, plan period, history statistics. Nothing is
// quoted or escaped, so a field must not hold "\" (the last field may: a line's items beyond the
// eighth are joined back into it).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tzhgl_ssjh_gs_library {
    std::string formula;
    int32_t kind = 0;           // the search-plan window stores 100
    std::string plan_type;      // 计划类型, such as "不定位胆码"; the library window filters on it
    std::string plan_method;    // 计划方式
    std::string lottery_name;   // 彩种
    std::string history_stats;  // 历史统计信息 when the entry was stored
    int32_t number_count = 0;   // 号码个数
    int32_t plan_period = 0;    // 计划周期
    bool operator==(const tzhgl_ssjh_gs_library&) const = default;
};

std::vector<tzhgl_ssjh_gs_library>& ssjh_gs_library();

// app_dir + "save/zhgl_ssjh_gs_library.txt"
std::string ssjh_gs_library_file_name();

// One line of the file (without its line end) -> entry. False, with the entry untouched, when the
// line has fewer than eight items or a number field is not a decimal 32-bit integer.
bool parse_ssjh_gs_library_line(std::string_view line, tzhgl_ssjh_gs_library& entry);
// The line of an entry without its line end. Line breaks inside a field are written as blanks,
// since they would split the entry.
std::string ssjh_gs_library_line(const tzhgl_ssjh_gs_library& entry);

// Empties the library and reads the file (a missing file leaves it empty). A faulty line stops the
// loading with "搜索计划公式库文件有误！": the entries before it stay, the faulty line adds nothing,
// and the file is not touched. A file that cannot be read is reported the same way. True when the
// whole file was read.
bool load_ssjh_gs_library();

// Writes every entry as one line, replacing the file (through a temporary file). When the last load
// stopped at a faulty line, the damaged file is first kept as "zhgl_ssjh_gs_library.txt.bak", since
// the lines after the faulty one were not loaded. Returns true when a character had no GBK form
// and was written as '?'. Raises io_error.
bool save_ssjh_gs_library();

// True when the library differs from what the last load or save left in the file.
bool ssjh_gs_library_dirty();
// The close path: saves when the library changed or the file is missing, so a library that failed
// to load does not overwrite the file. True when the file was written.
bool save_ssjh_gs_library_if_dirty();
