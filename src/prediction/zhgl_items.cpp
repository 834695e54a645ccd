/*
 * Keeps one shared plan list, built on first use, and counts its leading named items.
 */
#include "prediction/zhgl_items.h"

tzhgl_ssjh_item& zhgl_ssjh_items() {
    static tzhgl_ssjh_item value;
    return value;
}

int32_t zhgl_item_count(const tzhgl_ssjh_item& items) {
    int32_t n = 0;
    while (n < zhgl_item_max && !items.data[static_cast<std::size_t>(n)].str_ssjh_mm.empty()) ++n;
    return n;
}
