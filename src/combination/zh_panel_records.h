#pragma once
// The rows of the two condition panels of the combination window: the 常用指标 panel (one row per
// indicator of the loaded collection, ticked or not, with its values) and the advanced-condition
// panel (one row per part of "database/funcpart.fp", with the formula its builder set). Both grow
// with what is loaded, up to the panel's capacity.
#include <cstdint>
#include <string>
#include <vector>

#include "store/value_list.h"

struct tloadzbinfo_data {
    std::string caption;  // the indicator's name
    std::string formula;
    uint8_t chosen = 0;     // ticked in the 选择 column
    uint8_t tolerance = 0;  // ticked in the 容错 column
    value_list values;

    int32_t value_count() const { return values.size(); }
};

// Rows 0..row_count-1 of the 常用指标 panel.
struct tloadzbinfo {
    static constexpr int32_t capacity = 1801;
    std::vector<tloadzbinfo_data> rows;

    int32_t row_count() const { return static_cast<int32_t>(rows.size()); }
};

// One part of the advanced panel, and the panel row's controls (select box, text edit, 容错 box).
struct tfuncpart_data {
    std::string part_name;   // as read from database/funcpart.fp
    std::string formula;     // set by the part's builder dialog
    bool selected = false;   // the row's select box
    std::string text;        // the row's edit box
    bool tolerance = false;  // the row's 容错 box
};

// Parts 1..part_count are panel rows 0..part_count-1 (at most 100).
struct tfuncpart {
    static constexpr int32_t capacity = 100;
    std::vector<tfuncpart_data> parts;

    int32_t part_count() const { return static_cast<int32_t>(parts.size()); }
    // Part i, 1-based.
    tfuncpart_data& part(int32_t i) { return parts.at(static_cast<std::size_t>(i - 1)); }
    const tfuncpart_data& part(int32_t i) const { return parts.at(static_cast<std::size_t>(i - 1)); }
};

// A ticked advanced row as the tester sees it.
struct tfuncpart_collect_data {
    std::string caption;  // the row's edit box
    std::string formula;
    int32_t part_index = 0;  // the 0-based panel row
    uint8_t tolerance = 0;
};

// The ticked advanced rows in row order (at most 100).
struct tfuncpart_collect {
    std::vector<tfuncpart_collect_data> conds;

    int32_t cond_count() const { return static_cast<int32_t>(conds.size()); }
};
