/*
 * Gives range-checked access to the chart slots and defines the shared grid_admin record. The
 * non-const operator creates slots up to the index asked for.
 */
#include "store/paint/grid_admin.h"

#include <string>

#include "platform/errors.h"

namespace {

void check_chart_slot(std::size_t i) {
    if (i >= tgrid_chart_slots::slot_count) throw range_error("图表序号超出范围：" + std::to_string(i));
}

}  // namespace

tgrid_item& tgrid_chart_slots::operator[](std::size_t i) {
    check_chart_slot(i);
    while (made_.size() <= i) made_.emplace_back();
    return made_[i];
}

const tgrid_item& tgrid_chart_slots::operator[](std::size_t i) const {
    check_chart_slot(i);
    // Reading a slot not yet created returns this shared default and creates nothing.
    static const tgrid_item new_chart;
    return i < made_.size() ? made_[i] : new_chart;
}

tgrid_admin grid_admin;
