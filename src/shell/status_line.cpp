/*
 * Builds the text that describes the current data view and computes where the two status labels
 * go. Both functions only return values; the caller puts them into widgets.
 */
#include "shell/status_line.h"

#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "shell/startup_objects.h"

std::string data_view_status_text() {
    // Checked before the two lookups below, which use the type as an index.
    if (cur_lottery_type >= lottery_type_slots) throw range_error("彩种序号超出范围");
    const tcpdatainfotype& e = cpdatainfo.types[cur_lottery_type];
    const std::string gap = "  ";
    std::string text = lottery_types[cur_lottery_type].name + gap + e.str_playway_name + gap;
    // The interval mode decides which fields count: 0 uses none, 1 the period count and offset,
    // any other value the issue's tail digit.
    if (e.b_jgcl_style == 0)
        text += "无间隔";
    else if (e.b_jgcl_style == 1)
        text += "间隔期数:" + std::to_string(e.i_jgcl_qs) + ",间隔位移:" + std::to_string(e.i_jgcl_offset);
    else
        text += "期尾号:" + std::to_string(e.b_jgcl_qwh);
    text += gap;
    text += e.b_permstyle == 0 ? "单选排列" : "组选排列";
    text += gap;
    text += data_transform_index == 0 ? std::string("无变换") : "变换" + std::to_string(data_transform_index);
    return text;
}

// For a client size of 801 by 24 and a bar width of 810, panel 0 gets 400 and panel 1 gets 397.
// The data-view label is then 393 wide and starts at 810 - 393 = 417.
status_bar_layout layout_status_bar(int client_width, int client_height, int bar_width) {
    status_bar_layout l;
    l.panel0_width = client_width / 2;
    l.panel1_width = client_width - l.panel0_width - 4;
    l.latest_draw = {4, 4, l.panel0_width - 4, client_height - 2};
    l.data_view.width = l.panel1_width - 4;
    l.data_view.height = client_height - 2;
    l.data_view.top = 4;
    l.data_view.left = bar_width - l.data_view.width;
    return l;
}
