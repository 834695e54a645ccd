#pragma once
// The dialog "取值范围及分区" without its widgets: the value range of the analysis window in two
// edits, and a listing of how the range splits into 2 .. 15 zones (or into the chosen number of
// zones). Whichever way the dialog closes, the window takes the range last read from the edits.
#include <cstdint>
#include <string>
#include <vector>

// What "应用" shows when an edit holds no whole number or the start lies above the end; the range
// last read stays.
inline constexpr const char* range_bounds_error_text = "指标取值范围有误：请输入两个整数，且起始值不大于终止值。";

// The lines that list the zones of from .. to split into k zones, under the heading's text:
// "(<k>分区的分区设定)", "第1分区<from..b1>;  第2分区<..>;  ..", and an empty line.
std::vector<std::string> partition_listing(const std::string& heading, int32_t k, int32_t from, int32_t to);

class range_dialog_model {
public:
    std::string from_text;         // me_zbqzfrom
    std::string to_text;           // me_zbqzto
    bool regular = true;           // "显示常用分区", else "显示指定分区"
    std::string zone_text = "20";  // cb_zd_fq
    int32_t range_from = 0;
    int32_t range_to = 0;
    std::vector<std::string> memo;

    // Shown for the window's range: the edits get it, "显示常用分区" is checked and applied.
    void show(int32_t value_min, int32_t value_max);
    // "应用": reads the range and lists its zones; the message and false for bad bounds.
    bool apply();
};

// The zone counts "显示指定分区" offers: "2" .. "1000".
std::vector<std::string> specified_zone_choices();
