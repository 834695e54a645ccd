/*
 * The count rises before the store, so the first item lands in slot 1 and get can use i unshifted.
 */
#include "store/tseqlist.h"

#include "platform/errors.h"

void tseqlist::add(int32_t v) {
    if (item_count_ >= capacity) throw range_error("整数列表已满（最多2001项）");
    ++item_count_;
    items_[static_cast<std::size_t>(item_count_)] = v;
}

int32_t tseqlist::get(int32_t i) const {
    if (i < 1) throw range_error("序号超出范围");
    if (i > item_count_) return -1;
    return items_[static_cast<std::size_t>(i)];
}
