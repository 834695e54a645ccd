#pragma once
// The condition lists that show in a list box of the combination window, one line per entry; the
// window's model and its inbox name them.
#include <cstdint>

enum class zh_list : uint8_t {
    custom,         // custom_indicator_conds in lb_selfzb
    number_groups,  // number_group_conds in lb_selfcond
    tail_groups,    // tail_group_conds in lb_wsset
    blue,           // blue_indicator_conds in lb_lhgl_selfzb
    extra,          // extra_indicator_conds in lb_fqgl_selfzb
};
