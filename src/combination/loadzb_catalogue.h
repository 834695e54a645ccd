#pragma once
// The catalogue of the 常用指标 panel: "database/zhzbcollect_p<k><m>.zbc" in the program folder, one
// file per play-way shape (k main and m extra numbers), shipped with the program and only read.
// Its lines, in order: a line holding "<<<" starts a group named by the text after it; any other
// line is an indicator, its name before the first blank and its formula after it. Lines are
// trimmed and empty ones skipped; at most 1800 lines (groups and indicators) are taken.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t loadzb_line_capacity = 1800;
inline constexpr const char* loadzb_catalogue_missing_text = "vava中缺少常用指标的相关文件。";

// One line of the panel's display list.
struct loadzb_line {
    int32_t row = -1;  // the panel row of an indicator; -1 for a group header
    std::string text;  // the indicator's or the group's name
};

struct loadzb_catalogue_entry {
    std::string caption;
    std::string formula;
};

struct loadzb_catalogue {
    std::vector<loadzb_catalogue_entry> indicators;  // panel rows 0.., in file order
    std::vector<loadzb_line> lines;                  // groups and indicators, in file order
    std::vector<std::string> groups;                 // the group names, in file order
};

// app_dir + "database/zhzbcollect_p" + k + m + ".zbc" for the current play way.
std::string loadzb_catalogue_file();
std::string loadzb_catalogue_file(int main_count, int extra_count);

// The catalogue in a text (UTF-8, line ends CR LF or LF).
loadzb_catalogue parse_loadzb_catalogue(std::string_view text);
