#pragma once
// The status bar's texts and layout without widgets: the data-view label and where the two status
// labels sit when the bar is resized. The latest-draw text is in main_window_logic.h.
#include <string>

// The current data view of work_set, pieces separated by two blanks: the lottery type's name, the
// play way, the interval mode, the number order and the transform, e.g.
// "双色球  原始玩法  无间隔  单选排列  无变换". Reads cpdatainfo's entry of cur_lottery_type and
// data_transform_index; range_error when cur_lottery_type is no valid slot.
std::string data_view_status_text();

struct label_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Panel widths and label places of the status bar for its client size (width, height) and its
// outer width: panel 0 takes half, panel 1 the rest less 4; the latest-draw label fills panel 0,
// the data-view label fills panel 1 and is right-aligned on the bar.
struct status_bar_layout {
    int panel0_width = 0;
    int panel1_width = 0;
    label_rect latest_draw;
    label_rect data_view;
};
status_bar_layout layout_status_bar(int client_width, int client_height, int bar_width);
