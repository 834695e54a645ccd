#pragma once
// Records of the vertical trend-chart system: the column definitions an owner keeps beside a grid,
// the charts, and the chart classes. The trend analysis window gives the fields their meaning; the
// trend-chart grid files store them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

// One chart column.
struct titem_data_info {
    std::string str_caption;
    std::string str_zb;  // indicator code or formula
    std::string str_note;
    bool bln_vari_bgcolor = false;
    bool bln_drawlinkline = false;
    bool bln_showylz = false;
    bool bln_showcyli = false;
    uint8_t tzstyle = 0;
    uint8_t gridtype = 0;
    int32_t int_a = 0;
    int32_t int_b = 0;
    uint8_t b_szws = 0;
    int32_t i_qz_from = 0;
    int32_t i_qz_to = 0;
    uint8_t byte_a = 0;
    uint8_t byte_b = 0;
    std::string str_a;
    std::string str_b;
    std::string str_c;
};

struct tcolumn_range {
    int32_t first = 0;
    int32_t last = 0;
};

// An owner's column definitions (up to 3000). Every grid carries one; the items are held apart so
// that a grid that defines none does not carry room for 3000 of them.
struct tdata_info {
    std::vector<titem_data_info> items;
    int32_t item_count = 0;
    std::array<tcolumn_range, 40> column_ranges{};
};

// One vertical trend chart.
struct tgrid_item {
    std::array<titem_data_info, 61> items;
    int32_t item_count = 0;
    bool bln_tjq = false;
    std::string str_grid_mm;  // chart name
    int32_t class_index = 0;
};

// The 501 chart slots of the system, 0-based. A slot is made when first reached, so that a system
// of a few charts does not carry room for 501 charts of 61 columns each (7 MB, written at every
// start); a slot never reached reads as a new chart. Slots never move once made. Reaching a slot
// outside 0..500 is a range error.
class tgrid_chart_slots {
public:
    static constexpr std::size_t slot_count = 501;
    static constexpr std::size_t size() { return slot_count; }

    tgrid_item& operator[](std::size_t i);
    const tgrid_item& operator[](std::size_t i) const;

private:
    std::deque<tgrid_item> made_;
};

struct tgridsetting {
    tgrid_chart_slots items;
    int32_t item_count = 0;
};

struct tgrid_class {
    std::array<std::string, 51> names;  // chart-class names
    int32_t count = 0;
};

// The owners pick colors[i mod count] for their i-th item; the grid itself never reads a palette.
struct tgrid_palette {
    int32_t count = 0;
    std::array<tcolor, 11> colors{};
};
