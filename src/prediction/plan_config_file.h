#pragma once
// 保存玩法计划配置 / 载入玩法计划配置: the listed plan items of the current type copied to and from
// an INI file of the user's (GBK), one section "items" + i per item under "[regular]
// i_items_count", so a set of items can be carried from one play to another. The fixed start
// issue and the page's three options are not part of the file.
#include <cstdint>
#include <string>

// The name a save takes: ".ini" appended unless the lower-cased name holds ".ini" anywhere.
std::string plan_config_file_name(const std::string& chosen);

// Writes the listed items (up to the first without a name) into the file, keeping whatever else
// it held; returns the path written. io_error naming the file.
std::string save_plan_config(const std::string& chosen);

struct plan_config_loaded {
    int32_t items = 0;          // items taken over (the first ones of the list)
    bool items_cut = false;     // the file named more items than the list holds
    bool formulas_cut = false;  // an item held more formulas than its schemes
};
// Reads the whole file first and only then replaces the first n items; missing keys and integer
// keys that are no integer take their defaults, schemes without a piece keep their formula. A
// missing file reads as empty. io_error naming a file that cannot be read; nothing changes then.
plan_config_loaded load_plan_config(const std::string& path);

// The messages of a cut file.
inline constexpr const char* plan_config_items_cut_text = "配置文件中的计划项目超过150个，只载入了前150个。";
inline constexpr const char* plan_config_formulas_cut_text = "配置文件中有计划的公式超过20个，多出的公式没有载入。";
